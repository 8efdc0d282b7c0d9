// Calls a generated VB.NET data layer as an application would, table by table, and holds
// every result against the database read directly through its own library, never through
// the generated code or the ODBC driver it uses. What it knows of the schema it reads from the database's own catalogue
// and from the generated assembly, so that it runs on any database the generator was run on.
//
//   dotnet RunDriver.dll <generated assembly> <appSettings key of the connection> <cultures>
//
// Prints one line per operation ("PASS ..." or "FAIL ...: why") and per culture a line
// "<assembly> <culture>: N passed, M failed"; exits 1 when any operation failed.

using System;
using System.Collections;
using System.Collections.Generic;
using System.Configuration;
using System.Data;
using System.Data.Common;
using System.Globalization;
using System.Linq;
using System.Reflection;
using System.Text;
using Microsoft.Data.Sqlite;
using MySqlConnector;
using Npgsql;

namespace Quillmere.RunStage
{
    enum Kind { Text, Integer, Exact, Float, Boolean, Date, Time, Timestamp, Binary, Guid }

    sealed class Column
    {
        public string Name;
        public Kind Kind;
        public Type DataType;
        public int Size;
        public int Precision;
        public int Scale;
        public bool Nullable;
    }

    sealed class ForeignKey
    {
        public string Name, Child, Parent;
        public List<string> ChildColumns = new List<string>(), ParentColumns = new List<string>();
    }

    // The database read directly, through its own library (Microsoft.Data.Sqlite, Npgsql or
    // MySqlConnector), never through the ODBC driver the generated code uses: its catalogue
    // and its rows, in canonical text.
    sealed class Direct
    {
        public readonly string Dialect; // sqlite, pg, mariadb
        readonly string native;

        public Direct(string odbcConnectionString)
        {
            var lower = odbcConnectionString.ToLowerInvariant();
            Dialect = lower.Contains("sqlite") ? "sqlite" : lower.Contains("postgres") ? "pg" : "mariadb";
            var parts = new Dictionary<string, string>(StringComparer.OrdinalIgnoreCase);
            foreach (var part in odbcConnectionString.Split(';')) {
                var at = part.IndexOf('=');
                if (at > 0)
                    parts[part.Substring(0, at).Trim()] = part.Substring(at + 1).Trim();
            }
            string Part(string key) => parts.TryGetValue(key, out var value) ? value : "";
            native = Dialect switch {
                // Keys unenforced, as the SQLite ODBC driver leaves them: a key to a view is
                // no error there.
                "sqlite" => "Data Source=" + Part("Database") + ";Foreign Keys=False",
                "pg" => $"Host={Part("Server")};Port={Part("Port")};Database={Part("Database")};" +
                        $"Username={Part("Uid")};Password={Part("Pwd")}",
                _ => $"Server={Part("Server")};Port={Part("Port")};Database={Part("Database")};" +
                     $"User ID={Part("Uid")};Password={Part("Pwd")};SslMode=None;AllowPublicKeyRetrieval=true",
            };
        }

        public string Quote(string name) =>
            Dialect == "mariadb" ? "`" + name.Replace("`", "``") + "`" : "\"" + name.Replace("\"", "\"\"") + "\"";

        DbConnection Open()
        {
            DbConnection cnx = Dialect switch {
                "sqlite" => new SqliteConnection(native),
                "pg" => new NpgsqlConnection(native),
                _ => new MySqlConnection(native),
            };
            cnx.Open();
            return cnx;
        }

        // The statement with each '?' outside a quoted text as a named parameter, which every
        // one of the three libraries takes.
        static DbCommand Command(DbConnection cnx, string sql, object[] parameters)
        {
            var cmd = cnx.CreateCommand();
            var text = new StringBuilder();
            var quoted = false;
            var n = 0;
            foreach (var c in sql) {
                if (c == '\'')
                    quoted = !quoted;
                if (c == '?' && !quoted)
                    text.Append("@p" + n++);
                else
                    text.Append(c);
            }
            cmd.CommandText = text.ToString();
            for (var i = 0; i < parameters.Length; i++) {
                var parameter = cmd.CreateParameter();
                parameter.ParameterName = "@p" + i;
                parameter.Value = parameters[i] ?? DBNull.Value;
                cmd.Parameters.Add(parameter);
            }
            return cmd;
        }

        public List<object[]> Query(string sql, params object[] parameters)
        {
            using var cnx = Open();
            using var cmd = Command(cnx, sql, parameters);
            using var rdr = cmd.ExecuteReader();
            var rows = new List<object[]>();
            while (rdr.Read()) {
                var row = new object[rdr.FieldCount];
                rdr.GetValues(row);
                rows.Add(row);
            }
            return rows;
        }

        public void Execute(string sql, params object[] parameters)
        {
            using var cnx = Open();
            using var cmd = Command(cnx, sql, parameters);
            cmd.ExecuteNonQuery();
        }

        public List<string> Tables()
        {
            var sql = Dialect switch {
                "sqlite" => "select name from sqlite_master where type = 'table' and name not like 'sqlite_%'",
                "pg" => "select table_name from information_schema.tables where table_schema = current_schema() " +
                        "and table_type = 'BASE TABLE'",
                _ => "select table_name from information_schema.tables where table_schema = database() " +
                     "and table_type = 'BASE TABLE'",
            };
            return Query(sql).Select(r => Convert.ToString(r[0])).ToList();
        }

