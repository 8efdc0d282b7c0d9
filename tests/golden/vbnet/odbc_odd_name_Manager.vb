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
Public Module Order_DetailsManager
    Public Function GetOrder_Details(ByVal z_Order_Details as Order_Details) As Order_Details
        dim y_Order_Details as New Order_Details()
        Dim rdr As IDataReader
        Try
            rdr = DAL.GetOrder_DetailsReader(z_Order_Details)
            If rdr.Read() then
                If Not IsDBNull(rdr("Id")) Then y_Order_Details.Id=rdr("Id")
                If Not IsDBNull(rdr("Unit Price")) Then y_Order_Details.Unit_Price=rdr("Unit Price")
            Else
                'Throw New ApplicationException("No record found")
            End If
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return y_Order_Details
    End Function

    Public Sub SaveOrder_Details(ByVal update_Order_Details as Order_Details, ByVal where_Order_Details as Order_Details)
        Dim rdr As IDataReader
        Try
            rdr = DAL.GetOrder_DetailsReader(where_Order_Details)
            If rdr.Read() Then
                DAL.UpdateOrder_Details(update_Order_Details, where_Order_Details)
                else
                DAL.InsertOrder_Details(update_Order_Details)
            End If
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
    End Sub

    Public Sub SaveOrder_Details(ByVal update_Order_Details as Order_Details)
        Dim y_Order_Details as Order_Details
        y_Order_Details = New Order_Details
        y_Order_Details.Id = update_Order_Details.Id
        SaveOrder_Details (update_Order_Details, y_Order_Details)
    End Sub

    Public Sub DeleteOrder_Details(ByVal z_Order_Details as Order_Details)
        DAL.DelOrder_Details (z_Order_Details)
    End Sub

    Public Function ListOrder_Details(ByVal z_Order_Details as Order_Details) As ArrayList
        dim liste as New ArrayList()
        Dim rdr As IDataReader
        dim y_Order_Details as Order_Details
        Try
            rdr = DAL.GetOrder_DetailsReader(z_Order_Details)
            While (rdr.Read())
                y_Order_Details = New Order_Details()
                If Not IsDBNull(rdr("Id")) Then y_Order_Details.Id=rdr("Id")
                If Not IsDBNull(rdr("Unit Price")) Then y_Order_Details.Unit_Price=rdr("Unit Price")
                liste.Add (y_Order_Details)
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
