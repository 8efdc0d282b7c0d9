NameSpace Common.Data
    'For each Table :
    '    Function Get<Table>(<TableClass1>) as <TableClass2>
    '        <TableClass1> contains fields to build where clause in select statement
    '        <TableClass2> returns selected row
    '    Sub Save<Table>(<TableClass1, TableClass2>)
    '        <TableClass1> contains fields to update or insert
    '        <TableClass2> contains fields to build where clause in update statement, not used for insert
    '    Sub Save<Table>(<TableClass>)
    '        <TableClass> contains fields to update or insert
    '        The where clause is built with primary key fields of <TableClass>
    '    Sub Delete<Table>(<TableClass>)
    '        <TableClass> contains fields to build where clause in delete statement
    '    Function List<Table>(<TableClass>) as ArrayList
    '        <TableClass> contains fields to build where clause in select statement
    '        ArrayList returns selected rows as an array of <TableClass>
Public Module PaymentsManager
    Public Function GetPayments(ByVal z_Payments as Payments) As Payments
        dim y_Payments as New Payments()
        Dim rdr As IDataReader
        Try
            rdr = DAL.GetPaymentsReader(z_Payments)
            If rdr.Read() then
                If Not IsDBNull(rdr("Id")) Then y_Payments.Id=rdr("Id")
                If Not IsDBNull(rdr("Paid")) Then y_Payments.Paid=rdr("Paid")
                If Not IsDBNull(rdr("Due")) Then y_Payments.Due=rdr("Due")
                If Not IsDBNull(rdr("Amount")) Then y_Payments.Amount=rdr("Amount")
                If Not IsDBNull(rdr("Settled")) Then y_Payments.Settled=rdr("Settled")
                If Not IsDBNull(rdr("Memo")) Then y_Payments.Memo=rdr("Memo")
                If Not IsDBNull(rdr("Scan")) Then y_Payments.Scan=rdr("Scan")
            Else
                'Throw New ApplicationException("No record found")
            End If
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return y_Payments
    End Function

    Public Sub SavePayments(ByVal update_Payments as Payments, ByVal where_Payments as Payments)
        Dim rdr As IDataReader
        Try
            rdr = DAL.GetPaymentsReader(where_Payments)
            If rdr.Read() Then
                DAL.UpdatePayments(update_Payments, where_Payments)
                else
                DAL.InsertPayments(update_Payments)
            End If
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
    End Sub

    Public Sub SavePayments(ByVal update_Payments as Payments)
        Dim y_Payments as Payments
        y_Payments = New Payments
        y_Payments.Id = update_Payments.Id
        SavePayments (update_Payments, y_Payments)
    End Sub

    Public Sub DeletePayments(ByVal z_Payments as Payments)
        DAL.DelPayments (z_Payments)
    End Sub

    Public Function ListPayments(ByVal z_Payments as Payments) As ArrayList
        dim liste as New ArrayList()
        Dim rdr As IDataReader
        dim y_Payments as Payments
        Try
            rdr = DAL.GetPaymentsReader(z_Payments)
            While (rdr.Read())
                y_Payments = New Payments()
                If Not IsDBNull(rdr("Id")) Then y_Payments.Id=rdr("Id")
                If Not IsDBNull(rdr("Paid")) Then y_Payments.Paid=rdr("Paid")
                If Not IsDBNull(rdr("Due")) Then y_Payments.Due=rdr("Due")
                If Not IsDBNull(rdr("Amount")) Then y_Payments.Amount=rdr("Amount")
                If Not IsDBNull(rdr("Settled")) Then y_Payments.Settled=rdr("Settled")
                If Not IsDBNull(rdr("Memo")) Then y_Payments.Memo=rdr("Memo")
                If Not IsDBNull(rdr("Scan")) Then y_Payments.Scan=rdr("Scan")
                liste.Add (y_Payments)
            End While
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return liste
    End Function

End Module

End NameSpace