        // The declared columns, from the catalogue: name, type, size, precision, nullability.
        public List<Column> Columns(string table)
        {
            List<object[]> rows;
            if (Dialect == "sqlite") {
                rows = Query("select name, type, \"notnull\" from pragma_table_info(?) order by cid", table)
                           .Select(r => {
                               var type = Convert.ToString(r[1]).ToLowerInvariant();
                               var sizes = type.Contains('(') ? type.Substring(type.IndexOf('(') + 1).TrimEnd(')').Split(',') : new string[0];
                               object size = sizes.Length > 0 ? sizes[0].Trim() : null;
                               object scale = sizes.Length > 1 ? sizes[1].Trim() : null;
                               return new object[] { r[0], type, size, size, scale, Convert.ToInt64(r[2]) == 0 ? "YES" : "NO" };
                           }).ToList();
            } else {
                var schema = Dialect == "pg" ? "current_schema()" : "database()";
                var type = Dialect == "pg" ? "data_type" : "column_type";
                rows = Query($"select column_name, {type}, character_maximum_length, numeric_precision, numeric_scale, is_nullable " +
                             $"from information_schema.columns where table_schema = {schema} and table_name = ? " +
                             "order by ordinal_position", table);
            }
            return rows.Select(r => {
                var type = Convert.ToString(r[1]).ToLowerInvariant();
                int Number(object v) => v == null || v is DBNull ? 0 : Convert.ToInt32(v, CultureInfo.InvariantCulture);
                var column = new Column {
                    Name = Convert.ToString(r[0]), Size = Number(r[2]), Precision = Number(r[3]), Scale = Number(r[4]),
                    Nullable = Convert.ToString(r[5]) == "YES", DataType = typeof(string),
                };
                if (type.Contains("bool") || type == "bit" || type == "bit(1)" || type.StartsWith("tinyint(1)")) {
                    column.Kind = Kind.Boolean;
                } else if (type.Contains("timestamp") || type.Contains("datetime")) {
                    column.Kind = Kind.Timestamp;
                } else if (type.Contains("date")) {
                    column.Kind = Kind.Date;
                } else if (type.Contains("time")) {
                    column.Kind = Kind.Time;
                } else if (type.Contains("blob") || type.Contains("bytea") || type.Contains("binary")) {
                    column.Kind = Kind.Binary;
                } else if (type.Contains("uuid")) {
                    column.Kind = Kind.Guid;
                } else if (type.Contains("int")) {
                    column.Kind = Kind.Integer;
                    column.DataType = type.Contains("bigint") ? typeof(long)
                                      : type.Contains("smallint") || type.Contains("tinyint") ? typeof(short) : typeof(int);
                } else if (type.Contains("numeric") || type.Contains("decimal")) {
                    column.Kind = Kind.Exact;
                } else if (type.Contains("real") || type.Contains("double") || type.Contains("float")) {
                    column.Kind = Kind.Float;
                    column.DataType = (Dialect == "pg" && type == "real") || (Dialect == "mariadb" && type.StartsWith("float"))
                                          ? typeof(float) : typeof(double);
                } else {
                    column.Kind = Kind.Text;
                }
                if (column.Kind != Kind.Exact)
                    column.Precision = column.Scale = 0;
                if (column.Kind != Kind.Text)
                    column.Size = 0;
                return column;
            }).ToList();
        }

        public List<string> PrimaryKey(string table)
        {
            if (Dialect == "sqlite")
                return Query("select name from pragma_table_info(?) where pk > 0 order by pk", table)
                    .Select(r => (string)r[0]).ToList();
            var schema = Dialect == "pg" ? "current_schema()" : "database()";
            return Query("select k.column_name from information_schema.table_constraints c " +
                         "join information_schema.key_column_usage k on k.constraint_name = c.constraint_name " +
                         "and k.table_schema = c.table_schema and k.table_name = c.table_name " +
                         $"where c.constraint_type = 'PRIMARY KEY' and c.table_schema = {schema} " +
                         "and c.table_name = ? order by k.ordinal_position", table)
                .Select(r => Convert.ToString(r[0])).ToList();
        }

        public List<ForeignKey> ForeignKeys(IEnumerable<string> tables)
        {
            var keys = new List<ForeignKey>();
            if (Dialect == "sqlite") {
                foreach (var table in tables) {
                    ForeignKey key = null;
                    long id = -1;
                    foreach (var r in Query("select id, \"table\", \"from\", \"to\" from pragma_foreign_key_list(?) " +
                                            "order by id, seq", table)) {
                        if (Convert.ToInt64(r[0]) != id) {
                            id = Convert.ToInt64(r[0]);
                            key = new ForeignKey { Name = table + "#" + id, Child = table, Parent = (string)r[1] };
                            keys.Add(key);
                        }
                        key.ChildColumns.Add((string)r[2]);
                        key.ParentColumns.Add(r[3] as string);
                    }
                }
                foreach (var key in keys.Where(k => k.ParentColumns.Contains(null)))
                    key.ParentColumns = PrimaryKey(key.Parent);
                return keys;
            }
            var sql = Dialect == "pg"
                ? "select k.constraint_name, k.table_name, k.column_name, p.table_name, p.column_name " +
                  "from information_schema.referential_constraints c " +
                  "join information_schema.key_column_usage k on k.constraint_name = c.constraint_name " +
                  "and k.constraint_schema = c.constraint_schema " +
                  "join information_schema.key_column_usage p on p.constraint_name = c.unique_constraint_name " +
                  "and p.constraint_schema = c.unique_constraint_schema " +
                  "and p.ordinal_position = k.position_in_unique_constraint " +
                  "where k.table_schema = current_schema() order by k.constraint_name, k.ordinal_position"
                : "select constraint_name, table_name, column_name, referenced_table_name, referenced_column_name " +
                  "from information_schema.key_column_usage where table_schema = database() " +
                  "and referenced_table_name is not null order by constraint_name, ordinal_position";
            ForeignKey current = null;
            foreach (var r in Query(sql)) {
                var name = Convert.ToString(r[0]) + "@" + Convert.ToString(r[1]);
                if (current == null || current.Name != name) {
                    current = new ForeignKey { Name = name, Child = Convert.ToString(r[1]), Parent = Convert.ToString(r[3]) };
                    keys.Add(current);
                }
                current.ChildColumns.Add(Convert.ToString(r[2]));
                current.ParentColumns.Add(Convert.ToString(r[4]));
            }
            return keys;
        }
    }

