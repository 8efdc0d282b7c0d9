' Add your solution name in the line below as <imports <solution>.Common.Data
Imports Common.Data
Public Class Edit_Orders
    Inherits System.Web.UI.Page
    Protected WithEvents DdlId As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtId As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ddl_f_EmpId As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtEmpId As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtPlaced As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtTotal As System.Web.UI.WebControls.TextBox
    Protected WithEvents DtgLine As System.Web.UI.WebControls.DataGrid
    Protected WithEvents Ok As System.Web.UI.WebControls.Button
    Protected WithEvents Cancel As System.Web.UI.WebControls.Button
    Protected WithEvents Delete As System.Web.UI.WebControls.Button
    Protected WithEvents DtgOrders As System.Web.UI.WebControls.DataGrid

#Region " Web Form Designer Generated Code "
    <System.Diagnostics.DebuggerStepThrough()> Private Sub InitializeComponent()
    End Sub

    Private Sub Page_Init(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles MyBase.Init
        InitializeComponent()
    End Sub
#End Region

Private Sub Page_Load(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles MyBase.Load
    If Not Page.IsPostBack Then initpage() Else bindgrid()
End Sub

Private Sub initpage()
    Dim z_Orders As New Orders()
    Dim z_Emp As New Emp()
    z_Orders.OrderClause = "Id"
    DdlId.DataSource = ListOrders(z_Orders)
    DdlId.DataTextField = "Id"
    DdlId.DataValueField = "Id"
    DdlId.DataBind()
    DdlId.Items.Insert(0, "")

    z_Emp.OrderClause = "Id"
    Ddl_f_EmpId.DataSource = ListEmp(z_Emp)
    Ddl_f_EmpId.DataTextField = "Id"
    Ddl_f_EmpId.DataValueField = "Id"
    Ddl_f_EmpId.DataBind()

    bindgrid()
        TxtId.Text = ""
        TxtEmpId.Text = ""
        TxtPlaced.Text = ""
        TxtTotal.Text = ""
        DdlId.SelectedIndex =-1
        DtgOrders.SelectedIndex =-1
End Sub

Private Sub bindgrid()
    Dim z_Orders As New Orders()
    z_Orders.OrderClause = "Id"
    DtgOrders.DataSource = ListOrders(z_Orders)
    DtgOrders.DataBind()
End Sub

Private Sub Ddl_f_EmpId_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_EmpId.SelectedIndexChanged
    TxtEmpId.Text = Ddl_f_EmpId.SelectedItem.Value
End Sub

Private Sub TxtEmpId_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtEmpId.PreRender
    Dim i As Integer
    For i = 0 To Ddl_f_EmpId.Items.Count - 1
        Ddl_f_EmpId.SelectedIndex = i
        If TxtEmpId.Text = Ddl_f_EmpId.SelectedItem.Value Then Exit For
    Next i
End Sub
Private Sub DdlId_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlId.SelectedIndexChanged
    Dim z_Orders As New Orders()
    If DdlId.SelectedItem.Value <> "" Then z_Orders.Id = DdlId.SelectedItem.Value
    z_Orders = OrdersManager.GetOrders(z_Orders)
    If z_Orders.IsDirty.Id Then TxtId.text = z_Orders.Id Else TxtId.text = ""
    If z_Orders.IsDirty.EmpId Then TxtEmpId.text = z_Orders.EmpId Else TxtEmpId.text = ""
    If z_Orders.IsDirty.Placed Then TxtPlaced.text = z_Orders.Placed Else TxtPlaced.text = ""
    If z_Orders.IsDirty.Total Then TxtTotal.text = z_Orders.Total Else TxtTotal.text = ""
    DtgLine.DataSource = z_Orders.Line
    DtgLine.DataBind()
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ok.Click
    Dim y_Orders As New Orders()
    Dim z_Orders As New Orders()
        y_Orders.Id = TxtId.Text
    Dim x_Orders As Orders = OrdersManager.GetOrders(y_Orders)
        If TxtId.Text <> "" Or x_Orders.IsDirty.Id Then z_Orders.Id = TxtId.Text
        If TxtEmpId.Text <> "" Or x_Orders.IsDirty.EmpId Then z_Orders.EmpId = TxtEmpId.Text
        If TxtPlaced.Text <> "" Or x_Orders.IsDirty.Placed Then z_Orders.Placed = TxtPlaced.Text
        If TxtTotal.Text <> "" Or x_Orders.IsDirty.Total Then z_Orders.Total = TxtTotal.Text
    SaveOrders(z_Orders, y_Orders)
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Delete.Click
    Dim z_Orders As New Orders()
        z_Orders.Id = TxtId.Text
    DeleteOrders(z_Orders)
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Cancel.Click
    initpage()
    End Sub

    Private Sub DtgOrders_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgOrders.SelectedIndexChanged
    Dim i As Integer
    Dim z_Orders as new Orders
    z_Orders.OrderClause = "Id"
    z_Orders= ListOrders(z_Orders)(DtgOrders.SelectedIndex)
        If z_Orders.IsDirty.Id Then TxtId.Text = z_Orders.Id Else TxtId.Text = ""
        If z_Orders.IsDirty.EmpId Then TxtEmpId.Text = z_Orders.EmpId Else TxtEmpId.Text = ""
        If z_Orders.IsDirty.Placed Then TxtPlaced.Text = z_Orders.Placed Else TxtPlaced.Text = ""
        If z_Orders.IsDirty.Total Then TxtTotal.Text = z_Orders.Total Else TxtTotal.Text = ""
    For i = 0 To DdlId.Items.Count - 1
        DdlId.SelectedIndex = i
        If TxtId.Text = DdlId.SelectedItem.Value Then Exit For
    Next i
    End Sub
End Class
