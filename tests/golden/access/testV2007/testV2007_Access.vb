Imports System.Data.OleDB
Imports System.Configuration
    'Define in your Web Config testV2007_cnxstr as
    'ConnectionString = "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=C:\data\testV2007.accdb"

NameSpace Common.Data
Public Class DAL

    'General Connection Function
    Public Shared Function Get_Connection() As OleDB.OleDBConnection
        Dim My_Cnx As OleDB.OleDBConnection
        My_Cnx = New OleDB.OleDBConnection()
        My_Cnx.ConnectionString = ConfigurationSettings.AppSettings("testV2007_cnxstr")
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
    Public Shared Function GetTable1Reader(ByVal z_Table1 as Table1) As IDataReader
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select * from Table1"
        If z_Table1.IsDirty.A then z_sql = z_sql & z_sep & "A" & IIf(z_Table1.A Is Nothing, " IS NULL", "='" & Replace(z_Table1.A, "'", "''") & "'"): z_sep = " and "
        If z_Table1.IsDirty.B then z_sql = z_sql & z_sep & "B" & IIf(z_Table1.B Is Nothing, " IS NULL", "='" & Replace(z_Table1.B, "'", "''") & "'"): z_sep = " and "
        If z_Table1.IsDirty.C then z_sql = z_sql & z_sep & "C=" & z_Table1.C: z_sep = " and "
        If z_Table1.IsDirty.D then z_sql = z_sql & z_sep & "D=" & z_Table1.D: z_sep = " and "
        If z_Table1.IsDirty.E then z_sql = z_sql & z_sep & "E=" & z_Table1.E: z_sep = " and "
        If z_Table1.IsDirty.F then z_sql = z_sql & z_sep & "F=" & z_Table1.F.ToString(System.Globalization.CultureInfo.InvariantCulture): z_sep = " and "
        If z_Table1.IsDirty.G then z_sql = z_sql & z_sep & "G=#" & z_Table1.G.ToString("yyyy-MM-dd HH:mm:ss", System.Globalization.CultureInfo.InvariantCulture) & "#": z_sep = " and "
        If z_Table1.IsDirty.H then z_sql = z_sql & z_sep & "H=" & z_Table1.H.ToString(System.Globalization.CultureInfo.InvariantCulture): z_sep = " and "
        If z_Table1.IsDirty.I then z_sql = z_sql & z_sep & "I=" & IIf(z_Table1.I, "True", "False"): z_sep = " and "
        if not z_Table1.WhereClause Is Nothing then 
            z_sql = z_sql & z_sep & z_Table1.WhereClause
        End If 
        if Not z_Table1.OrderClause Is Nothing then  z_sql = z_sql & " order by " & z_Table1.OrderClause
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

    Public Shared Sub DelTable1(ByVal z_Table1 as Table1)
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "Delete from Table1"
        If z_Table1.IsDirty.A then z_sql = z_sql & z_sep & "A" & IIf(z_Table1.A Is Nothing, " IS NULL", "='" & Replace(z_Table1.A, "'", "''") & "'"): z_sep = " and "
        If z_Table1.IsDirty.B then z_sql = z_sql & z_sep & "B" & IIf(z_Table1.B Is Nothing, " IS NULL", "='" & Replace(z_Table1.B, "'", "''") & "'"): z_sep = " and "
        If z_Table1.IsDirty.C then z_sql = z_sql & z_sep & "C=" & z_Table1.C: z_sep = " and "
        If z_Table1.IsDirty.D then z_sql = z_sql & z_sep & "D=" & z_Table1.D: z_sep = " and "
        If z_Table1.IsDirty.E then z_sql = z_sql & z_sep & "E=" & z_Table1.E: z_sep = " and "
        If z_Table1.IsDirty.F then z_sql = z_sql & z_sep & "F=" & z_Table1.F.ToString(System.Globalization.CultureInfo.InvariantCulture): z_sep = " and "
        If z_Table1.IsDirty.G then z_sql = z_sql & z_sep & "G=#" & z_Table1.G.ToString("yyyy-MM-dd HH:mm:ss", System.Globalization.CultureInfo.InvariantCulture) & "#": z_sep = " and "
        If z_Table1.IsDirty.H then z_sql = z_sql & z_sep & "H=" & z_Table1.H.ToString(System.Globalization.CultureInfo.InvariantCulture): z_sep = " and "
        If z_Table1.IsDirty.I then z_sql = z_sql & z_sep & "I=" & IIf(z_Table1.I, "True", "False"): z_sep = " and "
        if not z_Table1.WhereClause Is Nothing then 
            z_sql = z_sql & z_sep & z_Table1.WhereClause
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

    Public Shared Sub UpdateTable1(ByVal update_Table1 as Table1, ByVal where_Table1 as Table1)
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = ""
        z_sql = "update Table1 set "
        If update_Table1.IsDirty.A then z_sql = z_sql & z_sep & "A=" & IIf(update_Table1.A Is Nothing, "NULL", "'" & Replace(update_Table1.A, "'", "''") & "'"): z_sep = ", "
        If update_Table1.IsDirty.B then z_sql = z_sql & z_sep & "B=" & IIf(update_Table1.B Is Nothing, "NULL", "'" & Replace(update_Table1.B, "'", "''") & "'"): z_sep = ", "
        If update_Table1.IsDirty.C then z_sql = z_sql & z_sep & "C=" & update_Table1.C: z_sep = ", "
        If update_Table1.IsDirty.D then z_sql = z_sql & z_sep & "D=" & update_Table1.D: z_sep = ", "
        If update_Table1.IsDirty.E then z_sql = z_sql & z_sep & "E=" & update_Table1.E: z_sep = ", "
        If update_Table1.IsDirty.F then z_sql = z_sql & z_sep & "F=" & update_Table1.F.ToString(System.Globalization.CultureInfo.InvariantCulture): z_sep = ", "
        If update_Table1.IsDirty.G then z_sql = z_sql & z_sep & "G=#" & update_Table1.G.ToString("yyyy-MM-dd HH:mm:ss", System.Globalization.CultureInfo.InvariantCulture) & "#": z_sep = ", "
        If update_Table1.IsDirty.H then z_sql = z_sql & z_sep & "H=" & update_Table1.H.ToString(System.Globalization.CultureInfo.InvariantCulture): z_sep = ", "
        If update_Table1.IsDirty.I then z_sql = z_sql & z_sep & "I=" & IIf(update_Table1.I, "True", "False"): z_sep = ", "
        z_sep = " where "
            If where_Table1.IsDirty.A then z_sql = z_sql & z_sep & "A" & IIf(where_Table1.A Is Nothing, " IS NULL", "='" & Replace(where_Table1.A, "'", "''") & "'"): z_sep = " and "
            If where_Table1.IsDirty.B then z_sql = z_sql & z_sep & "B" & IIf(where_Table1.B Is Nothing, " IS NULL", "='" & Replace(where_Table1.B, "'", "''") & "'"): z_sep = " and "
            If where_Table1.IsDirty.C then z_sql = z_sql & z_sep & "C=" & where_Table1.C: z_sep = " and "
            If where_Table1.IsDirty.D then z_sql = z_sql & z_sep & "D=" & where_Table1.D: z_sep = " and "
            If where_Table1.IsDirty.E then z_sql = z_sql & z_sep & "E=" & where_Table1.E: z_sep = " and "
            If where_Table1.IsDirty.F then z_sql = z_sql & z_sep & "F=" & where_Table1.F.ToString(System.Globalization.CultureInfo.InvariantCulture): z_sep = " and "
            If where_Table1.IsDirty.G then z_sql = z_sql & z_sep & "G=#" & where_Table1.G.ToString("yyyy-MM-dd HH:mm:ss", System.Globalization.CultureInfo.InvariantCulture) & "#": z_sep = " and "
            If where_Table1.IsDirty.H then z_sql = z_sql & z_sep & "H=" & where_Table1.H.ToString(System.Globalization.CultureInfo.InvariantCulture): z_sep = " and "
            If where_Table1.IsDirty.I then z_sql = z_sql & z_sep & "I=" & IIf(where_Table1.I, "True", "False"): z_sep = " and "
        if not where_Table1.WhereClause Is Nothing then 
            z_sql = z_sql & z_sep & where_Table1.WhereClause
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

    Public Shared Sub InsertTable1(ByVal z_Table1 as Table1)
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = ""
        z_sql = "insert into Table1("
        If z_Table1.IsDirty.A then z_sql = z_sql & z_sep & "A": z_sep = ", "
        If z_Table1.IsDirty.B then z_sql = z_sql & z_sep & "B": z_sep = ", "
        If z_Table1.IsDirty.C then z_sql = z_sql & z_sep & "C": z_sep = ", "
        If z_Table1.IsDirty.D then z_sql = z_sql & z_sep & "D": z_sep = ", "
        If z_Table1.IsDirty.E then z_sql = z_sql & z_sep & "E": z_sep = ", "
        If z_Table1.IsDirty.F then z_sql = z_sql & z_sep & "F": z_sep = ", "
        If z_Table1.IsDirty.G then z_sql = z_sql & z_sep & "G": z_sep = ", "
        If z_Table1.IsDirty.H then z_sql = z_sql & z_sep & "H": z_sep = ", "
        If z_Table1.IsDirty.I then z_sql = z_sql & z_sep & "I": z_sep = ", "
        z_sql = z_sql & ") select "
            z_sep = ""
        If z_Table1.IsDirty.A then z_sql = z_sql & z_sep & IIf(z_Table1.A Is Nothing, "NULL", "'" & Replace(z_Table1.A, "'", "''") & "'"): z_sep = ", "
        If z_Table1.IsDirty.B then z_sql = z_sql & z_sep & IIf(z_Table1.B Is Nothing, "NULL", "'" & Replace(z_Table1.B, "'", "''") & "'"): z_sep = ", "
        If z_Table1.IsDirty.C then z_sql = z_sql & z_sep & z_Table1.C: z_sep = ", "
        If z_Table1.IsDirty.D then z_sql = z_sql & z_sep & z_Table1.D: z_sep = ", "
        If z_Table1.IsDirty.E then z_sql = z_sql & z_sep & z_Table1.E: z_sep = ", "
        If z_Table1.IsDirty.F then z_sql = z_sql & z_sep & z_Table1.F.ToString(System.Globalization.CultureInfo.InvariantCulture): z_sep = ", "
        If z_Table1.IsDirty.G then z_sql = z_sql & z_sep & "#" & z_Table1.G.ToString("yyyy-MM-dd HH:mm:ss", System.Globalization.CultureInfo.InvariantCulture) & "#": z_sep = ", "
        If z_Table1.IsDirty.H then z_sql = z_sql & z_sep & z_Table1.H.ToString(System.Globalization.CultureInfo.InvariantCulture): z_sep = ", "
        If z_Table1.IsDirty.I then z_sql = z_sql & z_sep & IIf(z_Table1.I, "True", "False"): z_sep = ", "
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

    Public Shared Function GetTable2Reader(ByVal z_Table2 as Table2) As IDataReader
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select * from Table2"
        If z_Table2.IsDirty.column1 then z_sql = z_sql & z_sep & "column1" & IIf(z_Table2.column1 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column1, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column2 then z_sql = z_sql & z_sep & "column2" & IIf(z_Table2.column2 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column2, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column3 then z_sql = z_sql & z_sep & "column3" & IIf(z_Table2.column3 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column3, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column4 then z_sql = z_sql & z_sep & "column4" & IIf(z_Table2.column4 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column4, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column5 then z_sql = z_sql & z_sep & "column5" & IIf(z_Table2.column5 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column5, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column6 then z_sql = z_sql & z_sep & "column6" & IIf(z_Table2.column6 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column6, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column7 then z_sql = z_sql & z_sep & "column7" & IIf(z_Table2.column7 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column7, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column8 then z_sql = z_sql & z_sep & "column8" & IIf(z_Table2.column8 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column8, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column9 then z_sql = z_sql & z_sep & "column9" & IIf(z_Table2.column9 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column9, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column10 then z_sql = z_sql & z_sep & "column10" & IIf(z_Table2.column10 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column10, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column11 then z_sql = z_sql & z_sep & "column11" & IIf(z_Table2.column11 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column11, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column12 then z_sql = z_sql & z_sep & "column12" & IIf(z_Table2.column12 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column12, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column13 then z_sql = z_sql & z_sep & "column13" & IIf(z_Table2.column13 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column13, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column14 then z_sql = z_sql & z_sep & "column14" & IIf(z_Table2.column14 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column14, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column15 then z_sql = z_sql & z_sep & "column15" & IIf(z_Table2.column15 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column15, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column16 then z_sql = z_sql & z_sep & "column16" & IIf(z_Table2.column16 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column16, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column17 then z_sql = z_sql & z_sep & "column17" & IIf(z_Table2.column17 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column17, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column18 then z_sql = z_sql & z_sep & "column18" & IIf(z_Table2.column18 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column18, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column19 then z_sql = z_sql & z_sep & "column19" & IIf(z_Table2.column19 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column19, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column20 then z_sql = z_sql & z_sep & "column20" & IIf(z_Table2.column20 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column20, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column21 then z_sql = z_sql & z_sep & "column21" & IIf(z_Table2.column21 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column21, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column22 then z_sql = z_sql & z_sep & "column22" & IIf(z_Table2.column22 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column22, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column23 then z_sql = z_sql & z_sep & "column23" & IIf(z_Table2.column23 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column23, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column24 then z_sql = z_sql & z_sep & "column24" & IIf(z_Table2.column24 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column24, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column25 then z_sql = z_sql & z_sep & "column25" & IIf(z_Table2.column25 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column25, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column26 then z_sql = z_sql & z_sep & "column26" & IIf(z_Table2.column26 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column26, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column27 then z_sql = z_sql & z_sep & "column27" & IIf(z_Table2.column27 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column27, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column28 then z_sql = z_sql & z_sep & "column28" & IIf(z_Table2.column28 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column28, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column29 then z_sql = z_sql & z_sep & "column29" & IIf(z_Table2.column29 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column29, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column30 then z_sql = z_sql & z_sep & "column30" & IIf(z_Table2.column30 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column30, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column31 then z_sql = z_sql & z_sep & "column31" & IIf(z_Table2.column31 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column31, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column32 then z_sql = z_sql & z_sep & "column32" & IIf(z_Table2.column32 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column32, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column33 then z_sql = z_sql & z_sep & "column33" & IIf(z_Table2.column33 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column33, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column34 then z_sql = z_sql & z_sep & "column34" & IIf(z_Table2.column34 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column34, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column35 then z_sql = z_sql & z_sep & "column35" & IIf(z_Table2.column35 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column35, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column36 then z_sql = z_sql & z_sep & "column36" & IIf(z_Table2.column36 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column36, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column37 then z_sql = z_sql & z_sep & "column37" & IIf(z_Table2.column37 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column37, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column38 then z_sql = z_sql & z_sep & "column38" & IIf(z_Table2.column38 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column38, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column39 then z_sql = z_sql & z_sep & "column39" & IIf(z_Table2.column39 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column39, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column40 then z_sql = z_sql & z_sep & "column40" & IIf(z_Table2.column40 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column40, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column41 then z_sql = z_sql & z_sep & "column41" & IIf(z_Table2.column41 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column41, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column42 then z_sql = z_sql & z_sep & "column42" & IIf(z_Table2.column42 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column42, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column43 then z_sql = z_sql & z_sep & "column43" & IIf(z_Table2.column43 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column43, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column44 then z_sql = z_sql & z_sep & "column44" & IIf(z_Table2.column44 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column44, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column45 then z_sql = z_sql & z_sep & "column45" & IIf(z_Table2.column45 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column45, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column46 then z_sql = z_sql & z_sep & "column46" & IIf(z_Table2.column46 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column46, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column47 then z_sql = z_sql & z_sep & "column47" & IIf(z_Table2.column47 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column47, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column48 then z_sql = z_sql & z_sep & "column48" & IIf(z_Table2.column48 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column48, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column49 then z_sql = z_sql & z_sep & "column49" & IIf(z_Table2.column49 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column49, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column50 then z_sql = z_sql & z_sep & "column50" & IIf(z_Table2.column50 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column50, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column51 then z_sql = z_sql & z_sep & "column51" & IIf(z_Table2.column51 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column51, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column52 then z_sql = z_sql & z_sep & "column52" & IIf(z_Table2.column52 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column52, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column53 then z_sql = z_sql & z_sep & "column53" & IIf(z_Table2.column53 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column53, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column54 then z_sql = z_sql & z_sep & "column54" & IIf(z_Table2.column54 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column54, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column55 then z_sql = z_sql & z_sep & "column55" & IIf(z_Table2.column55 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column55, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column56 then z_sql = z_sql & z_sep & "column56" & IIf(z_Table2.column56 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column56, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column57 then z_sql = z_sql & z_sep & "column57" & IIf(z_Table2.column57 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column57, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column58 then z_sql = z_sql & z_sep & "column58" & IIf(z_Table2.column58 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column58, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column59 then z_sql = z_sql & z_sep & "column59" & IIf(z_Table2.column59 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column59, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column60 then z_sql = z_sql & z_sep & "column60" & IIf(z_Table2.column60 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column60, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column61 then z_sql = z_sql & z_sep & "column61" & IIf(z_Table2.column61 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column61, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column62 then z_sql = z_sql & z_sep & "column62" & IIf(z_Table2.column62 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column62, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column63 then z_sql = z_sql & z_sep & "column63" & IIf(z_Table2.column63 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column63, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column64 then z_sql = z_sql & z_sep & "column64" & IIf(z_Table2.column64 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column64, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column65 then z_sql = z_sql & z_sep & "column65" & IIf(z_Table2.column65 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column65, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column66 then z_sql = z_sql & z_sep & "column66" & IIf(z_Table2.column66 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column66, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column67 then z_sql = z_sql & z_sep & "column67" & IIf(z_Table2.column67 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column67, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column68 then z_sql = z_sql & z_sep & "column68" & IIf(z_Table2.column68 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column68, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column69 then z_sql = z_sql & z_sep & "column69" & IIf(z_Table2.column69 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column69, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column70 then z_sql = z_sql & z_sep & "column70" & IIf(z_Table2.column70 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column70, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column71 then z_sql = z_sql & z_sep & "column71" & IIf(z_Table2.column71 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column71, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column72 then z_sql = z_sql & z_sep & "column72" & IIf(z_Table2.column72 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column72, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column73 then z_sql = z_sql & z_sep & "column73" & IIf(z_Table2.column73 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column73, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column74 then z_sql = z_sql & z_sep & "column74" & IIf(z_Table2.column74 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column74, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column75 then z_sql = z_sql & z_sep & "column75" & IIf(z_Table2.column75 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column75, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column76 then z_sql = z_sql & z_sep & "column76" & IIf(z_Table2.column76 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column76, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column77 then z_sql = z_sql & z_sep & "column77" & IIf(z_Table2.column77 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column77, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column78 then z_sql = z_sql & z_sep & "column78" & IIf(z_Table2.column78 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column78, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column79 then z_sql = z_sql & z_sep & "column79" & IIf(z_Table2.column79 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column79, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column80 then z_sql = z_sql & z_sep & "column80" & IIf(z_Table2.column80 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column80, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column81 then z_sql = z_sql & z_sep & "column81" & IIf(z_Table2.column81 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column81, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column82 then z_sql = z_sql & z_sep & "column82" & IIf(z_Table2.column82 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column82, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column83 then z_sql = z_sql & z_sep & "column83" & IIf(z_Table2.column83 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column83, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column84 then z_sql = z_sql & z_sep & "column84" & IIf(z_Table2.column84 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column84, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column85 then z_sql = z_sql & z_sep & "column85" & IIf(z_Table2.column85 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column85, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column86 then z_sql = z_sql & z_sep & "column86" & IIf(z_Table2.column86 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column86, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column87 then z_sql = z_sql & z_sep & "column87" & IIf(z_Table2.column87 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column87, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column88 then z_sql = z_sql & z_sep & "column88" & IIf(z_Table2.column88 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column88, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column89 then z_sql = z_sql & z_sep & "column89" & IIf(z_Table2.column89 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column89, "'", "''") & "'"): z_sep = " and "
        if not z_Table2.WhereClause Is Nothing then 
            z_sql = z_sql & z_sep & z_Table2.WhereClause
        End If 
        if Not z_Table2.OrderClause Is Nothing then  z_sql = z_sql & " order by " & z_Table2.OrderClause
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

    Public Shared Sub DelTable2(ByVal z_Table2 as Table2)
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "Delete from Table2"
        If z_Table2.IsDirty.column1 then z_sql = z_sql & z_sep & "column1" & IIf(z_Table2.column1 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column1, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column2 then z_sql = z_sql & z_sep & "column2" & IIf(z_Table2.column2 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column2, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column3 then z_sql = z_sql & z_sep & "column3" & IIf(z_Table2.column3 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column3, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column4 then z_sql = z_sql & z_sep & "column4" & IIf(z_Table2.column4 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column4, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column5 then z_sql = z_sql & z_sep & "column5" & IIf(z_Table2.column5 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column5, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column6 then z_sql = z_sql & z_sep & "column6" & IIf(z_Table2.column6 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column6, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column7 then z_sql = z_sql & z_sep & "column7" & IIf(z_Table2.column7 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column7, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column8 then z_sql = z_sql & z_sep & "column8" & IIf(z_Table2.column8 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column8, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column9 then z_sql = z_sql & z_sep & "column9" & IIf(z_Table2.column9 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column9, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column10 then z_sql = z_sql & z_sep & "column10" & IIf(z_Table2.column10 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column10, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column11 then z_sql = z_sql & z_sep & "column11" & IIf(z_Table2.column11 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column11, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column12 then z_sql = z_sql & z_sep & "column12" & IIf(z_Table2.column12 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column12, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column13 then z_sql = z_sql & z_sep & "column13" & IIf(z_Table2.column13 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column13, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column14 then z_sql = z_sql & z_sep & "column14" & IIf(z_Table2.column14 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column14, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column15 then z_sql = z_sql & z_sep & "column15" & IIf(z_Table2.column15 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column15, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column16 then z_sql = z_sql & z_sep & "column16" & IIf(z_Table2.column16 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column16, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column17 then z_sql = z_sql & z_sep & "column17" & IIf(z_Table2.column17 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column17, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column18 then z_sql = z_sql & z_sep & "column18" & IIf(z_Table2.column18 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column18, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column19 then z_sql = z_sql & z_sep & "column19" & IIf(z_Table2.column19 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column19, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column20 then z_sql = z_sql & z_sep & "column20" & IIf(z_Table2.column20 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column20, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column21 then z_sql = z_sql & z_sep & "column21" & IIf(z_Table2.column21 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column21, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column22 then z_sql = z_sql & z_sep & "column22" & IIf(z_Table2.column22 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column22, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column23 then z_sql = z_sql & z_sep & "column23" & IIf(z_Table2.column23 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column23, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column24 then z_sql = z_sql & z_sep & "column24" & IIf(z_Table2.column24 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column24, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column25 then z_sql = z_sql & z_sep & "column25" & IIf(z_Table2.column25 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column25, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column26 then z_sql = z_sql & z_sep & "column26" & IIf(z_Table2.column26 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column26, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column27 then z_sql = z_sql & z_sep & "column27" & IIf(z_Table2.column27 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column27, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column28 then z_sql = z_sql & z_sep & "column28" & IIf(z_Table2.column28 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column28, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column29 then z_sql = z_sql & z_sep & "column29" & IIf(z_Table2.column29 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column29, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column30 then z_sql = z_sql & z_sep & "column30" & IIf(z_Table2.column30 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column30, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column31 then z_sql = z_sql & z_sep & "column31" & IIf(z_Table2.column31 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column31, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column32 then z_sql = z_sql & z_sep & "column32" & IIf(z_Table2.column32 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column32, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column33 then z_sql = z_sql & z_sep & "column33" & IIf(z_Table2.column33 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column33, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column34 then z_sql = z_sql & z_sep & "column34" & IIf(z_Table2.column34 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column34, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column35 then z_sql = z_sql & z_sep & "column35" & IIf(z_Table2.column35 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column35, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column36 then z_sql = z_sql & z_sep & "column36" & IIf(z_Table2.column36 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column36, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column37 then z_sql = z_sql & z_sep & "column37" & IIf(z_Table2.column37 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column37, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column38 then z_sql = z_sql & z_sep & "column38" & IIf(z_Table2.column38 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column38, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column39 then z_sql = z_sql & z_sep & "column39" & IIf(z_Table2.column39 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column39, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column40 then z_sql = z_sql & z_sep & "column40" & IIf(z_Table2.column40 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column40, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column41 then z_sql = z_sql & z_sep & "column41" & IIf(z_Table2.column41 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column41, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column42 then z_sql = z_sql & z_sep & "column42" & IIf(z_Table2.column42 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column42, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column43 then z_sql = z_sql & z_sep & "column43" & IIf(z_Table2.column43 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column43, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column44 then z_sql = z_sql & z_sep & "column44" & IIf(z_Table2.column44 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column44, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column45 then z_sql = z_sql & z_sep & "column45" & IIf(z_Table2.column45 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column45, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column46 then z_sql = z_sql & z_sep & "column46" & IIf(z_Table2.column46 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column46, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column47 then z_sql = z_sql & z_sep & "column47" & IIf(z_Table2.column47 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column47, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column48 then z_sql = z_sql & z_sep & "column48" & IIf(z_Table2.column48 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column48, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column49 then z_sql = z_sql & z_sep & "column49" & IIf(z_Table2.column49 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column49, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column50 then z_sql = z_sql & z_sep & "column50" & IIf(z_Table2.column50 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column50, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column51 then z_sql = z_sql & z_sep & "column51" & IIf(z_Table2.column51 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column51, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column52 then z_sql = z_sql & z_sep & "column52" & IIf(z_Table2.column52 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column52, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column53 then z_sql = z_sql & z_sep & "column53" & IIf(z_Table2.column53 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column53, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column54 then z_sql = z_sql & z_sep & "column54" & IIf(z_Table2.column54 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column54, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column55 then z_sql = z_sql & z_sep & "column55" & IIf(z_Table2.column55 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column55, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column56 then z_sql = z_sql & z_sep & "column56" & IIf(z_Table2.column56 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column56, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column57 then z_sql = z_sql & z_sep & "column57" & IIf(z_Table2.column57 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column57, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column58 then z_sql = z_sql & z_sep & "column58" & IIf(z_Table2.column58 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column58, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column59 then z_sql = z_sql & z_sep & "column59" & IIf(z_Table2.column59 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column59, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column60 then z_sql = z_sql & z_sep & "column60" & IIf(z_Table2.column60 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column60, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column61 then z_sql = z_sql & z_sep & "column61" & IIf(z_Table2.column61 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column61, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column62 then z_sql = z_sql & z_sep & "column62" & IIf(z_Table2.column62 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column62, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column63 then z_sql = z_sql & z_sep & "column63" & IIf(z_Table2.column63 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column63, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column64 then z_sql = z_sql & z_sep & "column64" & IIf(z_Table2.column64 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column64, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column65 then z_sql = z_sql & z_sep & "column65" & IIf(z_Table2.column65 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column65, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column66 then z_sql = z_sql & z_sep & "column66" & IIf(z_Table2.column66 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column66, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column67 then z_sql = z_sql & z_sep & "column67" & IIf(z_Table2.column67 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column67, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column68 then z_sql = z_sql & z_sep & "column68" & IIf(z_Table2.column68 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column68, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column69 then z_sql = z_sql & z_sep & "column69" & IIf(z_Table2.column69 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column69, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column70 then z_sql = z_sql & z_sep & "column70" & IIf(z_Table2.column70 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column70, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column71 then z_sql = z_sql & z_sep & "column71" & IIf(z_Table2.column71 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column71, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column72 then z_sql = z_sql & z_sep & "column72" & IIf(z_Table2.column72 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column72, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column73 then z_sql = z_sql & z_sep & "column73" & IIf(z_Table2.column73 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column73, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column74 then z_sql = z_sql & z_sep & "column74" & IIf(z_Table2.column74 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column74, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column75 then z_sql = z_sql & z_sep & "column75" & IIf(z_Table2.column75 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column75, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column76 then z_sql = z_sql & z_sep & "column76" & IIf(z_Table2.column76 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column76, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column77 then z_sql = z_sql & z_sep & "column77" & IIf(z_Table2.column77 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column77, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column78 then z_sql = z_sql & z_sep & "column78" & IIf(z_Table2.column78 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column78, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column79 then z_sql = z_sql & z_sep & "column79" & IIf(z_Table2.column79 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column79, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column80 then z_sql = z_sql & z_sep & "column80" & IIf(z_Table2.column80 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column80, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column81 then z_sql = z_sql & z_sep & "column81" & IIf(z_Table2.column81 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column81, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column82 then z_sql = z_sql & z_sep & "column82" & IIf(z_Table2.column82 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column82, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column83 then z_sql = z_sql & z_sep & "column83" & IIf(z_Table2.column83 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column83, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column84 then z_sql = z_sql & z_sep & "column84" & IIf(z_Table2.column84 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column84, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column85 then z_sql = z_sql & z_sep & "column85" & IIf(z_Table2.column85 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column85, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column86 then z_sql = z_sql & z_sep & "column86" & IIf(z_Table2.column86 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column86, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column87 then z_sql = z_sql & z_sep & "column87" & IIf(z_Table2.column87 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column87, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column88 then z_sql = z_sql & z_sep & "column88" & IIf(z_Table2.column88 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column88, "'", "''") & "'"): z_sep = " and "
        If z_Table2.IsDirty.column89 then z_sql = z_sql & z_sep & "column89" & IIf(z_Table2.column89 Is Nothing, " IS NULL", "='" & Replace(z_Table2.column89, "'", "''") & "'"): z_sep = " and "
        if not z_Table2.WhereClause Is Nothing then 
            z_sql = z_sql & z_sep & z_Table2.WhereClause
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

    Public Shared Sub UpdateTable2(ByVal update_Table2 as Table2, ByVal where_Table2 as Table2)
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = ""
        z_sql = "update Table2 set "
        If update_Table2.IsDirty.column1 then z_sql = z_sql & z_sep & "column1=" & IIf(update_Table2.column1 Is Nothing, "NULL", "'" & Replace(update_Table2.column1, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column2 then z_sql = z_sql & z_sep & "column2=" & IIf(update_Table2.column2 Is Nothing, "NULL", "'" & Replace(update_Table2.column2, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column3 then z_sql = z_sql & z_sep & "column3=" & IIf(update_Table2.column3 Is Nothing, "NULL", "'" & Replace(update_Table2.column3, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column4 then z_sql = z_sql & z_sep & "column4=" & IIf(update_Table2.column4 Is Nothing, "NULL", "'" & Replace(update_Table2.column4, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column5 then z_sql = z_sql & z_sep & "column5=" & IIf(update_Table2.column5 Is Nothing, "NULL", "'" & Replace(update_Table2.column5, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column6 then z_sql = z_sql & z_sep & "column6=" & IIf(update_Table2.column6 Is Nothing, "NULL", "'" & Replace(update_Table2.column6, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column7 then z_sql = z_sql & z_sep & "column7=" & IIf(update_Table2.column7 Is Nothing, "NULL", "'" & Replace(update_Table2.column7, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column8 then z_sql = z_sql & z_sep & "column8=" & IIf(update_Table2.column8 Is Nothing, "NULL", "'" & Replace(update_Table2.column8, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column9 then z_sql = z_sql & z_sep & "column9=" & IIf(update_Table2.column9 Is Nothing, "NULL", "'" & Replace(update_Table2.column9, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column10 then z_sql = z_sql & z_sep & "column10=" & IIf(update_Table2.column10 Is Nothing, "NULL", "'" & Replace(update_Table2.column10, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column11 then z_sql = z_sql & z_sep & "column11=" & IIf(update_Table2.column11 Is Nothing, "NULL", "'" & Replace(update_Table2.column11, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column12 then z_sql = z_sql & z_sep & "column12=" & IIf(update_Table2.column12 Is Nothing, "NULL", "'" & Replace(update_Table2.column12, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column13 then z_sql = z_sql & z_sep & "column13=" & IIf(update_Table2.column13 Is Nothing, "NULL", "'" & Replace(update_Table2.column13, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column14 then z_sql = z_sql & z_sep & "column14=" & IIf(update_Table2.column14 Is Nothing, "NULL", "'" & Replace(update_Table2.column14, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column15 then z_sql = z_sql & z_sep & "column15=" & IIf(update_Table2.column15 Is Nothing, "NULL", "'" & Replace(update_Table2.column15, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column16 then z_sql = z_sql & z_sep & "column16=" & IIf(update_Table2.column16 Is Nothing, "NULL", "'" & Replace(update_Table2.column16, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column17 then z_sql = z_sql & z_sep & "column17=" & IIf(update_Table2.column17 Is Nothing, "NULL", "'" & Replace(update_Table2.column17, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column18 then z_sql = z_sql & z_sep & "column18=" & IIf(update_Table2.column18 Is Nothing, "NULL", "'" & Replace(update_Table2.column18, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column19 then z_sql = z_sql & z_sep & "column19=" & IIf(update_Table2.column19 Is Nothing, "NULL", "'" & Replace(update_Table2.column19, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column20 then z_sql = z_sql & z_sep & "column20=" & IIf(update_Table2.column20 Is Nothing, "NULL", "'" & Replace(update_Table2.column20, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column21 then z_sql = z_sql & z_sep & "column21=" & IIf(update_Table2.column21 Is Nothing, "NULL", "'" & Replace(update_Table2.column21, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column22 then z_sql = z_sql & z_sep & "column22=" & IIf(update_Table2.column22 Is Nothing, "NULL", "'" & Replace(update_Table2.column22, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column23 then z_sql = z_sql & z_sep & "column23=" & IIf(update_Table2.column23 Is Nothing, "NULL", "'" & Replace(update_Table2.column23, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column24 then z_sql = z_sql & z_sep & "column24=" & IIf(update_Table2.column24 Is Nothing, "NULL", "'" & Replace(update_Table2.column24, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column25 then z_sql = z_sql & z_sep & "column25=" & IIf(update_Table2.column25 Is Nothing, "NULL", "'" & Replace(update_Table2.column25, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column26 then z_sql = z_sql & z_sep & "column26=" & IIf(update_Table2.column26 Is Nothing, "NULL", "'" & Replace(update_Table2.column26, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column27 then z_sql = z_sql & z_sep & "column27=" & IIf(update_Table2.column27 Is Nothing, "NULL", "'" & Replace(update_Table2.column27, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column28 then z_sql = z_sql & z_sep & "column28=" & IIf(update_Table2.column28 Is Nothing, "NULL", "'" & Replace(update_Table2.column28, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column29 then z_sql = z_sql & z_sep & "column29=" & IIf(update_Table2.column29 Is Nothing, "NULL", "'" & Replace(update_Table2.column29, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column30 then z_sql = z_sql & z_sep & "column30=" & IIf(update_Table2.column30 Is Nothing, "NULL", "'" & Replace(update_Table2.column30, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column31 then z_sql = z_sql & z_sep & "column31=" & IIf(update_Table2.column31 Is Nothing, "NULL", "'" & Replace(update_Table2.column31, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column32 then z_sql = z_sql & z_sep & "column32=" & IIf(update_Table2.column32 Is Nothing, "NULL", "'" & Replace(update_Table2.column32, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column33 then z_sql = z_sql & z_sep & "column33=" & IIf(update_Table2.column33 Is Nothing, "NULL", "'" & Replace(update_Table2.column33, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column34 then z_sql = z_sql & z_sep & "column34=" & IIf(update_Table2.column34 Is Nothing, "NULL", "'" & Replace(update_Table2.column34, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column35 then z_sql = z_sql & z_sep & "column35=" & IIf(update_Table2.column35 Is Nothing, "NULL", "'" & Replace(update_Table2.column35, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column36 then z_sql = z_sql & z_sep & "column36=" & IIf(update_Table2.column36 Is Nothing, "NULL", "'" & Replace(update_Table2.column36, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column37 then z_sql = z_sql & z_sep & "column37=" & IIf(update_Table2.column37 Is Nothing, "NULL", "'" & Replace(update_Table2.column37, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column38 then z_sql = z_sql & z_sep & "column38=" & IIf(update_Table2.column38 Is Nothing, "NULL", "'" & Replace(update_Table2.column38, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column39 then z_sql = z_sql & z_sep & "column39=" & IIf(update_Table2.column39 Is Nothing, "NULL", "'" & Replace(update_Table2.column39, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column40 then z_sql = z_sql & z_sep & "column40=" & IIf(update_Table2.column40 Is Nothing, "NULL", "'" & Replace(update_Table2.column40, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column41 then z_sql = z_sql & z_sep & "column41=" & IIf(update_Table2.column41 Is Nothing, "NULL", "'" & Replace(update_Table2.column41, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column42 then z_sql = z_sql & z_sep & "column42=" & IIf(update_Table2.column42 Is Nothing, "NULL", "'" & Replace(update_Table2.column42, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column43 then z_sql = z_sql & z_sep & "column43=" & IIf(update_Table2.column43 Is Nothing, "NULL", "'" & Replace(update_Table2.column43, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column44 then z_sql = z_sql & z_sep & "column44=" & IIf(update_Table2.column44 Is Nothing, "NULL", "'" & Replace(update_Table2.column44, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column45 then z_sql = z_sql & z_sep & "column45=" & IIf(update_Table2.column45 Is Nothing, "NULL", "'" & Replace(update_Table2.column45, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column46 then z_sql = z_sql & z_sep & "column46=" & IIf(update_Table2.column46 Is Nothing, "NULL", "'" & Replace(update_Table2.column46, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column47 then z_sql = z_sql & z_sep & "column47=" & IIf(update_Table2.column47 Is Nothing, "NULL", "'" & Replace(update_Table2.column47, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column48 then z_sql = z_sql & z_sep & "column48=" & IIf(update_Table2.column48 Is Nothing, "NULL", "'" & Replace(update_Table2.column48, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column49 then z_sql = z_sql & z_sep & "column49=" & IIf(update_Table2.column49 Is Nothing, "NULL", "'" & Replace(update_Table2.column49, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column50 then z_sql = z_sql & z_sep & "column50=" & IIf(update_Table2.column50 Is Nothing, "NULL", "'" & Replace(update_Table2.column50, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column51 then z_sql = z_sql & z_sep & "column51=" & IIf(update_Table2.column51 Is Nothing, "NULL", "'" & Replace(update_Table2.column51, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column52 then z_sql = z_sql & z_sep & "column52=" & IIf(update_Table2.column52 Is Nothing, "NULL", "'" & Replace(update_Table2.column52, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column53 then z_sql = z_sql & z_sep & "column53=" & IIf(update_Table2.column53 Is Nothing, "NULL", "'" & Replace(update_Table2.column53, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column54 then z_sql = z_sql & z_sep & "column54=" & IIf(update_Table2.column54 Is Nothing, "NULL", "'" & Replace(update_Table2.column54, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column55 then z_sql = z_sql & z_sep & "column55=" & IIf(update_Table2.column55 Is Nothing, "NULL", "'" & Replace(update_Table2.column55, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column56 then z_sql = z_sql & z_sep & "column56=" & IIf(update_Table2.column56 Is Nothing, "NULL", "'" & Replace(update_Table2.column56, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column57 then z_sql = z_sql & z_sep & "column57=" & IIf(update_Table2.column57 Is Nothing, "NULL", "'" & Replace(update_Table2.column57, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column58 then z_sql = z_sql & z_sep & "column58=" & IIf(update_Table2.column58 Is Nothing, "NULL", "'" & Replace(update_Table2.column58, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column59 then z_sql = z_sql & z_sep & "column59=" & IIf(update_Table2.column59 Is Nothing, "NULL", "'" & Replace(update_Table2.column59, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column60 then z_sql = z_sql & z_sep & "column60=" & IIf(update_Table2.column60 Is Nothing, "NULL", "'" & Replace(update_Table2.column60, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column61 then z_sql = z_sql & z_sep & "column61=" & IIf(update_Table2.column61 Is Nothing, "NULL", "'" & Replace(update_Table2.column61, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column62 then z_sql = z_sql & z_sep & "column62=" & IIf(update_Table2.column62 Is Nothing, "NULL", "'" & Replace(update_Table2.column62, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column63 then z_sql = z_sql & z_sep & "column63=" & IIf(update_Table2.column63 Is Nothing, "NULL", "'" & Replace(update_Table2.column63, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column64 then z_sql = z_sql & z_sep & "column64=" & IIf(update_Table2.column64 Is Nothing, "NULL", "'" & Replace(update_Table2.column64, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column65 then z_sql = z_sql & z_sep & "column65=" & IIf(update_Table2.column65 Is Nothing, "NULL", "'" & Replace(update_Table2.column65, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column66 then z_sql = z_sql & z_sep & "column66=" & IIf(update_Table2.column66 Is Nothing, "NULL", "'" & Replace(update_Table2.column66, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column67 then z_sql = z_sql & z_sep & "column67=" & IIf(update_Table2.column67 Is Nothing, "NULL", "'" & Replace(update_Table2.column67, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column68 then z_sql = z_sql & z_sep & "column68=" & IIf(update_Table2.column68 Is Nothing, "NULL", "'" & Replace(update_Table2.column68, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column69 then z_sql = z_sql & z_sep & "column69=" & IIf(update_Table2.column69 Is Nothing, "NULL", "'" & Replace(update_Table2.column69, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column70 then z_sql = z_sql & z_sep & "column70=" & IIf(update_Table2.column70 Is Nothing, "NULL", "'" & Replace(update_Table2.column70, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column71 then z_sql = z_sql & z_sep & "column71=" & IIf(update_Table2.column71 Is Nothing, "NULL", "'" & Replace(update_Table2.column71, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column72 then z_sql = z_sql & z_sep & "column72=" & IIf(update_Table2.column72 Is Nothing, "NULL", "'" & Replace(update_Table2.column72, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column73 then z_sql = z_sql & z_sep & "column73=" & IIf(update_Table2.column73 Is Nothing, "NULL", "'" & Replace(update_Table2.column73, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column74 then z_sql = z_sql & z_sep & "column74=" & IIf(update_Table2.column74 Is Nothing, "NULL", "'" & Replace(update_Table2.column74, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column75 then z_sql = z_sql & z_sep & "column75=" & IIf(update_Table2.column75 Is Nothing, "NULL", "'" & Replace(update_Table2.column75, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column76 then z_sql = z_sql & z_sep & "column76=" & IIf(update_Table2.column76 Is Nothing, "NULL", "'" & Replace(update_Table2.column76, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column77 then z_sql = z_sql & z_sep & "column77=" & IIf(update_Table2.column77 Is Nothing, "NULL", "'" & Replace(update_Table2.column77, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column78 then z_sql = z_sql & z_sep & "column78=" & IIf(update_Table2.column78 Is Nothing, "NULL", "'" & Replace(update_Table2.column78, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column79 then z_sql = z_sql & z_sep & "column79=" & IIf(update_Table2.column79 Is Nothing, "NULL", "'" & Replace(update_Table2.column79, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column80 then z_sql = z_sql & z_sep & "column80=" & IIf(update_Table2.column80 Is Nothing, "NULL", "'" & Replace(update_Table2.column80, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column81 then z_sql = z_sql & z_sep & "column81=" & IIf(update_Table2.column81 Is Nothing, "NULL", "'" & Replace(update_Table2.column81, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column82 then z_sql = z_sql & z_sep & "column82=" & IIf(update_Table2.column82 Is Nothing, "NULL", "'" & Replace(update_Table2.column82, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column83 then z_sql = z_sql & z_sep & "column83=" & IIf(update_Table2.column83 Is Nothing, "NULL", "'" & Replace(update_Table2.column83, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column84 then z_sql = z_sql & z_sep & "column84=" & IIf(update_Table2.column84 Is Nothing, "NULL", "'" & Replace(update_Table2.column84, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column85 then z_sql = z_sql & z_sep & "column85=" & IIf(update_Table2.column85 Is Nothing, "NULL", "'" & Replace(update_Table2.column85, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column86 then z_sql = z_sql & z_sep & "column86=" & IIf(update_Table2.column86 Is Nothing, "NULL", "'" & Replace(update_Table2.column86, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column87 then z_sql = z_sql & z_sep & "column87=" & IIf(update_Table2.column87 Is Nothing, "NULL", "'" & Replace(update_Table2.column87, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column88 then z_sql = z_sql & z_sep & "column88=" & IIf(update_Table2.column88 Is Nothing, "NULL", "'" & Replace(update_Table2.column88, "'", "''") & "'"): z_sep = ", "
        If update_Table2.IsDirty.column89 then z_sql = z_sql & z_sep & "column89=" & IIf(update_Table2.column89 Is Nothing, "NULL", "'" & Replace(update_Table2.column89, "'", "''") & "'"): z_sep = ", "
        z_sep = " where "
            If where_Table2.IsDirty.column1 then z_sql = z_sql & z_sep & "column1" & IIf(where_Table2.column1 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column1, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column2 then z_sql = z_sql & z_sep & "column2" & IIf(where_Table2.column2 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column2, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column3 then z_sql = z_sql & z_sep & "column3" & IIf(where_Table2.column3 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column3, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column4 then z_sql = z_sql & z_sep & "column4" & IIf(where_Table2.column4 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column4, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column5 then z_sql = z_sql & z_sep & "column5" & IIf(where_Table2.column5 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column5, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column6 then z_sql = z_sql & z_sep & "column6" & IIf(where_Table2.column6 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column6, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column7 then z_sql = z_sql & z_sep & "column7" & IIf(where_Table2.column7 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column7, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column8 then z_sql = z_sql & z_sep & "column8" & IIf(where_Table2.column8 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column8, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column9 then z_sql = z_sql & z_sep & "column9" & IIf(where_Table2.column9 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column9, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column10 then z_sql = z_sql & z_sep & "column10" & IIf(where_Table2.column10 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column10, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column11 then z_sql = z_sql & z_sep & "column11" & IIf(where_Table2.column11 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column11, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column12 then z_sql = z_sql & z_sep & "column12" & IIf(where_Table2.column12 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column12, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column13 then z_sql = z_sql & z_sep & "column13" & IIf(where_Table2.column13 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column13, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column14 then z_sql = z_sql & z_sep & "column14" & IIf(where_Table2.column14 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column14, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column15 then z_sql = z_sql & z_sep & "column15" & IIf(where_Table2.column15 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column15, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column16 then z_sql = z_sql & z_sep & "column16" & IIf(where_Table2.column16 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column16, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column17 then z_sql = z_sql & z_sep & "column17" & IIf(where_Table2.column17 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column17, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column18 then z_sql = z_sql & z_sep & "column18" & IIf(where_Table2.column18 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column18, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column19 then z_sql = z_sql & z_sep & "column19" & IIf(where_Table2.column19 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column19, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column20 then z_sql = z_sql & z_sep & "column20" & IIf(where_Table2.column20 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column20, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column21 then z_sql = z_sql & z_sep & "column21" & IIf(where_Table2.column21 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column21, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column22 then z_sql = z_sql & z_sep & "column22" & IIf(where_Table2.column22 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column22, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column23 then z_sql = z_sql & z_sep & "column23" & IIf(where_Table2.column23 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column23, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column24 then z_sql = z_sql & z_sep & "column24" & IIf(where_Table2.column24 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column24, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column25 then z_sql = z_sql & z_sep & "column25" & IIf(where_Table2.column25 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column25, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column26 then z_sql = z_sql & z_sep & "column26" & IIf(where_Table2.column26 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column26, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column27 then z_sql = z_sql & z_sep & "column27" & IIf(where_Table2.column27 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column27, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column28 then z_sql = z_sql & z_sep & "column28" & IIf(where_Table2.column28 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column28, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column29 then z_sql = z_sql & z_sep & "column29" & IIf(where_Table2.column29 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column29, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column30 then z_sql = z_sql & z_sep & "column30" & IIf(where_Table2.column30 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column30, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column31 then z_sql = z_sql & z_sep & "column31" & IIf(where_Table2.column31 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column31, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column32 then z_sql = z_sql & z_sep & "column32" & IIf(where_Table2.column32 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column32, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column33 then z_sql = z_sql & z_sep & "column33" & IIf(where_Table2.column33 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column33, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column34 then z_sql = z_sql & z_sep & "column34" & IIf(where_Table2.column34 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column34, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column35 then z_sql = z_sql & z_sep & "column35" & IIf(where_Table2.column35 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column35, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column36 then z_sql = z_sql & z_sep & "column36" & IIf(where_Table2.column36 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column36, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column37 then z_sql = z_sql & z_sep & "column37" & IIf(where_Table2.column37 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column37, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column38 then z_sql = z_sql & z_sep & "column38" & IIf(where_Table2.column38 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column38, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column39 then z_sql = z_sql & z_sep & "column39" & IIf(where_Table2.column39 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column39, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column40 then z_sql = z_sql & z_sep & "column40" & IIf(where_Table2.column40 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column40, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column41 then z_sql = z_sql & z_sep & "column41" & IIf(where_Table2.column41 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column41, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column42 then z_sql = z_sql & z_sep & "column42" & IIf(where_Table2.column42 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column42, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column43 then z_sql = z_sql & z_sep & "column43" & IIf(where_Table2.column43 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column43, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column44 then z_sql = z_sql & z_sep & "column44" & IIf(where_Table2.column44 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column44, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column45 then z_sql = z_sql & z_sep & "column45" & IIf(where_Table2.column45 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column45, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column46 then z_sql = z_sql & z_sep & "column46" & IIf(where_Table2.column46 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column46, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column47 then z_sql = z_sql & z_sep & "column47" & IIf(where_Table2.column47 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column47, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column48 then z_sql = z_sql & z_sep & "column48" & IIf(where_Table2.column48 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column48, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column49 then z_sql = z_sql & z_sep & "column49" & IIf(where_Table2.column49 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column49, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column50 then z_sql = z_sql & z_sep & "column50" & IIf(where_Table2.column50 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column50, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column51 then z_sql = z_sql & z_sep & "column51" & IIf(where_Table2.column51 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column51, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column52 then z_sql = z_sql & z_sep & "column52" & IIf(where_Table2.column52 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column52, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column53 then z_sql = z_sql & z_sep & "column53" & IIf(where_Table2.column53 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column53, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column54 then z_sql = z_sql & z_sep & "column54" & IIf(where_Table2.column54 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column54, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column55 then z_sql = z_sql & z_sep & "column55" & IIf(where_Table2.column55 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column55, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column56 then z_sql = z_sql & z_sep & "column56" & IIf(where_Table2.column56 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column56, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column57 then z_sql = z_sql & z_sep & "column57" & IIf(where_Table2.column57 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column57, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column58 then z_sql = z_sql & z_sep & "column58" & IIf(where_Table2.column58 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column58, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column59 then z_sql = z_sql & z_sep & "column59" & IIf(where_Table2.column59 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column59, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column60 then z_sql = z_sql & z_sep & "column60" & IIf(where_Table2.column60 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column60, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column61 then z_sql = z_sql & z_sep & "column61" & IIf(where_Table2.column61 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column61, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column62 then z_sql = z_sql & z_sep & "column62" & IIf(where_Table2.column62 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column62, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column63 then z_sql = z_sql & z_sep & "column63" & IIf(where_Table2.column63 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column63, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column64 then z_sql = z_sql & z_sep & "column64" & IIf(where_Table2.column64 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column64, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column65 then z_sql = z_sql & z_sep & "column65" & IIf(where_Table2.column65 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column65, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column66 then z_sql = z_sql & z_sep & "column66" & IIf(where_Table2.column66 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column66, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column67 then z_sql = z_sql & z_sep & "column67" & IIf(where_Table2.column67 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column67, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column68 then z_sql = z_sql & z_sep & "column68" & IIf(where_Table2.column68 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column68, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column69 then z_sql = z_sql & z_sep & "column69" & IIf(where_Table2.column69 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column69, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column70 then z_sql = z_sql & z_sep & "column70" & IIf(where_Table2.column70 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column70, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column71 then z_sql = z_sql & z_sep & "column71" & IIf(where_Table2.column71 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column71, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column72 then z_sql = z_sql & z_sep & "column72" & IIf(where_Table2.column72 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column72, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column73 then z_sql = z_sql & z_sep & "column73" & IIf(where_Table2.column73 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column73, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column74 then z_sql = z_sql & z_sep & "column74" & IIf(where_Table2.column74 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column74, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column75 then z_sql = z_sql & z_sep & "column75" & IIf(where_Table2.column75 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column75, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column76 then z_sql = z_sql & z_sep & "column76" & IIf(where_Table2.column76 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column76, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column77 then z_sql = z_sql & z_sep & "column77" & IIf(where_Table2.column77 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column77, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column78 then z_sql = z_sql & z_sep & "column78" & IIf(where_Table2.column78 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column78, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column79 then z_sql = z_sql & z_sep & "column79" & IIf(where_Table2.column79 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column79, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column80 then z_sql = z_sql & z_sep & "column80" & IIf(where_Table2.column80 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column80, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column81 then z_sql = z_sql & z_sep & "column81" & IIf(where_Table2.column81 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column81, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column82 then z_sql = z_sql & z_sep & "column82" & IIf(where_Table2.column82 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column82, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column83 then z_sql = z_sql & z_sep & "column83" & IIf(where_Table2.column83 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column83, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column84 then z_sql = z_sql & z_sep & "column84" & IIf(where_Table2.column84 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column84, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column85 then z_sql = z_sql & z_sep & "column85" & IIf(where_Table2.column85 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column85, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column86 then z_sql = z_sql & z_sep & "column86" & IIf(where_Table2.column86 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column86, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column87 then z_sql = z_sql & z_sep & "column87" & IIf(where_Table2.column87 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column87, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column88 then z_sql = z_sql & z_sep & "column88" & IIf(where_Table2.column88 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column88, "'", "''") & "'"): z_sep = " and "
            If where_Table2.IsDirty.column89 then z_sql = z_sql & z_sep & "column89" & IIf(where_Table2.column89 Is Nothing, " IS NULL", "='" & Replace(where_Table2.column89, "'", "''") & "'"): z_sep = " and "
        if not where_Table2.WhereClause Is Nothing then 
            z_sql = z_sql & z_sep & where_Table2.WhereClause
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

    Public Shared Sub InsertTable2(ByVal z_Table2 as Table2)
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = ""
        z_sql = "insert into Table2("
        If z_Table2.IsDirty.column1 then z_sql = z_sql & z_sep & "column1": z_sep = ", "
        If z_Table2.IsDirty.column2 then z_sql = z_sql & z_sep & "column2": z_sep = ", "
        If z_Table2.IsDirty.column3 then z_sql = z_sql & z_sep & "column3": z_sep = ", "
        If z_Table2.IsDirty.column4 then z_sql = z_sql & z_sep & "column4": z_sep = ", "
        If z_Table2.IsDirty.column5 then z_sql = z_sql & z_sep & "column5": z_sep = ", "
        If z_Table2.IsDirty.column6 then z_sql = z_sql & z_sep & "column6": z_sep = ", "
        If z_Table2.IsDirty.column7 then z_sql = z_sql & z_sep & "column7": z_sep = ", "
        If z_Table2.IsDirty.column8 then z_sql = z_sql & z_sep & "column8": z_sep = ", "
        If z_Table2.IsDirty.column9 then z_sql = z_sql & z_sep & "column9": z_sep = ", "
        If z_Table2.IsDirty.column10 then z_sql = z_sql & z_sep & "column10": z_sep = ", "
        If z_Table2.IsDirty.column11 then z_sql = z_sql & z_sep & "column11": z_sep = ", "
        If z_Table2.IsDirty.column12 then z_sql = z_sql & z_sep & "column12": z_sep = ", "
        If z_Table2.IsDirty.column13 then z_sql = z_sql & z_sep & "column13": z_sep = ", "
        If z_Table2.IsDirty.column14 then z_sql = z_sql & z_sep & "column14": z_sep = ", "
        If z_Table2.IsDirty.column15 then z_sql = z_sql & z_sep & "column15": z_sep = ", "
        If z_Table2.IsDirty.column16 then z_sql = z_sql & z_sep & "column16": z_sep = ", "
        If z_Table2.IsDirty.column17 then z_sql = z_sql & z_sep & "column17": z_sep = ", "
        If z_Table2.IsDirty.column18 then z_sql = z_sql & z_sep & "column18": z_sep = ", "
        If z_Table2.IsDirty.column19 then z_sql = z_sql & z_sep & "column19": z_sep = ", "
        If z_Table2.IsDirty.column20 then z_sql = z_sql & z_sep & "column20": z_sep = ", "
        If z_Table2.IsDirty.column21 then z_sql = z_sql & z_sep & "column21": z_sep = ", "
        If z_Table2.IsDirty.column22 then z_sql = z_sql & z_sep & "column22": z_sep = ", "
        If z_Table2.IsDirty.column23 then z_sql = z_sql & z_sep & "column23": z_sep = ", "
        If z_Table2.IsDirty.column24 then z_sql = z_sql & z_sep & "column24": z_sep = ", "
        If z_Table2.IsDirty.column25 then z_sql = z_sql & z_sep & "column25": z_sep = ", "
        If z_Table2.IsDirty.column26 then z_sql = z_sql & z_sep & "column26": z_sep = ", "
        If z_Table2.IsDirty.column27 then z_sql = z_sql & z_sep & "column27": z_sep = ", "
        If z_Table2.IsDirty.column28 then z_sql = z_sql & z_sep & "column28": z_sep = ", "
        If z_Table2.IsDirty.column29 then z_sql = z_sql & z_sep & "column29": z_sep = ", "
        If z_Table2.IsDirty.column30 then z_sql = z_sql & z_sep & "column30": z_sep = ", "
        If z_Table2.IsDirty.column31 then z_sql = z_sql & z_sep & "column31": z_sep = ", "
        If z_Table2.IsDirty.column32 then z_sql = z_sql & z_sep & "column32": z_sep = ", "
        If z_Table2.IsDirty.column33 then z_sql = z_sql & z_sep & "column33": z_sep = ", "
        If z_Table2.IsDirty.column34 then z_sql = z_sql & z_sep & "column34": z_sep = ", "
        If z_Table2.IsDirty.column35 then z_sql = z_sql & z_sep & "column35": z_sep = ", "
        If z_Table2.IsDirty.column36 then z_sql = z_sql & z_sep & "column36": z_sep = ", "
        If z_Table2.IsDirty.column37 then z_sql = z_sql & z_sep & "column37": z_sep = ", "
        If z_Table2.IsDirty.column38 then z_sql = z_sql & z_sep & "column38": z_sep = ", "
        If z_Table2.IsDirty.column39 then z_sql = z_sql & z_sep & "column39": z_sep = ", "
        If z_Table2.IsDirty.column40 then z_sql = z_sql & z_sep & "column40": z_sep = ", "
        If z_Table2.IsDirty.column41 then z_sql = z_sql & z_sep & "column41": z_sep = ", "
        If z_Table2.IsDirty.column42 then z_sql = z_sql & z_sep & "column42": z_sep = ", "
        If z_Table2.IsDirty.column43 then z_sql = z_sql & z_sep & "column43": z_sep = ", "
        If z_Table2.IsDirty.column44 then z_sql = z_sql & z_sep & "column44": z_sep = ", "
        If z_Table2.IsDirty.column45 then z_sql = z_sql & z_sep & "column45": z_sep = ", "
        If z_Table2.IsDirty.column46 then z_sql = z_sql & z_sep & "column46": z_sep = ", "
        If z_Table2.IsDirty.column47 then z_sql = z_sql & z_sep & "column47": z_sep = ", "
        If z_Table2.IsDirty.column48 then z_sql = z_sql & z_sep & "column48": z_sep = ", "
        If z_Table2.IsDirty.column49 then z_sql = z_sql & z_sep & "column49": z_sep = ", "
        If z_Table2.IsDirty.column50 then z_sql = z_sql & z_sep & "column50": z_sep = ", "
        If z_Table2.IsDirty.column51 then z_sql = z_sql & z_sep & "column51": z_sep = ", "
        If z_Table2.IsDirty.column52 then z_sql = z_sql & z_sep & "column52": z_sep = ", "
        If z_Table2.IsDirty.column53 then z_sql = z_sql & z_sep & "column53": z_sep = ", "
        If z_Table2.IsDirty.column54 then z_sql = z_sql & z_sep & "column54": z_sep = ", "
        If z_Table2.IsDirty.column55 then z_sql = z_sql & z_sep & "column55": z_sep = ", "
        If z_Table2.IsDirty.column56 then z_sql = z_sql & z_sep & "column56": z_sep = ", "
        If z_Table2.IsDirty.column57 then z_sql = z_sql & z_sep & "column57": z_sep = ", "
        If z_Table2.IsDirty.column58 then z_sql = z_sql & z_sep & "column58": z_sep = ", "
        If z_Table2.IsDirty.column59 then z_sql = z_sql & z_sep & "column59": z_sep = ", "
        If z_Table2.IsDirty.column60 then z_sql = z_sql & z_sep & "column60": z_sep = ", "
        If z_Table2.IsDirty.column61 then z_sql = z_sql & z_sep & "column61": z_sep = ", "
        If z_Table2.IsDirty.column62 then z_sql = z_sql & z_sep & "column62": z_sep = ", "
        If z_Table2.IsDirty.column63 then z_sql = z_sql & z_sep & "column63": z_sep = ", "
        If z_Table2.IsDirty.column64 then z_sql = z_sql & z_sep & "column64": z_sep = ", "
        If z_Table2.IsDirty.column65 then z_sql = z_sql & z_sep & "column65": z_sep = ", "
        If z_Table2.IsDirty.column66 then z_sql = z_sql & z_sep & "column66": z_sep = ", "
        If z_Table2.IsDirty.column67 then z_sql = z_sql & z_sep & "column67": z_sep = ", "
        If z_Table2.IsDirty.column68 then z_sql = z_sql & z_sep & "column68": z_sep = ", "
        If z_Table2.IsDirty.column69 then z_sql = z_sql & z_sep & "column69": z_sep = ", "
        If z_Table2.IsDirty.column70 then z_sql = z_sql & z_sep & "column70": z_sep = ", "
        If z_Table2.IsDirty.column71 then z_sql = z_sql & z_sep & "column71": z_sep = ", "
        If z_Table2.IsDirty.column72 then z_sql = z_sql & z_sep & "column72": z_sep = ", "
        If z_Table2.IsDirty.column73 then z_sql = z_sql & z_sep & "column73": z_sep = ", "
        If z_Table2.IsDirty.column74 then z_sql = z_sql & z_sep & "column74": z_sep = ", "
        If z_Table2.IsDirty.column75 then z_sql = z_sql & z_sep & "column75": z_sep = ", "
        If z_Table2.IsDirty.column76 then z_sql = z_sql & z_sep & "column76": z_sep = ", "
        If z_Table2.IsDirty.column77 then z_sql = z_sql & z_sep & "column77": z_sep = ", "
        If z_Table2.IsDirty.column78 then z_sql = z_sql & z_sep & "column78": z_sep = ", "
        If z_Table2.IsDirty.column79 then z_sql = z_sql & z_sep & "column79": z_sep = ", "
        If z_Table2.IsDirty.column80 then z_sql = z_sql & z_sep & "column80": z_sep = ", "
        If z_Table2.IsDirty.column81 then z_sql = z_sql & z_sep & "column81": z_sep = ", "
        If z_Table2.IsDirty.column82 then z_sql = z_sql & z_sep & "column82": z_sep = ", "
        If z_Table2.IsDirty.column83 then z_sql = z_sql & z_sep & "column83": z_sep = ", "
        If z_Table2.IsDirty.column84 then z_sql = z_sql & z_sep & "column84": z_sep = ", "
        If z_Table2.IsDirty.column85 then z_sql = z_sql & z_sep & "column85": z_sep = ", "
        If z_Table2.IsDirty.column86 then z_sql = z_sql & z_sep & "column86": z_sep = ", "
        If z_Table2.IsDirty.column87 then z_sql = z_sql & z_sep & "column87": z_sep = ", "
        If z_Table2.IsDirty.column88 then z_sql = z_sql & z_sep & "column88": z_sep = ", "
        If z_Table2.IsDirty.column89 then z_sql = z_sql & z_sep & "column89": z_sep = ", "
        z_sql = z_sql & ") select "
            z_sep = ""
        If z_Table2.IsDirty.column1 then z_sql = z_sql & z_sep & IIf(z_Table2.column1 Is Nothing, "NULL", "'" & Replace(z_Table2.column1, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column2 then z_sql = z_sql & z_sep & IIf(z_Table2.column2 Is Nothing, "NULL", "'" & Replace(z_Table2.column2, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column3 then z_sql = z_sql & z_sep & IIf(z_Table2.column3 Is Nothing, "NULL", "'" & Replace(z_Table2.column3, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column4 then z_sql = z_sql & z_sep & IIf(z_Table2.column4 Is Nothing, "NULL", "'" & Replace(z_Table2.column4, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column5 then z_sql = z_sql & z_sep & IIf(z_Table2.column5 Is Nothing, "NULL", "'" & Replace(z_Table2.column5, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column6 then z_sql = z_sql & z_sep & IIf(z_Table2.column6 Is Nothing, "NULL", "'" & Replace(z_Table2.column6, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column7 then z_sql = z_sql & z_sep & IIf(z_Table2.column7 Is Nothing, "NULL", "'" & Replace(z_Table2.column7, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column8 then z_sql = z_sql & z_sep & IIf(z_Table2.column8 Is Nothing, "NULL", "'" & Replace(z_Table2.column8, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column9 then z_sql = z_sql & z_sep & IIf(z_Table2.column9 Is Nothing, "NULL", "'" & Replace(z_Table2.column9, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column10 then z_sql = z_sql & z_sep & IIf(z_Table2.column10 Is Nothing, "NULL", "'" & Replace(z_Table2.column10, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column11 then z_sql = z_sql & z_sep & IIf(z_Table2.column11 Is Nothing, "NULL", "'" & Replace(z_Table2.column11, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column12 then z_sql = z_sql & z_sep & IIf(z_Table2.column12 Is Nothing, "NULL", "'" & Replace(z_Table2.column12, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column13 then z_sql = z_sql & z_sep & IIf(z_Table2.column13 Is Nothing, "NULL", "'" & Replace(z_Table2.column13, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column14 then z_sql = z_sql & z_sep & IIf(z_Table2.column14 Is Nothing, "NULL", "'" & Replace(z_Table2.column14, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column15 then z_sql = z_sql & z_sep & IIf(z_Table2.column15 Is Nothing, "NULL", "'" & Replace(z_Table2.column15, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column16 then z_sql = z_sql & z_sep & IIf(z_Table2.column16 Is Nothing, "NULL", "'" & Replace(z_Table2.column16, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column17 then z_sql = z_sql & z_sep & IIf(z_Table2.column17 Is Nothing, "NULL", "'" & Replace(z_Table2.column17, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column18 then z_sql = z_sql & z_sep & IIf(z_Table2.column18 Is Nothing, "NULL", "'" & Replace(z_Table2.column18, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column19 then z_sql = z_sql & z_sep & IIf(z_Table2.column19 Is Nothing, "NULL", "'" & Replace(z_Table2.column19, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column20 then z_sql = z_sql & z_sep & IIf(z_Table2.column20 Is Nothing, "NULL", "'" & Replace(z_Table2.column20, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column21 then z_sql = z_sql & z_sep & IIf(z_Table2.column21 Is Nothing, "NULL", "'" & Replace(z_Table2.column21, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column22 then z_sql = z_sql & z_sep & IIf(z_Table2.column22 Is Nothing, "NULL", "'" & Replace(z_Table2.column22, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column23 then z_sql = z_sql & z_sep & IIf(z_Table2.column23 Is Nothing, "NULL", "'" & Replace(z_Table2.column23, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column24 then z_sql = z_sql & z_sep & IIf(z_Table2.column24 Is Nothing, "NULL", "'" & Replace(z_Table2.column24, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column25 then z_sql = z_sql & z_sep & IIf(z_Table2.column25 Is Nothing, "NULL", "'" & Replace(z_Table2.column25, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column26 then z_sql = z_sql & z_sep & IIf(z_Table2.column26 Is Nothing, "NULL", "'" & Replace(z_Table2.column26, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column27 then z_sql = z_sql & z_sep & IIf(z_Table2.column27 Is Nothing, "NULL", "'" & Replace(z_Table2.column27, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column28 then z_sql = z_sql & z_sep & IIf(z_Table2.column28 Is Nothing, "NULL", "'" & Replace(z_Table2.column28, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column29 then z_sql = z_sql & z_sep & IIf(z_Table2.column29 Is Nothing, "NULL", "'" & Replace(z_Table2.column29, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column30 then z_sql = z_sql & z_sep & IIf(z_Table2.column30 Is Nothing, "NULL", "'" & Replace(z_Table2.column30, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column31 then z_sql = z_sql & z_sep & IIf(z_Table2.column31 Is Nothing, "NULL", "'" & Replace(z_Table2.column31, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column32 then z_sql = z_sql & z_sep & IIf(z_Table2.column32 Is Nothing, "NULL", "'" & Replace(z_Table2.column32, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column33 then z_sql = z_sql & z_sep & IIf(z_Table2.column33 Is Nothing, "NULL", "'" & Replace(z_Table2.column33, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column34 then z_sql = z_sql & z_sep & IIf(z_Table2.column34 Is Nothing, "NULL", "'" & Replace(z_Table2.column34, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column35 then z_sql = z_sql & z_sep & IIf(z_Table2.column35 Is Nothing, "NULL", "'" & Replace(z_Table2.column35, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column36 then z_sql = z_sql & z_sep & IIf(z_Table2.column36 Is Nothing, "NULL", "'" & Replace(z_Table2.column36, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column37 then z_sql = z_sql & z_sep & IIf(z_Table2.column37 Is Nothing, "NULL", "'" & Replace(z_Table2.column37, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column38 then z_sql = z_sql & z_sep & IIf(z_Table2.column38 Is Nothing, "NULL", "'" & Replace(z_Table2.column38, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column39 then z_sql = z_sql & z_sep & IIf(z_Table2.column39 Is Nothing, "NULL", "'" & Replace(z_Table2.column39, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column40 then z_sql = z_sql & z_sep & IIf(z_Table2.column40 Is Nothing, "NULL", "'" & Replace(z_Table2.column40, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column41 then z_sql = z_sql & z_sep & IIf(z_Table2.column41 Is Nothing, "NULL", "'" & Replace(z_Table2.column41, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column42 then z_sql = z_sql & z_sep & IIf(z_Table2.column42 Is Nothing, "NULL", "'" & Replace(z_Table2.column42, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column43 then z_sql = z_sql & z_sep & IIf(z_Table2.column43 Is Nothing, "NULL", "'" & Replace(z_Table2.column43, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column44 then z_sql = z_sql & z_sep & IIf(z_Table2.column44 Is Nothing, "NULL", "'" & Replace(z_Table2.column44, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column45 then z_sql = z_sql & z_sep & IIf(z_Table2.column45 Is Nothing, "NULL", "'" & Replace(z_Table2.column45, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column46 then z_sql = z_sql & z_sep & IIf(z_Table2.column46 Is Nothing, "NULL", "'" & Replace(z_Table2.column46, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column47 then z_sql = z_sql & z_sep & IIf(z_Table2.column47 Is Nothing, "NULL", "'" & Replace(z_Table2.column47, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column48 then z_sql = z_sql & z_sep & IIf(z_Table2.column48 Is Nothing, "NULL", "'" & Replace(z_Table2.column48, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column49 then z_sql = z_sql & z_sep & IIf(z_Table2.column49 Is Nothing, "NULL", "'" & Replace(z_Table2.column49, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column50 then z_sql = z_sql & z_sep & IIf(z_Table2.column50 Is Nothing, "NULL", "'" & Replace(z_Table2.column50, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column51 then z_sql = z_sql & z_sep & IIf(z_Table2.column51 Is Nothing, "NULL", "'" & Replace(z_Table2.column51, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column52 then z_sql = z_sql & z_sep & IIf(z_Table2.column52 Is Nothing, "NULL", "'" & Replace(z_Table2.column52, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column53 then z_sql = z_sql & z_sep & IIf(z_Table2.column53 Is Nothing, "NULL", "'" & Replace(z_Table2.column53, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column54 then z_sql = z_sql & z_sep & IIf(z_Table2.column54 Is Nothing, "NULL", "'" & Replace(z_Table2.column54, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column55 then z_sql = z_sql & z_sep & IIf(z_Table2.column55 Is Nothing, "NULL", "'" & Replace(z_Table2.column55, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column56 then z_sql = z_sql & z_sep & IIf(z_Table2.column56 Is Nothing, "NULL", "'" & Replace(z_Table2.column56, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column57 then z_sql = z_sql & z_sep & IIf(z_Table2.column57 Is Nothing, "NULL", "'" & Replace(z_Table2.column57, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column58 then z_sql = z_sql & z_sep & IIf(z_Table2.column58 Is Nothing, "NULL", "'" & Replace(z_Table2.column58, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column59 then z_sql = z_sql & z_sep & IIf(z_Table2.column59 Is Nothing, "NULL", "'" & Replace(z_Table2.column59, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column60 then z_sql = z_sql & z_sep & IIf(z_Table2.column60 Is Nothing, "NULL", "'" & Replace(z_Table2.column60, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column61 then z_sql = z_sql & z_sep & IIf(z_Table2.column61 Is Nothing, "NULL", "'" & Replace(z_Table2.column61, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column62 then z_sql = z_sql & z_sep & IIf(z_Table2.column62 Is Nothing, "NULL", "'" & Replace(z_Table2.column62, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column63 then z_sql = z_sql & z_sep & IIf(z_Table2.column63 Is Nothing, "NULL", "'" & Replace(z_Table2.column63, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column64 then z_sql = z_sql & z_sep & IIf(z_Table2.column64 Is Nothing, "NULL", "'" & Replace(z_Table2.column64, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column65 then z_sql = z_sql & z_sep & IIf(z_Table2.column65 Is Nothing, "NULL", "'" & Replace(z_Table2.column65, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column66 then z_sql = z_sql & z_sep & IIf(z_Table2.column66 Is Nothing, "NULL", "'" & Replace(z_Table2.column66, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column67 then z_sql = z_sql & z_sep & IIf(z_Table2.column67 Is Nothing, "NULL", "'" & Replace(z_Table2.column67, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column68 then z_sql = z_sql & z_sep & IIf(z_Table2.column68 Is Nothing, "NULL", "'" & Replace(z_Table2.column68, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column69 then z_sql = z_sql & z_sep & IIf(z_Table2.column69 Is Nothing, "NULL", "'" & Replace(z_Table2.column69, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column70 then z_sql = z_sql & z_sep & IIf(z_Table2.column70 Is Nothing, "NULL", "'" & Replace(z_Table2.column70, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column71 then z_sql = z_sql & z_sep & IIf(z_Table2.column71 Is Nothing, "NULL", "'" & Replace(z_Table2.column71, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column72 then z_sql = z_sql & z_sep & IIf(z_Table2.column72 Is Nothing, "NULL", "'" & Replace(z_Table2.column72, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column73 then z_sql = z_sql & z_sep & IIf(z_Table2.column73 Is Nothing, "NULL", "'" & Replace(z_Table2.column73, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column74 then z_sql = z_sql & z_sep & IIf(z_Table2.column74 Is Nothing, "NULL", "'" & Replace(z_Table2.column74, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column75 then z_sql = z_sql & z_sep & IIf(z_Table2.column75 Is Nothing, "NULL", "'" & Replace(z_Table2.column75, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column76 then z_sql = z_sql & z_sep & IIf(z_Table2.column76 Is Nothing, "NULL", "'" & Replace(z_Table2.column76, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column77 then z_sql = z_sql & z_sep & IIf(z_Table2.column77 Is Nothing, "NULL", "'" & Replace(z_Table2.column77, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column78 then z_sql = z_sql & z_sep & IIf(z_Table2.column78 Is Nothing, "NULL", "'" & Replace(z_Table2.column78, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column79 then z_sql = z_sql & z_sep & IIf(z_Table2.column79 Is Nothing, "NULL", "'" & Replace(z_Table2.column79, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column80 then z_sql = z_sql & z_sep & IIf(z_Table2.column80 Is Nothing, "NULL", "'" & Replace(z_Table2.column80, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column81 then z_sql = z_sql & z_sep & IIf(z_Table2.column81 Is Nothing, "NULL", "'" & Replace(z_Table2.column81, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column82 then z_sql = z_sql & z_sep & IIf(z_Table2.column82 Is Nothing, "NULL", "'" & Replace(z_Table2.column82, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column83 then z_sql = z_sql & z_sep & IIf(z_Table2.column83 Is Nothing, "NULL", "'" & Replace(z_Table2.column83, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column84 then z_sql = z_sql & z_sep & IIf(z_Table2.column84 Is Nothing, "NULL", "'" & Replace(z_Table2.column84, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column85 then z_sql = z_sql & z_sep & IIf(z_Table2.column85 Is Nothing, "NULL", "'" & Replace(z_Table2.column85, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column86 then z_sql = z_sql & z_sep & IIf(z_Table2.column86 Is Nothing, "NULL", "'" & Replace(z_Table2.column86, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column87 then z_sql = z_sql & z_sep & IIf(z_Table2.column87 Is Nothing, "NULL", "'" & Replace(z_Table2.column87, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column88 then z_sql = z_sql & z_sep & IIf(z_Table2.column88 Is Nothing, "NULL", "'" & Replace(z_Table2.column88, "'", "''") & "'"): z_sep = ", "
        If z_Table2.IsDirty.column89 then z_sql = z_sql & z_sep & IIf(z_Table2.column89 Is Nothing, "NULL", "'" & Replace(z_Table2.column89, "'", "''") & "'"): z_sep = ", "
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

    Public Shared Function GetTable3Reader(ByVal z_Table3 as Table3) As IDataReader
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select * from Table3"
        If z_Table3.IsDirty.a then z_sql = z_sql & z_sep & "a=" & z_Table3.a: z_sep = " and "
        If z_Table3.IsDirty.b then z_sql = z_sql & z_sep & "b" & IIf(z_Table3.b Is Nothing, " IS NULL", "='" & Replace(z_Table3.b, "'", "''") & "'"): z_sep = " and "
        if not z_Table3.WhereClause Is Nothing then 
            z_sql = z_sql & z_sep & z_Table3.WhereClause
        End If 
        if Not z_Table3.OrderClause Is Nothing then  z_sql = z_sql & " order by " & z_Table3.OrderClause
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

    Public Shared Sub DelTable3(ByVal z_Table3 as Table3)
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "Delete from Table3"
        If z_Table3.IsDirty.a then z_sql = z_sql & z_sep & "a=" & z_Table3.a: z_sep = " and "
        If z_Table3.IsDirty.b then z_sql = z_sql & z_sep & "b" & IIf(z_Table3.b Is Nothing, " IS NULL", "='" & Replace(z_Table3.b, "'", "''") & "'"): z_sep = " and "
        if not z_Table3.WhereClause Is Nothing then 
            z_sql = z_sql & z_sep & z_Table3.WhereClause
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

    Public Shared Sub UpdateTable3(ByVal update_Table3 as Table3, ByVal where_Table3 as Table3)
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = ""
        z_sql = "update Table3 set "
        If update_Table3.IsDirty.a then z_sql = z_sql & z_sep & "a=" & update_Table3.a: z_sep = ", "
        If update_Table3.IsDirty.b then z_sql = z_sql & z_sep & "b=" & IIf(update_Table3.b Is Nothing, "NULL", "'" & Replace(update_Table3.b, "'", "''") & "'"): z_sep = ", "
        z_sep = " where "
            If where_Table3.IsDirty.a then z_sql = z_sql & z_sep & "a=" & where_Table3.a: z_sep = " and "
            If where_Table3.IsDirty.b then z_sql = z_sql & z_sep & "b" & IIf(where_Table3.b Is Nothing, " IS NULL", "='" & Replace(where_Table3.b, "'", "''") & "'"): z_sep = " and "
        if not where_Table3.WhereClause Is Nothing then 
            z_sql = z_sql & z_sep & where_Table3.WhereClause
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

    Public Shared Sub InsertTable3(ByVal z_Table3 as Table3)
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = ""
        z_sql = "insert into Table3("
        If z_Table3.IsDirty.a then z_sql = z_sql & z_sep & "a": z_sep = ", "
        If z_Table3.IsDirty.b then z_sql = z_sql & z_sep & "b": z_sep = ", "
        z_sql = z_sql & ") select "
            z_sep = ""
        If z_Table3.IsDirty.a then z_sql = z_sql & z_sep & z_Table3.a: z_sep = ", "
        If z_Table3.IsDirty.b then z_sql = z_sql & z_sep & IIf(z_Table3.b Is Nothing, "NULL", "'" & Replace(z_Table3.b, "'", "''") & "'"): z_sep = ", "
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

    Public Shared Function GetTable4Reader(ByVal z_Table4 as Table4) As IDataReader
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select * from Table4"
        If z_Table4.IsDirty.name then z_sql = z_sql & z_sep & "name" & IIf(z_Table4.name Is Nothing, " IS NULL", "='" & Replace(z_Table4.name, "'", "''") & "'"): z_sep = " and "
        If z_Table4.IsDirty.data then z_sql = z_sql & z_sep & "data" & IIf(z_Table4.data Is Nothing, " IS NULL", "='" & Replace(z_Table4.data, "'", "''") & "'"): z_sep = " and "
        if not z_Table4.WhereClause Is Nothing then 
            z_sql = z_sql & z_sep & z_Table4.WhereClause
        End If 
        if Not z_Table4.OrderClause Is Nothing then  z_sql = z_sql & " order by " & z_Table4.OrderClause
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

    Public Shared Sub DelTable4(ByVal z_Table4 as Table4)
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "Delete from Table4"
        If z_Table4.IsDirty.name then z_sql = z_sql & z_sep & "name" & IIf(z_Table4.name Is Nothing, " IS NULL", "='" & Replace(z_Table4.name, "'", "''") & "'"): z_sep = " and "
        If z_Table4.IsDirty.data then z_sql = z_sql & z_sep & "data" & IIf(z_Table4.data Is Nothing, " IS NULL", "='" & Replace(z_Table4.data, "'", "''") & "'"): z_sep = " and "
        if not z_Table4.WhereClause Is Nothing then 
            z_sql = z_sql & z_sep & z_Table4.WhereClause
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

    Public Shared Sub UpdateTable4(ByVal update_Table4 as Table4, ByVal where_Table4 as Table4)
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = ""
        z_sql = "update Table4 set "
        If update_Table4.IsDirty.name then z_sql = z_sql & z_sep & "name=" & IIf(update_Table4.name Is Nothing, "NULL", "'" & Replace(update_Table4.name, "'", "''") & "'"): z_sep = ", "
        If update_Table4.IsDirty.data then z_sql = z_sql & z_sep & "data=" & IIf(update_Table4.data Is Nothing, "NULL", "'" & Replace(update_Table4.data, "'", "''") & "'"): z_sep = ", "
        z_sep = " where "
            If where_Table4.IsDirty.name then z_sql = z_sql & z_sep & "name" & IIf(where_Table4.name Is Nothing, " IS NULL", "='" & Replace(where_Table4.name, "'", "''") & "'"): z_sep = " and "
            If where_Table4.IsDirty.data then z_sql = z_sql & z_sep & "data" & IIf(where_Table4.data Is Nothing, " IS NULL", "='" & Replace(where_Table4.data, "'", "''") & "'"): z_sep = " and "
        if not where_Table4.WhereClause Is Nothing then 
            z_sql = z_sql & z_sep & where_Table4.WhereClause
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

    Public Shared Sub InsertTable4(ByVal z_Table4 as Table4)
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = ""
        z_sql = "insert into Table4("
        If z_Table4.IsDirty.name then z_sql = z_sql & z_sep & "name": z_sep = ", "
        If z_Table4.IsDirty.data then z_sql = z_sql & z_sep & "data": z_sep = ", "
        z_sql = z_sql & ") select "
            z_sep = ""
        If z_Table4.IsDirty.name then z_sql = z_sql & z_sep & IIf(z_Table4.name Is Nothing, "NULL", "'" & Replace(z_Table4.name, "'", "''") & "'"): z_sep = ", "
        If z_Table4.IsDirty.data then z_sql = z_sql & z_sep & IIf(z_Table4.data Is Nothing, "NULL", "'" & Replace(z_Table4.data, "'", "''") & "'"): z_sep = ", "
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