    static class Canon
    {
        static readonly CultureInfo Invariant = CultureInfo.InvariantCulture;

        // One value as text that reads the same whoever produced it.
        public static string Of(object value, Kind kind)
        {
            if (value == null || value is DBNull)
                return "NULL";
            switch (kind) {
            case Kind.Binary:
                return value is byte[] bytes ? "0x" + Convert.ToHexString(bytes) : "(not binary: " + value.GetType().Name + ")";
            case Kind.Date:
                return AsDateTime(value)?.ToString("yyyy-MM-dd", Invariant) ?? Convert.ToString(value, Invariant);
            case Kind.Time:
                return AsDateTime(value)?.ToString("HH:mm:ss.FFFFFFF", Invariant) ?? Convert.ToString(value, Invariant);
            case Kind.Timestamp:
                return AsDateTime(value)?.ToString("yyyy-MM-dd HH:mm:ss.FFFFFFF", Invariant) ?? Convert.ToString(value, Invariant);
            case Kind.Boolean:
                if (value is bool b)
                    return b ? "1" : "0";
                return decimal.TryParse(Convert.ToString(value, Invariant), NumberStyles.Any, Invariant, out var n)
                           ? (n != 0 ? "1" : "0") : "(not boolean: " + value + ")";
            case Kind.Integer:
            case Kind.Exact:
            case Kind.Float:
                if (value is string text)
                    return "(text: " + text + ")";
                if (value is bool)
                    return "(boolean: " + value + ")";
                return Convert.ToDecimal(value, Invariant).ToString("0.############################", Invariant);
            case Kind.Guid:
                return Convert.ToString(value, Invariant).ToLowerInvariant();
            default:
                return value is byte[] raw ? "0x" + Convert.ToHexString(raw) : Convert.ToString(value, Invariant);
            }
        }

        // A date or time as the libraries give it: SQLite's as the text it holds.
        static DateTime? AsDateTime(object value) => value switch {
            DateTime d => d,
            TimeSpan t => new DateTime(t.Ticks),
            DateOnly d => d.ToDateTime(TimeOnly.MinValue),
            TimeOnly t => new DateTime(t.Ticks),
            string text when DateTime.TryParse(text, Invariant, DateTimeStyles.None, out var parsed) => parsed,
            _ => null,
        };
    }

    // The generated assembly's members for one table.
    sealed class Table
    {
        public string Name;
        public Type Class, Manager;
        public List<Column> Columns;
        public List<string> Key;
        public Dictionary<string, PropertyInfo> Properties = new Dictionary<string, PropertyInfo>();
    }

    sealed class Runner
    {
        readonly Assembly generated;
        readonly Direct db;
        readonly string culture;
        readonly Type dal;
        readonly Dictionary<string, Table> tables = new Dictionary<string, Table>(StringComparer.OrdinalIgnoreCase);
        readonly List<ForeignKey> keys;
        readonly HashSet<(string, string)> unknownParentColumns;
        public int Passed, Failed;
        int counter;

        public Runner(Assembly generated, Direct db, string culture)
        {
            this.generated = generated;
            this.db = db;
            this.culture = culture;
            var types = generated.GetTypes();
            dal = types.Single(t => t.Name == "DAL");
            foreach (var name in db.Tables()) {
                var cls = types.FirstOrDefault(t => string.Equals(t.Name, Identifier(name), StringComparison.OrdinalIgnoreCase) &&
                                                    t.GetProperty("IsDirty") != null);
                if (cls == null)
                    continue; // not chosen
                var table = new Table {
                    Name = name, Class = cls, Columns = db.Columns(name), Key = db.PrimaryKey(name),
                    Manager = types.FirstOrDefault(t => t.Name == cls.Name + "Manager"),
                };
                foreach (var column in table.Columns) {
                    var property = cls.GetProperty(Identifier(column.Name),
                                                   BindingFlags.Public | BindingFlags.Instance | BindingFlags.IgnoreCase);
                    if (property != null)
                        table.Properties[column.Name] = property;
                }
                tables[name] = table;
            }
            var allKeys = db.ForeignKeys(tables.Keys);
            keys = allKeys.Where(k => tables.ContainsKey(k.Child) && tables.ContainsKey(k.Parent)).ToList();
            // A key to a table the generated code does not know (its columns could not be read):
            // new rows leave its columns empty.
            unknownParentColumns = allKeys.Where(k => tables.ContainsKey(k.Child) && !tables.ContainsKey(k.Parent))
                                          .SelectMany(k => k.ChildColumns.Select(c => (k.Child, c))).ToHashSet();
        }

        // A database name as the generated code names it.
        public static string Identifier(string name)
        {
            var id = new StringBuilder();
            foreach (var c in name)
                id.Append(char.IsLetterOrDigit(c) || c == '_' ? c : '_');
            if (id.Length > 0 && char.IsDigit(id[0]))
                id.Insert(0, '_');
            return id.ToString();
        }

        void Check(string table, string operation, Func<string> run, bool countPass = true)
        {
            string fault;
            try {
                fault = run();
            } catch (Exception e) {
                while (e is TargetInvocationException && e.InnerException != null)
                    e = e.InnerException;
                fault = e.GetType().Name + ": " + e.Message;
            }
            if (fault == null) {
                if (!countPass)
                    return;
                Passed++;
                Console.WriteLine($"PASS {culture} {table} {operation}");
            } else {
                Failed++;
                Console.WriteLine($"FAIL {culture} {table} {operation}: {fault}");
            }
        }

        public void RunAll()
        {
            var steps = new List<(string, Action<Table>)> {
                ("read", ReadAll), ("filters", Filters), ("clauses", WhereAndOrder), ("statements", Statements),
                ("manager", ManagerCalls), ("lists", ListsByForeignKey), ("relations", Relations),
            };
            foreach (var table in tables.Values.OrderBy(t => t.Name, StringComparer.Ordinal)) {
                foreach (var (name, step) in steps)
                    Check(table.Name, name + " (the driver's own reads)", () => { step(table); return null; }, countPass: false);
            }
            foreach (var key in keys)
                Check(key.Child, "join (the driver's own reads)", () => { Join(key); return null; }, countPass: false);
        }

