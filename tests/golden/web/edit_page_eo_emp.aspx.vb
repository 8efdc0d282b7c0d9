Imports ShopWeb.Common.Data
Public Class Edit_Emp
    Inherits System.Web.UI.Page
    Protected WithEvents DdlId As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtId As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtName As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ddl_f_Boss As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtBoss As System.Web.UI.WebControls.TextBox
    Protected WithEvents DtgOrders As System.Web.UI.WebControls.DataGrid
    Protected WithEvents Ok As System.Web.UI.WebControls.Button
    Protected WithEvents Cancel As System.Web.UI.WebControls.Button
    Protected WithEvents Delete As System.Web.UI.WebControls.Button
    Protected WithEvents DtgEmp As System.Web.UI.WebControls.DataGrid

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
    Dim z_Emp As New Emp()
    z_Emp.OrderClause = "Id"
    DdlId.DataSource = ListEmp(z_Emp)
    DdlId.DataTextField = "Id"
    DdlId.DataValueField = "Id"
    DdlId.DataBind()
    DdlId.Items.Insert(0, "")

    z_Emp.OrderClause = "Id"
    Ddl_f_Boss.DataSource = ListEmp(z_Emp)
    Ddl_f_Boss.DataTextField = "Id"
    Ddl_f_Boss.DataValueField = "Id"
    Ddl_f_Boss.DataBind()

    bindgrid()
        TxtId.Text = ""
        TxtName.Text = ""
        TxtBoss.Text = ""
        DdlId.SelectedIndex =-1
        DtgEmp.SelectedIndex =-1
End Sub

Private Sub bindgrid()
    Dim z_Emp As New Emp()
    z_Emp.OrderClause = "Id"
    DtgEmp.DataSource = ListEmp(z_Emp)
    DtgEmp.DataBind()
End Sub

Private Sub Ddl_f_Boss_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_Boss.SelectedIndexChanged
    TxtBoss.Text = Ddl_f_Boss.SelectedItem.Value
End Sub

Private Sub TxtBoss_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtBoss.PreRender
    Dim i As Integer
    For i = 0 To Ddl_f_Boss.Items.Count - 1
        Ddl_f_Boss.SelectedIndex = i
        If TxtBoss.Text = Ddl_f_Boss.SelectedItem.Value Then Exit For
    Next i
End Sub
Private Sub DdlId_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlId.SelectedIndexChanged
    Dim z_Emp As New Emp()
    If DdlId.SelectedItem.Value <> "" Then z_Emp.Id = DdlId.SelectedItem.Value
    z_Emp = EmpManager.GetEmp(z_Emp)
    If z_Emp.IsDirty.Id Then TxtId.text = z_Emp.Id Else TxtId.text = ""
    If z_Emp.IsDirty.Name Then TxtName.text = z_Emp.Name Else TxtName.text = ""
    If z_Emp.IsDirty.Boss Then TxtBoss.text = z_Emp.Boss Else TxtBoss.text = ""
    DtgOrders.DataSource = z_Emp.Orders
    DtgOrders.DataBind()
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ok.Click
    Dim y_Emp As New Emp()
    Dim z_Emp As New Emp()
        y_Emp.Id = TxtId.Text
    Dim x_Emp As Emp = EmpManager.GetEmp(y_Emp)
        If TxtId.Text <> "" Or x_Emp.IsDirty.Id Then z_Emp.Id = TxtId.Text
        If TxtName.Text <> "" Or x_Emp.IsDirty.Name Then z_Emp.Name = TxtName.Text
        If TxtBoss.Text <> "" Or x_Emp.IsDirty.Boss Then z_Emp.Boss = TxtBoss.Text
    SaveEmp(z_Emp, y_Emp)
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Delete.Click
    Dim z_Emp As New Emp()
        z_Emp.Id = TxtId.Text
    DeleteEmp(z_Emp)
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Cancel.Click
    initpage()
    End Sub

    Private Sub DtgEmp_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgEmp.SelectedIndexChanged
    Dim i As Integer
    Dim z_Emp as new Emp
    z_Emp.OrderClause = "Id"
    z_Emp= ListEmp(z_Emp)(DtgEmp.SelectedIndex)
        If z_Emp.IsDirty.Id Then TxtId.Text = z_Emp.Id Else TxtId.Text = ""
        If z_Emp.IsDirty.Name Then TxtName.Text = z_Emp.Name Else TxtName.Text = ""
        If z_Emp.IsDirty.Boss Then TxtBoss.Text = z_Emp.Boss Else TxtBoss.Text = ""
    For i = 0 To DdlId.Items.Count - 1
        DdlId.SelectedIndex = i
        If TxtId.Text = DdlId.SelectedItem.Value Then Exit For
    Next i
    End Sub
End Class
