Imports System.Data.OleDB
Imports System.Configuration
    'Define in your Web Config Shop_cnxstr as
    'ConnectionString = "DRIVER=SQLite3;Database=C:\data\shop.db"

NameSpace Common.Data
Public Class DAL

    'General Connection Function
    Public Shared Function Get_Connection() As OleDB.OleDBConnection
        Dim My_Cnx As OleDB.OleDBConnection
        My_Cnx = New OleDB.OleDBConnection()
        My_Cnx.ConnectionString = ConfigurationSettings.AppSettings("Shop_cnxstr")
        My_Cnx.Open()
        Return My_Cnx
    End Function

    'For each Table :
    '    Function Get<Table>Reader(<TableClass>) as IDataReader
    '        <TableClass> contains fields to build where clause in select statement
    '        IDataReader returns selected rows
    '    Sub Del<Table>(<TableClass>)
    '        <TableClass> contains fields to build where clause in delete statement
    '    Sub Update<Table>(<TableClass1, TableClass2>)
    '        <TableClass1> contains fields to update
    '        <TableClass2> contains fields to build where clause in update statement
    '    Sub Insert<Table>(<TableClass>)
    '        <TableClass> contains fields to populate in insert statement
    Public Shared Function GetPaymentsReader(ByVal z_Payments as Payments) As IDataReader
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select * from Payments"
        If z_Payments.IsDirty.Id then z_sql = z_sql & z_sep & "Id='" & Replace(z_Payments.Id, "'", "''") & "'": z_sep = " and "
        If z_Payments.IsDirty.Paid then z_sql = z_sql & z_sep & "Paid='" & z_Payments.Paid.ToString("yyyy-MM-dd HH:mm:ss.FFFFFFF", System.Globalization.CultureInfo.InvariantCulture) & "'": z_sep = " and "
        If z_Payments.IsDirty.Due then z_sql = z_sql & z_sep & "Due='" & z_Payments.Due.ToString("yyyy-MM-dd", System.Globalization.CultureInfo.InvariantCulture) & "'": z_sep = " and "
        If z_Payments.IsDirty.Amount then z_sql = z_sql & z_sep & "Amount='" & z_Payments.Amount.ToString(System.Globalization.CultureInfo.InvariantCulture) & "'": z_sep = " and "
        If z_Payments.IsDirty.Settled then z_sql = z_sql & z_sep & "Settled=" & IIf(z_Payments.Settled, "1", "0"): z_sep = " and "
        If z_Payments.IsDirty.Memo then z_sql = z_sql & z_sep & "Memo" & IIf(z_Payments.Memo Is Nothing, " IS NULL", "='" & Replace(z_Payments.Memo, "'", "''") & "'"): z_sep = " and "
        If z_Payments.IsDirty.Scan then z_sql = z_sql & z_sep & "Scan" & IIf(z_Payments.Scan Is Nothing, " IS NULL", "=X'" & Replace(BitConverter.ToString(IIf(z_Payments.Scan Is Nothing, New Byte() {}, z_Payments.Scan)), "-", "") & "'"): z_sep = " and "
        if not z_Payments.WhereClause Is Nothing then 
            z_sql = z_sql & z_sep & z_Payments.WhereClause
        End If 
        if Not z_Payments.OrderClause Is Nothing then  z_sql = z_sql & " order by " & z_Payments.OrderClause
        Dim cmd As New OleDBCommand(z_sql, cnx)
        Dim rdr As OleDBDataReader
        Try
            rdr = cmd.ExecuteReader(CommandBehavior.CloseConnection)
            Return rdr
        Catch
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
            Throw
        End Try
    End Function

    Public Shared Sub DelPayments(ByVal z_Payments as Payments)
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "Delete from Payments"
        If z_Payments.IsDirty.Id then z_sql = z_sql & z_sep & "Id='" & Replace(z_Payments.Id, "'", "''") & "'": z_sep = " and "
        If z_Payments.IsDirty.Paid then z_sql = z_sql & z_sep & "Paid='" & z_Payments.Paid.ToString("yyyy-MM-dd HH:mm:ss.FFFFFFF", System.Globalization.CultureInfo.InvariantCulture) & "'": z_sep = " and "
        If z_Payments.IsDirty.Due then z_sql = z_sql & z_sep & "Due='" & z_Payments.Due.ToString("yyyy-MM-dd", System.Globalization.CultureInfo.InvariantCulture) & "'": z_sep = " and "
        If z_Payments.IsDirty.Amount then z_sql = z_sql & z_sep & "Amount='" & z_Payments.Amount.ToString(System.Globalization.CultureInfo.InvariantCulture) & "'": z_sep = " and "
        If z_Payments.IsDirty.Settled then z_sql = z_sql & z_sep & "Settled=" & IIf(z_Payments.Settled, "1", "0"): z_sep = " and "
        If z_Payments.IsDirty.Memo then z_sql = z_sql & z_sep & "Memo" & IIf(z_Payments.Memo Is Nothing, " IS NULL", "='" & Replace(z_Payments.Memo, "'", "''") & "'"): z_sep = " and "
        If z_Payments.IsDirty.Scan then z_sql = z_sql & z_sep & "Scan" & IIf(z_Payments.Scan Is Nothing, " IS NULL", "=X'" & Replace(BitConverter.ToString(IIf(z_Payments.Scan Is Nothing, New Byte() {}, z_Payments.Scan)), "-", "") & "'"): z_sep = " and "
        if not z_Payments.WhereClause Is Nothing then 
            z_sql = z_sql & z_sep & z_Payments.WhereClause
        End If 
        Dim cmd As New OleDBCommand(z_sql, cnx)
        Try
            cmd.ExecuteNonQuery()
            cnx.Close()
        Catch
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
            Throw
        End Try
    End Sub

    Public Shared Sub UpdatePayments(ByVal update_Payments as Payments, ByVal where_Payments as Payments)
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = ""
        z_sql = "update Payments set "
        If update_Payments.IsDirty.Id then z_sql = z_sql & z_sep & "Id='" & Replace(update_Payments.Id, "'", "''") & "'": z_sep = ", "
        If update_Payments.IsDirty.Paid then z_sql = z_sql & z_sep & "Paid='" & update_Payments.Paid.ToString("yyyy-MM-dd HH:mm:ss.FFFFFFF", System.Globalization.CultureInfo.InvariantCulture) & "'": z_sep = ", "
        If update_Payments.IsDirty.Due then z_sql = z_sql & z_sep & "Due='" & update_Payments.Due.ToString("yyyy-MM-dd", System.Globalization.CultureInfo.InvariantCulture) & "'": z_sep = ", "
        If update_Payments.IsDirty.Amount then z_sql = z_sql & z_sep & "Amount='" & update_Payments.Amount.ToString(System.Globalization.CultureInfo.InvariantCulture) & "'": z_sep = ", "
        If update_Payments.IsDirty.Settled then z_sql = z_sql & z_sep & "Settled=" & IIf(update_Payments.Settled, "1", "0"): z_sep = ", "
        If update_Payments.IsDirty.Memo then z_sql = z_sql & z_sep & "Memo=" & IIf(update_Payments.Memo Is Nothing, "NULL", "'" & Replace(update_Payments.Memo, "'", "''") & "'"): z_sep = ", "
        If update_Payments.IsDirty.Scan then z_sql = z_sql & z_sep & "Scan=" & IIf(update_Payments.Scan Is Nothing, "NULL", "X'" & Replace(BitConverter.ToString(IIf(update_Payments.Scan Is Nothing, New Byte() {}, update_Payments.Scan)), "-", "") & "'"): z_sep = ", "
        z_sep = " where "
            If where_Payments.IsDirty.Id then z_sql = z_sql & z_sep & "Id='" & Replace(where_Payments.Id, "'", "''") & "'": z_sep = " and "
            If where_Payments.IsDirty.Paid then z_sql = z_sql & z_sep & "Paid='" & where_Payments.Paid.ToString("yyyy-MM-dd HH:mm:ss.FFFFFFF", System.Globalization.CultureInfo.InvariantCulture) & "'": z_sep = " and "
            If where_Payments.IsDirty.Due then z_sql = z_sql & z_sep & "Due='" & where_Payments.Due.ToString("yyyy-MM-dd", System.Globalization.CultureInfo.InvariantCulture) & "'": z_sep = " and "
            If where_Payments.IsDirty.Amount then z_sql = z_sql & z_sep & "Amount='" & where_Payments.Amount.ToString(System.Globalization.CultureInfo.InvariantCulture) & "'": z_sep = " and "
            If where_Payments.IsDirty.Settled then z_sql = z_sql & z_sep & "Settled=" & IIf(where_Payments.Settled, "1", "0"): z_sep = " and "
            If where_Payments.IsDirty.Memo then z_sql = z_sql & z_sep & "Memo" & IIf(where_Payments.Memo Is Nothing, " IS NULL", "='" & Replace(where_Payments.Memo, "'", "''") & "'"): z_sep = " and "
            If where_Payments.IsDirty.Scan then z_sql = z_sql & z_sep & "Scan" & IIf(where_Payments.Scan Is Nothing, " IS NULL", "=X'" & Replace(BitConverter.ToString(IIf(where_Payments.Scan Is Nothing, New Byte() {}, where_Payments.Scan)), "-", "") & "'"): z_sep = " and "
        if not where_Payments.WhereClause Is Nothing then 
            z_sql = z_sql & z_sep & where_Payments.WhereClause
        End If 
        Dim cmd As New OleDBCommand(z_sql, cnx)
        Try
            cmd.ExecuteNonQuery()
            cnx.Close()
        Catch
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
            Throw
        End Try
    End Sub

    Public Shared Sub InsertPayments(ByVal z_Payments as Payments)
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = ""
        z_sql = "insert into Payments("
        If z_Payments.IsDirty.Id then z_sql = z_sql & z_sep & "Id": z_sep = ", "
        If z_Payments.IsDirty.Paid then z_sql = z_sql & z_sep & "Paid": z_sep = ", "
        If z_Payments.IsDirty.Due then z_sql = z_sql & z_sep & "Due": z_sep = ", "
        If z_Payments.IsDirty.Amount then z_sql = z_sql & z_sep & "Amount": z_sep = ", "
        If z_Payments.IsDirty.Settled then z_sql = z_sql & z_sep & "Settled": z_sep = ", "
        If z_Payments.IsDirty.Memo then z_sql = z_sql & z_sep & "Memo": z_sep = ", "
        If z_Payments.IsDirty.Scan then z_sql = z_sql & z_sep & "Scan": z_sep = ", "
        z_sql = z_sql & ") select "
            z_sep = ""
        If z_Payments.IsDirty.Id then z_sql = z_sql & z_sep & "'" & Replace(z_Payments.Id, "'", "''") & "'": z_sep = ", "
        If z_Payments.IsDirty.Paid then z_sql = z_sql & z_sep & "'" & z_Payments.Paid.ToString("yyyy-MM-dd HH:mm:ss.FFFFFFF", System.Globalization.CultureInfo.InvariantCulture) & "'": z_sep = ", "
        If z_Payments.IsDirty.Due then z_sql = z_sql & z_sep & "'" & z_Payments.Due.ToString("yyyy-MM-dd", System.Globalization.CultureInfo.InvariantCulture) & "'": z_sep = ", "
        If z_Payments.IsDirty.Amount then z_sql = z_sql & z_sep & "'" & z_Payments.Amount.ToString(System.Globalization.CultureInfo.InvariantCulture) & "'": z_sep = ", "
        If z_Payments.IsDirty.Settled then z_sql = z_sql & z_sep & IIf(z_Payments.Settled, "1", "0"): z_sep = ", "
        If z_Payments.IsDirty.Memo then z_sql = z_sql & z_sep & IIf(z_Payments.Memo Is Nothing, "NULL", "'" & Replace(z_Payments.Memo, "'", "''") & "'"): z_sep = ", "
        If z_Payments.IsDirty.Scan then z_sql = z_sql & z_sep & IIf(z_Payments.Scan Is Nothing, "NULL", "X'" & Replace(BitConverter.ToString(IIf(z_Payments.Scan Is Nothing, New Byte() {}, z_Payments.Scan)), "-", "") & "'"): z_sep = ", "
        z_sql = z_sql & ""
        Dim cmd As New OleDBCommand(z_sql, cnx)
        Try
            cmd.ExecuteNonQuery()
            cnx.Close()
        Catch
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
            Throw
        End Try
    End Sub


End Class
End NameSpace