        // ---- rows, as the database holds them and as the generated code gives them

        List<string[]> DirectRows(Table table, string where = null, string order = null)
        {
            var sql = "select " + string.Join(", ", table.Columns.Select(c => db.Quote(c.Name))) + " from " + db.Quote(table.Name);
            if (where != null)
                sql += " where " + where;
            if (order != null)
                sql += " order by " + order;
            return db.Query(sql).Select(r => table.Columns.Select((c, i) => Canon.Of(r[i], c.Kind)).ToArray()).ToList();
        }

        List<object[]> DirectValues(Table table) =>
            db.Query("select " + string.Join(", ", table.Columns.Select(c => db.Quote(c.Name))) + " from " + db.Quote(table.Name));

        string[] ReaderRow(IDataReader rdr, Table table, string prefix = "") =>
            table.Columns.Select(c => Canon.Of(rdr[prefix + c.Name], c.Kind)).ToArray();

        // The row an object of a data class holds: a column whose flag is unset reads as NULL,
        // and must hold its type's default.
        string[] ObjectRow(object obj, Table table, string prefix = "", Type cls = null, string suffix = "")
        {
            cls ??= table.Class;
            var flags = cls.GetProperty("IsDirty").GetValue(obj);
            return table.Columns.Select(c => {
                var property = prefix.Length == 0 && cls == table.Class
                    ? table.Properties.GetValueOrDefault(c.Name)
                    : cls.GetProperty(prefix + Identifier(c.Name) + suffix, BindingFlags.Public | BindingFlags.Instance | BindingFlags.IgnoreCase);
                if (property == null)
                    return "(no property)";
                var flag = flags.GetType().GetField(property.Name, BindingFlags.Public | BindingFlags.Instance | BindingFlags.IgnoreCase);
                var value = property.GetValue(obj);
                if (flag != null && !(bool)flag.GetValue(flags)) {
                    var empty = property.PropertyType.IsValueType ? Activator.CreateInstance(property.PropertyType) : null;
                    return Equals(value, empty) ? "NULL" : "(flag unset, value " + Canon.Of(value, c.Kind) + ")";
                }
                return Canon.Of(value, c.Kind);
            }).ToArray();
        }

        static string Row(string[] row) => "(" + string.Join(", ", row) + ")";

        static string CompareSets(IEnumerable<string[]> actual, IEnumerable<string[]> expected)
        {
            var a = actual.Select(Row).OrderBy(s => s, StringComparer.Ordinal).ToList();
            var e = expected.Select(Row).OrderBy(s => s, StringComparer.Ordinal).ToList();
            if (a.SequenceEqual(e))
                return null;
            return "got " + a.Count + " rows " + string.Join(" ", a.Except(e).Take(3)) + "; expected " + e.Count + " rows " +
                   string.Join(" ", e.Except(a).Take(3));
        }

        static string CompareLists(IEnumerable<string[]> actual, IEnumerable<string[]> expected)
        {
            var a = actual.Select(Row).ToList();
            var e = expected.Select(Row).ToList();
            return a.SequenceEqual(e) ? null : "got " + string.Join(" ", a) + "; expected " + string.Join(" ", e);
        }

        object Call(Type type, string method, params object[] arguments)
        {
            var found = type.GetMethods(BindingFlags.Public | BindingFlags.Static)
                            .FirstOrDefault(m => string.Equals(m.Name, method, StringComparison.OrdinalIgnoreCase) &&
                                                 m.GetParameters().Length == arguments.Length);
            if (found == null)
                throw new MissingMethodException(type.Name + "." + method);
            return found.Invoke(null, arguments);
        }

        List<string[]> ReadThrough(string method, object filter, Func<IDataReader, string[]> row)
        {
            var rdr = (IDataReader)Call(dal, method, filter);
            var rows = new List<string[]>();
            try {
                while (rdr.Read())
                    rows.Add(row(rdr));
            } finally {
                rdr.Close();
            }
            return rows;
        }

        List<string[]> ListThrough(Table table, object filter) =>
            ((ArrayList)Call(table.Manager, "List" + table.Class.Name, filter)).Cast<object>().Select(o => ObjectRow(o, table)).ToList();

        object New(Table table) => Activator.CreateInstance(table.Class);

        // Sets a property from a value of the database or of the driver's own.
        static void Set(object obj, PropertyInfo property, object value)
        {
            var type = property.PropertyType;
            object converted = value;
            if (value == null || value is DBNull)
                converted = null;
            else if (type == typeof(string))
                converted = value is DateTime d ? d.ToString("yyyy-MM-dd HH:mm:ss.FFFFFFF", CultureInfo.InvariantCulture)
                                                : Convert.ToString(value, CultureInfo.InvariantCulture);
            else if (type == typeof(DateTime) && value is TimeSpan t)
                converted = new DateTime(t.Ticks);
            else if (type == typeof(DateTime) && value is TimeOnly time)
                converted = new DateTime(time.Ticks);
            else if (type == typeof(DateTime) && value is DateOnly date)
                converted = date.ToDateTime(TimeOnly.MinValue);
            else if (!type.IsInstanceOfType(value))
                converted = Convert.ChangeType(value, type, CultureInfo.InvariantCulture);
            property.SetValue(obj, converted);
        }

        object KeyFilter(Table table, object[] values)
        {
            var filter = New(table);
            foreach (var name in table.Key) {
                var at = table.Columns.FindIndex(c => c.Name == name);
                Set(filter, table.Properties[name], values[at]);
            }
            return filter;
        }

