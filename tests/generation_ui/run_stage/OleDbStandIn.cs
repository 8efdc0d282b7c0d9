// The three OleDb classes the generated data access module uses, for the run stage alone:
// each member hands its call to System.Data.Odbc as it is. No statement is rewritten, no
// value converted and no exception caught, so what the generated code does is what runs.

using System.Collections;
using System.Data;
using System.Data.Common;
using System.Data.Odbc;

namespace System.Data.OleDb
{
    public sealed class OleDbConnection : IDisposable
    {
        internal readonly OdbcConnection Odbc = new OdbcConnection();

        public string ConnectionString
        {
            get => Odbc.ConnectionString;
            set => Odbc.ConnectionString = value;
        }
        public ConnectionState State => Odbc.State;
        public void Open() => Odbc.Open();
        public void Close() => Odbc.Close();
        public void Dispose() => Odbc.Dispose();
    }

    public sealed class OleDbCommand : IDisposable
    {
        private readonly OdbcCommand odbc;

        public OleDbCommand(string commandText, OleDbConnection connection)
        {
            odbc = new OdbcCommand(commandText, connection.Odbc);
        }
        public string CommandText
        {
            get => odbc.CommandText;
            set => odbc.CommandText = value;
        }
        public OleDbDataReader ExecuteReader() => new OleDbDataReader(odbc.ExecuteReader());
        public OleDbDataReader ExecuteReader(CommandBehavior behavior) =>
            new OleDbDataReader(odbc.ExecuteReader(behavior));
        public int ExecuteNonQuery() => odbc.ExecuteNonQuery();
        public object ExecuteScalar() => odbc.ExecuteScalar();
        public void Dispose() => odbc.Dispose();
    }

    public sealed class OleDbDataReader : DbDataReader
    {
        private readonly OdbcDataReader odbc;

        internal OleDbDataReader(OdbcDataReader reader)
        {
            odbc = reader;
        }
        public override object this[int ordinal] => odbc[ordinal];
        public override object this[string name] => odbc[name];
        public override int Depth => odbc.Depth;
        public override int FieldCount => odbc.FieldCount;
        public override bool HasRows => odbc.HasRows;
        public override bool IsClosed => odbc.IsClosed;
        public override int RecordsAffected => odbc.RecordsAffected;
        public override bool GetBoolean(int ordinal) => odbc.GetBoolean(ordinal);
        public override byte GetByte(int ordinal) => odbc.GetByte(ordinal);
        public override long GetBytes(int ordinal, long dataOffset, byte[] buffer, int bufferOffset, int length) =>
            odbc.GetBytes(ordinal, dataOffset, buffer, bufferOffset, length);
        public override char GetChar(int ordinal) => odbc.GetChar(ordinal);
        public override long GetChars(int ordinal, long dataOffset, char[] buffer, int bufferOffset, int length) =>
            odbc.GetChars(ordinal, dataOffset, buffer, bufferOffset, length);
        public override string GetDataTypeName(int ordinal) => odbc.GetDataTypeName(ordinal);
        public override DateTime GetDateTime(int ordinal) => odbc.GetDateTime(ordinal);
        public override decimal GetDecimal(int ordinal) => odbc.GetDecimal(ordinal);
        public override double GetDouble(int ordinal) => odbc.GetDouble(ordinal);
        public override IEnumerator GetEnumerator() => odbc.GetEnumerator();
        public override Type GetFieldType(int ordinal) => odbc.GetFieldType(ordinal);
        public override float GetFloat(int ordinal) => odbc.GetFloat(ordinal);
        public override Guid GetGuid(int ordinal) => odbc.GetGuid(ordinal);
        public override short GetInt16(int ordinal) => odbc.GetInt16(ordinal);
        public override int GetInt32(int ordinal) => odbc.GetInt32(ordinal);
        public override long GetInt64(int ordinal) => odbc.GetInt64(ordinal);
        public override string GetName(int ordinal) => odbc.GetName(ordinal);
        public override int GetOrdinal(string name) => odbc.GetOrdinal(name);
        public override DataTable GetSchemaTable() => odbc.GetSchemaTable();
        public override string GetString(int ordinal) => odbc.GetString(ordinal);
        public override object GetValue(int ordinal) => odbc.GetValue(ordinal);
        public override int GetValues(object[] values) => odbc.GetValues(values);
        public override bool IsDBNull(int ordinal) => odbc.IsDBNull(ordinal);
        public override bool NextResult() => odbc.NextResult();
        public override bool Read() => odbc.Read();
        public override void Close() => odbc.Close();
        protected override void Dispose(bool disposing)
        {
            if (disposing)
                odbc.Dispose();
            base.Dispose(disposing);
        }
    }
}