        List<string[]> RowsWithKey(Table table, object[] values)
        {
            var keyAt = table.Key.Select(k => table.Columns.FindIndex(c => c.Name == k)).ToList();
            var wanted = keyAt.Select(i => Canon.Of(values[i], table.Columns[i].Kind)).ToList();
            return DirectRows(table).Where(r => keyAt.Select(i => r[i]).SequenceEqual(wanted)).ToList();
        }

        void DeleteDirectly(Table table, object[] values)
        {
            var keyAt = table.Key.Select(k => table.Columns.FindIndex(c => c.Name == k)).ToList();
            db.Execute("delete from " + db.Quote(table.Name) + " where " +
                       string.Join(" and ", keyAt.Select(i => db.Quote(table.Columns[i].Name) + " = ?")),
                       keyAt.Select(i => values[i]).ToArray());
        }

        // ---- the operations

        void ReadAll(Table table)
        {
            var expected = DirectRows(table);
            Check(table.Name, "read all", () => CompareSets(ReadThrough("Get" + table.Class.Name + "Reader", New(table),
                                                                          r => ReaderRow(r, table)), expected));
            Check(table.Name, "manager List", () => CompareSets(ListThrough(table, New(table)), expected));
        }

        void Filters(Table table)
        {
            var all = DirectValues(table);
            var rows = DirectRows(table);
            for (var i = 0; i < table.Columns.Count; i++) {
                var column = table.Columns[i];
                if (!table.Properties.ContainsKey(column.Name))
                    continue;
                var at = i;
                // Nothing as a criterion finds the rows whose value is NULL.
                if ((column.Kind == Kind.Text || column.Kind == Kind.Binary) && rows.Any(r => r[at] == "NULL")) {
                    Check(table.Name, $"filter {column.Name}=Nothing", () => {
                        var filter = New(table);
                        table.Properties[column.Name].SetValue(filter, null);
                        return CompareSets(ListThrough(table, filter), rows.Where(r => r[at] == "NULL"));
                    });
                }
                foreach (var value in all.Select(r => r[at]).Where(v => !(v is DBNull)).GroupBy(v => Canon.Of(v, column.Kind))
                             .Select(g => g.First()).Take(3)) {
                    var canon = Canon.Of(value, column.Kind);
                    Check(table.Name, $"filter {column.Name}={canon}", () => {
                        var filter = New(table);
                        Set(filter, table.Properties[column.Name], value);
                        return CompareSets(ListThrough(table, filter), rows.Where(r => r[at] == canon));
                    });
                }
            }
        }

        void WhereAndOrder(Table table)
        {
            var first = table.Columns[0].Name;
            var order = table.Key.Count > 0 ? table.Key : table.Columns.Select(c => c.Name).ToList();
            var where = db.Quote(first) + " is not null";
            var orderBy = string.Join(", ", order.Select(c => db.Quote(c) + " desc"));
            Check(table.Name, "where and order clauses", () => {
                var filter = New(table);
                table.Class.GetProperty("WhereClause").SetValue(filter, where);
                table.Class.GetProperty("OrderClause").SetValue(filter, orderBy);
                return CompareLists(ReadThrough("Get" + table.Class.Name + "Reader", filter, r => ReaderRow(r, table)),
                                    DirectRows(table, where, orderBy));
            });
        }

        // A new row: a key not yet held, parents that exist, and in every other column a value
        // of the kinds real data holds.
        object[] NewRow(Table table, int variant)
        {
            var values = new object[table.Columns.Count];
            var existing = DirectValues(table);
            for (var i = 0; i < values.Length; i++) {
                // Through the SQLite ODBC driver a binary value reads back as the text of its
                // literal: none is written there.
                values[i] = (db.Dialect == "sqlite" && table.Columns[i].Kind == Kind.Binary) ||
                                    unknownParentColumns.Contains((table.Name, table.Columns[i].Name))
                                ? null
                                : Sample(table.Columns[i], variant, existing.Select(r => r[i]));
            }
            // Each key takes the values of a parent row; where the primary key is made of such
            // columns, the first choice of parents whose key no row holds yet.
            var childKeys = keys.Where(k => k.Child == table.Name).ToList();
            var parentRows = childKeys.Select(key => {
                var parent = tables[key.Parent];
                return DirectValues(parent).Where(r =>
                    key.ParentColumns.All(p => !(r[parent.Columns.FindIndex(c => c.Name == p)] is DBNull))).ToList();
            }).ToList();
            var keyAt = table.Key.Select(k => table.Columns.FindIndex(c => c.Name == k)).ToList();
            var held = new HashSet<string>(existing.Select(r => string.Join("|", keyAt.Select(i => Canon.Of(r[i], table.Columns[i].Kind)))));
            var choice = new int[childKeys.Count];
            for (var tries = 0; tries < 200; tries++) {
                for (var n = 0; n < childKeys.Count; n++) {
                    var key = childKeys[n];
                    var parent = tables[key.Parent];
                    var parentRow = parentRows[n].Count > 0 ? parentRows[n][choice[n] % parentRows[n].Count] : null;
                    for (var j = 0; j < key.ChildColumns.Count; j++) {
                        var at = table.Columns.FindIndex(c => c.Name == key.ChildColumns[j]);
                        values[at] = parentRow?[parent.Columns.FindIndex(c => c.Name == key.ParentColumns[j])];
                    }
                }
                if (keyAt.Count == 0 || !held.Contains(string.Join("|", keyAt.Select(i => Canon.Of(values[i], table.Columns[i].Kind)))))
                    break;
                // The next choice, counted like a number whose digits are the keys' parent rows.
                for (var n = 0; n < choice.Length; n++) {
                    if (++choice[n] < Math.Max(parentRows[n].Count, 1))
                        break;
                    choice[n] = 0;
                }
            }
            return values;
        }

        object Sample(Column column, int variant, IEnumerable<object> existing)
        {
            var n = ++counter;
            switch (column.Kind) {
            case Kind.Integer: {
                var top = existing.Where(v => !(v is DBNull)).Select(v => Convert.ToInt64(v)).DefaultIfEmpty(0).Max();
                if (column.DataType == typeof(short))
                    return (short)(top + 100 + n);
                if (column.DataType == typeof(long))
                    return Math.Max(top + n, 9007199254740993L + n);
                return (int)(top + 1000 + n);
            }
            case Kind.Exact: {
                var candidates = variant == 0 ? new[] { 1234.56m, 12.5m, 1.5m, 1m } : new[] { 987.65m, 98.75m, 0.5m, 0m };
                return candidates.First(c => Fits(c, column));
            }
            case Kind.Float:
                return column.DataType == typeof(float) ? (object)(variant == 0 ? 2.5f : 0.75f) : (variant == 0 ? 1234.5625 : 0.125);
            case Kind.Boolean:
                return variant == 0;
            case Kind.Date:
                return variant == 0 ? new DateTime(2024, 2, 29) : new DateTime(1999, 12, 31);
            case Kind.Time:
                return variant == 0 ? new TimeSpan(13, 45, 6) : new TimeSpan(23, 59, 58);
            case Kind.Timestamp:
                return variant == 0 ? new DateTime(2024, 2, 29, 13, 45, 6) : new DateTime(2023, 12, 31, 23, 59, 58);
            case Kind.Binary:
                return variant == 0 ? new byte[] { 0x00, 0x27, 0xFF, 0x80, 0x5C } : new byte[] { 0x01 };
            case Kind.Guid:
                return Guid.NewGuid().ToString();
            default: {
                var text = (variant == 0 ? n + "'O'Brien – Zoë ü € C:\\x" : n + "'Ände'rt");
                var size = column.Size > 0 ? column.Size : text.Length;
                return text.Length > size ? text.Substring(0, size) : text;
            }
            }
        }

        static bool Fits(decimal value, Column column)
        {
            if (column.Precision <= 0)
                return true;
            var digits = Math.Truncate(Math.Abs(value)).ToString(CultureInfo.InvariantCulture).TrimStart('0').Length;
            var scale = (decimal.GetBits(value)[3] >> 16) & 0xFF;
            return digits <= column.Precision - column.Scale && scale <= column.Scale;
        }

        object Filled(Table table, object[] values, bool withKey = true)
        {
            var obj = New(table);
            for (var i = 0; i < values.Length; i++) {
                var column = table.Columns[i];
                if (!table.Properties.TryGetValue(column.Name, out var property))
                    continue;
                if ((!withKey && table.Key.Contains(column.Name)) || values[i] == null)
                    continue;
                Set(obj, property, values[i]);
            }
            return obj;
        }

        string Expect(Table table, object[] values)
        {
            var held = RowsWithKey(table, values);
            if (held.Count != 1)
                return "the row is held " + held.Count + " times";
            var wanted = table.Columns.Select((c, i) => Canon.Of(values[i], c.Kind)).ToArray();
            return Row(held[0]) == Row(wanted) ? null : "reads back " + Row(held[0]) + "; written " + Row(wanted);
        }

        void Statements(Table table)
        {
            if (table.Key.Count == 0)
                return;
            var values = NewRow(table, 0);
            try {
                Check(table.Name, "insert every column", () => {
                    Call(dal, "Insert" + table.Class.Name, Filled(table, values));
                    return Expect(table, values);
                });
                // A binary value alone picks the new row, and that row only, then it is back.
                for (var i = 0; i < values.Length; i++) {
                    var column = table.Columns[i];
                    if (column.Kind != Kind.Binary || values[i] == null || !table.Properties.ContainsKey(column.Name))
                        continue;
                    var at = i;
                    Check(table.Name, "delete by " + column.Name + " alone", () => {
                        var before = DirectRows(table).Count;
                        var filter = New(table);
                        Set(filter, table.Properties[column.Name], values[at]);
                        Call(dal, "Del" + table.Class.Name, filter);
                        var after = DirectRows(table).Count;
                        var left = RowsWithKey(table, values).Count;
                        Call(dal, "Insert" + table.Class.Name, Filled(table, values));
                        return before - after == 1 && left == 0 ? null : (before - after) + " rows deleted, the row " + (left == 0 ? "among them" : "left");
                    });
                }
                var changed = NewRow(table, 1);
                for (var i = 0; i < values.Length; i++) {
                    if (table.Key.Contains(table.Columns[i].Name) || keys.Any(k => k.Child == table.Name && k.ChildColumns.Contains(table.Columns[i].Name)))
                        changed[i] = values[i];
                }
                Check(table.Name, "update", () => {
                    Call(dal, "Update" + table.Class.Name, Filled(table, changed, withKey: false), KeyFilter(table, values));
                    return Expect(table, changed);
                });
                var nulls = (object[])changed.Clone();
                var cleared = new List<string>();
                for (var i = 0; i < nulls.Length; i++) {
                    var column = table.Columns[i];
                    if (column.Nullable && !table.Key.Contains(column.Name) && (column.Kind == Kind.Text || column.Kind == Kind.Binary) &&
                        table.Properties.ContainsKey(column.Name) && !keys.Any(k => k.Child == table.Name && k.ChildColumns.Contains(column.Name))) {
                        nulls[i] = null;
                        cleared.Add(column.Name);
                    }
                }
                if (cleared.Count > 0) {
                    Check(table.Name, "update to Nothing (" + string.Join(", ", cleared) + ")", () => {
                        var update = New(table);
                        foreach (var name in cleared)
                            table.Properties[name].SetValue(update, null);
                        Call(dal, "Update" + table.Class.Name, update, KeyFilter(table, values));
                        return Expect(table, nulls);
                    });
                }
                Check(table.Name, "delete", () => {
                    Call(dal, "Del" + table.Class.Name, KeyFilter(table, values));
                    var left = RowsWithKey(table, values).Count;
                    return left == 0 ? null : left + " rows left";
                });
            } finally {
                DeleteDirectly(table, values);
            }
        }

        void ManagerCalls(Table table)
        {
            if (table.Manager == null || table.Key.Count == 0)
                return;
            var name = table.Class.Name;
            var values = NewRow(table, 0);
            try {
                Check(table.Name, "manager Save (new)", () => {
                    Call(table.Manager, "Save" + name, Filled(table, values));
                    return Expect(table, values);
                });
                Check(table.Name, "manager Get", () => {
                    var got = Call(table.Manager, "Get" + name, KeyFilter(table, values));
                    return CompareSets(new[] { ObjectRow(got, table) }, RowsWithKey(table, values));
                });
                var changed = NewRow(table, 1);
                for (var i = 0; i < values.Length; i++) {
                    if (table.Key.Contains(table.Columns[i].Name) || keys.Any(k => k.Child == table.Name && k.ChildColumns.Contains(table.Columns[i].Name)))
                        changed[i] = values[i];
                }
                Check(table.Name, "manager Save (existing)", () => {
                    Call(table.Manager, "Save" + name, Filled(table, changed));
                    return Expect(table, changed);
                });
                Check(table.Name, "manager Delete", () => {
                    Call(table.Manager, "Delete" + name, KeyFilter(table, values));
                    var left = RowsWithKey(table, values).Count;
                    return left == 0 ? null : left + " rows left";
                });
            } finally {
                DeleteDirectly(table, values);
            }
        }

        void ListsByForeignKey(Table table)
        {
            if (table.Manager == null)
                return;
            var all = DirectValues(table);
            var rows = DirectRows(table);
            foreach (var key in keys.Where(k => k.Child == table.Name)) {
                var at = key.ChildColumns.Select(n => table.Columns.FindIndex(c => c.Name == n)).ToList();
                var sample = all.FirstOrDefault(r => at.All(i => !(r[i] is DBNull)));
                if (sample == null)
                    continue;
                Check(table.Name, "manager List by " + string.Join(", ", key.ChildColumns), () => {
                    var filter = New(table);
                    foreach (var i in at)
                        Set(filter, table.Properties[table.Columns[i].Name], sample[i]);
                    var wanted = at.Select(i => Canon.Of(sample[i], table.Columns[i].Kind)).ToList();
                    return CompareSets(ListThrough(table, filter), rows.Where(r => at.Select(i => r[i]).SequenceEqual(wanted)));
                });
            }
        }

        // Every parent and child property of every row the manager lists; a key between two
        // chosen tables whose member the class lacks is a failure.
        void Relations(Table table)
        {
            if (table.Manager == null)
                return;
            var parentsFound = new HashSet<ForeignKey>();
            var childrenFound = new HashSet<ForeignKey>();
            foreach (var property in table.Class.GetProperties()) {
                var other = tables.Values.FirstOrDefault(t => t.Class == property.PropertyType);
                if (other != null) {
                    var key = RelationKey(table.Class, property.Name, keys.Where(k => k.Child == table.Name && k.Parent == other.Name));
                    if (key != null && parentsFound.Add(key))
                        Check(table.Name, "parent property " + property.Name, () => Related(table, property, key, other, true));
                } else if (property.PropertyType == typeof(ArrayList)) {
                    var candidates = keys.Where(k => k.Parent == table.Name &&
                                                     property.Name.StartsWith(Identifier(k.Child), StringComparison.OrdinalIgnoreCase));
                    var key = RelationKey(table.Class, property.Name, candidates);
                    if (key != null && childrenFound.Add(key))
                        Check(table.Name, "child property " + property.Name, () => Related(table, property, key, tables[key.Child], false));
                }
            }
            foreach (var key in keys.Where(k => k.Child == table.Name && !parentsFound.Contains(k)))
                Check(table.Name, "parent property by " + string.Join(", ", key.ChildColumns),
                      () => "the class has no member for the parent " + key.Parent);
            foreach (var key in keys.Where(k => k.Parent == table.Name && !childrenFound.Contains(k)))
                Check(table.Name, "child property of " + key.Child + " by " + string.Join(", ", key.ChildColumns),
                      () => "the class has no member for the child " + key.Child);
        }

        // Where several keys join the same two tables, each relation is named after its key's
        // columns but the first, which keeps the plain name: the key a property stands for.
        static string KeySuffix(ForeignKey key) => "_" + string.Join("_", key.ChildColumns.Select(Identifier));

        static ForeignKey RelationKey(Type cls, string property, IEnumerable<ForeignKey> candidates)
        {
            var list = candidates.ToList();
            if (list.Count <= 1)
                return list.FirstOrDefault();
            var named = list.FirstOrDefault(k => property.EndsWith(KeySuffix(k), StringComparison.OrdinalIgnoreCase));
            if (named != null)
                return named;
            var plain = list.Where(k => cls.GetProperty(property + KeySuffix(k), BindingFlags.Public | BindingFlags.Instance |
                                                                                   BindingFlags.IgnoreCase) == null).ToList();
            return plain.Count == 1 ? plain[0] : null;
        }

        string Related(Table table, PropertyInfo property, ForeignKey key, Table other, bool toParent)
        {
            var objects = ((ArrayList)Call(table.Manager, "List" + table.Class.Name, New(table))).Cast<object>().ToList();
            var mine = toParent ? key.ChildColumns : key.ParentColumns;
            var theirs = toParent ? key.ParentColumns : key.ChildColumns;
            var otherRows = DirectRows(other);
            foreach (var obj in objects) {
                var row = ObjectRow(obj, table);
                var wanted = mine.Select(n => row[table.Columns.FindIndex(c => c.Name == n)]).ToList();
                var theirAt = theirs.Select(n => other.Columns.FindIndex(c => c.Name == n)).ToList();
                var expected = wanted.Contains("NULL") ? new List<string[]>()
                                                       : otherRows.Where(r => theirAt.Select(i => r[i]).SequenceEqual(wanted)).ToList();
                var value = property.GetValue(obj);
                List<string[]> got;
                if (toParent) {
                    var parentRow = ObjectRow(value, other);
                    got = parentRow.All(v => v == "NULL") ? new List<string[]>() : new List<string[]> { parentRow };
                } else {
                    got = ((ArrayList)value).Cast<object>().Select(o => ObjectRow(o, other)).ToList();
                }
                var fault = CompareSets(got, expected);
                if (fault != null)
                    return "row " + Row(row) + ": " + fault;
            }
            return null;
        }

        // A join reader and its manager: each row's child half and parent half, against the
        // rows the key pairs.
        void Join(ForeignKey key)
        {
            var child = tables[key.Child];
            var parent = tables[key.Parent];
            var baseName = child.Class.Name + "_" + parent.Class.Name;
            var types = generated.GetTypes();
            Type Named(string name) => types.FirstOrDefault(t => string.Equals(t.Name, name, StringComparison.OrdinalIgnoreCase));
            var join = Named(baseName + KeySuffix(key)) ??
                       (keys.Where(k => k.Child == key.Child && k.Parent == key.Parent && k != key)
                            .All(k => Named(baseName + KeySuffix(k)) != null)
                            ? Named(baseName)
                            : null);
            if (join == null) {
                Check(key.Child, "join class of the key by " + string.Join(", ", key.ChildColumns) + " to " + key.Parent,
                      () => "the generated code has no join class " + baseName + " for it");
                return;
            }
            var childRows = DirectRows(child);
            var parentRows = DirectRows(parent);
            var childAt = key.ChildColumns.Select(n => child.Columns.FindIndex(c => c.Name == n)).ToList();
            var parentAt = key.ParentColumns.Select(n => parent.Columns.FindIndex(c => c.Name == n)).ToList();
            var expected = (from c in childRows
                            from p in parentRows
                            where !childAt.Any(i => c[i] == "NULL") && childAt.Select(i => c[i]).SequenceEqual(parentAt.Select(i => p[i]))
                            select c.Concat(p).ToArray()).ToList();
            Check(key.Child, "join reader " + join.Name, () => CompareSets(
                ReadThrough("Get" + join.Name + "Reader", Activator.CreateInstance(join),
                            r => ReaderRow(r, child, "A_").Concat(ReaderRow(r, parent, "B_")).ToArray()), expected));
            var manager = types.FirstOrDefault(t => t.Name == join.Name + "Manager");
            if (manager == null) {
                Check(key.Child, "join manager " + join.Name + "Manager", () => "the generated code has no such module");
                return;
            }
            // A table joined to itself: the parent's members follow the child's, each told
            // apart by the key's child columns.
            var parentSuffix = child == parent ? KeySuffix(key) : "";
            Check(key.Child, "join manager List" + join.Name, () => {
                var list = (ArrayList)Call(manager, "List" + join.Name, Activator.CreateInstance(join));
                return CompareSets(list.Cast<object>().Select(o => ObjectRow(o, child, child.Class.Name + "_", join)
                                                                       .Concat(ObjectRow(o, parent, parent.Class.Name + "_", join, parentSuffix)).ToArray()),
                                   expected);
            });
            // A criterion on each half, the parent's key among them.
            var parentKey = key.ParentColumns[0];
            var keyAt = parent.Columns.FindIndex(c => c.Name == parentKey);
            var sample = parentRows.FirstOrDefault(r => r[keyAt] != "NULL");
            if (sample != null) {
                Check(key.Child, "join reader " + join.Name + " by the parent's " + parentKey, () => {
                    var filter = Activator.CreateInstance(join);
                    var property = join.GetProperty(parent.Class.Name + "_" + Identifier(parentKey) + parentSuffix,
                                                    BindingFlags.Public | BindingFlags.Instance | BindingFlags.IgnoreCase);
                    if (property == null)
                        return "the join class has no member for the parent's " + parentKey;
                    var value = DirectValues(parent).First(r => Canon.Of(r[keyAt], parent.Columns[keyAt].Kind) == sample[keyAt])[keyAt];
                    Set(filter, property, value);
                    return CompareSets(ReadThrough("Get" + join.Name + "Reader", filter,
                                                   r => ReaderRow(r, child, "A_").Concat(ReaderRow(r, parent, "B_")).ToArray()),
                                       expected.Where(r => r[child.Columns.Count + keyAt] == sample[keyAt]));
                });
            }
        }
    }

    static class Program
    {
        // The ODBC driver manager hands statements to drivers that take no UTF-16 in the C
        // library's character set, which a .NET process leaves at "C" (ASCII) unless told.
        [System.Runtime.InteropServices.DllImport("libc", CharSet = System.Runtime.InteropServices.CharSet.Ansi)]
        static extern IntPtr setlocale(int category, string locale);
        const int LC_ALL = 6;

        static int Main(string[] args)
        {
            if (OperatingSystem.IsLinux())
                setlocale(LC_ALL, "");
            var generated = Assembly.Load(args[0]);
            var connection = ConfigurationManager.AppSettings[args[1]];
            if (string.IsNullOrEmpty(connection)) {
                Console.WriteLine($"FAIL no connection string under {args[1]} in the configuration");
                return 1;
            }
            var failed = 0;
            foreach (var name in args[2].Split(',')) {
                var culture = CultureInfo.GetCultureInfo(name);
                if (name.StartsWith("de") && culture.NumberFormat.NumberDecimalSeparator != ",") {
                    Console.WriteLine($"FAIL {name}: the culture's data is missing (globalization-invariant mode?)");
                    return 1;
                }
                CultureInfo.CurrentCulture = culture;
                CultureInfo.CurrentUICulture = culture;
                var runner = new Runner(generated, new Direct(connection), name);
                runner.RunAll();
                Console.WriteLine($"{args[0]} {name}: {runner.Passed} passed, {runner.Failed} failed");
                failed += runner.Failed;
            }
            return failed == 0 ? 0 : 1;
        }
    }
}
