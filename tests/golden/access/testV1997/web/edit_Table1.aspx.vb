Imports AccessWeb.Common.Data
Public Class Edit_Table1
    Inherits System.Web.UI.Page
    Protected WithEvents DdlA As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtA As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtB As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtC As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtD As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtE As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtF As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtG As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtH As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtI As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ok As System.Web.UI.WebControls.Button
    Protected WithEvents Cancel As System.Web.UI.WebControls.Button
    Protected WithEvents Delete As System.Web.UI.WebControls.Button
    Protected WithEvents DtgTable1 As System.Web.UI.WebControls.DataGrid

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
    Dim z_Table1 As New Table1()
    z_Table1.OrderClause = "A"
    DdlA.DataSource = ListTable1(z_Table1)
    DdlA.DataTextField = "A"
    DdlA.DataValueField = "A"
    DdlA.DataBind()
    DdlA.Items.Insert(0, "")

    bindgrid()
        TxtA.Text = ""
        TxtB.Text = ""
        TxtC.Text = ""
        TxtD.Text = ""
        TxtE.Text = ""
        TxtF.Text = ""
        TxtG.Text = ""
        TxtH.Text = ""
        TxtI.Text = ""
        DdlA.SelectedIndex =-1
        DtgTable1.SelectedIndex =-1
End Sub

Private Sub bindgrid()
    Dim z_Table1 As New Table1()
    z_Table1.OrderClause = "A"
    DtgTable1.DataSource = ListTable1(z_Table1)
    DtgTable1.DataBind()
End Sub

Private Sub DdlA_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlA.SelectedIndexChanged
    Dim z_Table1 As New Table1()
    If DdlA.SelectedItem.Value <> "" Then z_Table1.A = DdlA.SelectedItem.Value
    z_Table1 = Table1Manager.GetTable1(z_Table1)
    If z_Table1.IsDirty.A Then TxtA.text = z_Table1.A Else TxtA.text = ""
    If z_Table1.IsDirty.B Then TxtB.text = z_Table1.B Else TxtB.text = ""
    If z_Table1.IsDirty.C Then TxtC.text = z_Table1.C Else TxtC.text = ""
    If z_Table1.IsDirty.D Then TxtD.text = z_Table1.D Else TxtD.text = ""
    If z_Table1.IsDirty.E Then TxtE.text = z_Table1.E Else TxtE.text = ""
    If z_Table1.IsDirty.F Then TxtF.text = z_Table1.F Else TxtF.text = ""
    If z_Table1.IsDirty.G Then TxtG.text = z_Table1.G Else TxtG.text = ""
    If z_Table1.IsDirty.H Then TxtH.text = z_Table1.H Else TxtH.text = ""
    If z_Table1.IsDirty.I Then TxtI.text = z_Table1.I Else TxtI.text = ""
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ok.Click
    Dim y_Table1 As New Table1()
    Dim z_Table1 As New Table1()
        y_Table1.A = TxtA.Text
    Dim x_Table1 As Table1 = Table1Manager.GetTable1(y_Table1)
        If TxtA.Text <> "" Or x_Table1.IsDirty.A Then z_Table1.A = TxtA.Text
        If TxtB.Text <> "" Or x_Table1.IsDirty.B Then z_Table1.B = TxtB.Text
        If TxtC.Text <> "" Or x_Table1.IsDirty.C Then z_Table1.C = TxtC.Text
        If TxtD.Text <> "" Or x_Table1.IsDirty.D Then z_Table1.D = TxtD.Text
        If TxtE.Text <> "" Or x_Table1.IsDirty.E Then z_Table1.E = TxtE.Text
        If TxtF.Text <> "" Or x_Table1.IsDirty.F Then z_Table1.F = TxtF.Text
        If TxtG.Text <> "" Or x_Table1.IsDirty.G Then z_Table1.G = TxtG.Text
        If TxtH.Text <> "" Or x_Table1.IsDirty.H Then z_Table1.H = TxtH.Text
        If TxtI.Text <> "" Or x_Table1.IsDirty.I Then z_Table1.I = TxtI.Text
    SaveTable1(z_Table1, y_Table1)
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Delete.Click
    Dim z_Table1 As New Table1()
        z_Table1.A = TxtA.Text
    DeleteTable1(z_Table1)
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Cancel.Click
    initpage()
    End Sub

    Private Sub DtgTable1_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgTable1.SelectedIndexChanged
    Dim i As Integer
    Dim z_Table1 as new Table1
    z_Table1.OrderClause = "A"
    z_Table1= ListTable1(z_Table1)(DtgTable1.SelectedIndex)
        If z_Table1.IsDirty.A Then TxtA.Text = z_Table1.A Else TxtA.Text = ""
        If z_Table1.IsDirty.B Then TxtB.Text = z_Table1.B Else TxtB.Text = ""
        If z_Table1.IsDirty.C Then TxtC.Text = z_Table1.C Else TxtC.Text = ""
        If z_Table1.IsDirty.D Then TxtD.Text = z_Table1.D Else TxtD.Text = ""
        If z_Table1.IsDirty.E Then TxtE.Text = z_Table1.E Else TxtE.Text = ""
        If z_Table1.IsDirty.F Then TxtF.Text = z_Table1.F Else TxtF.Text = ""
        If z_Table1.IsDirty.G Then TxtG.Text = z_Table1.G Else TxtG.Text = ""
        If z_Table1.IsDirty.H Then TxtH.Text = z_Table1.H Else TxtH.Text = ""
        If z_Table1.IsDirty.I Then TxtI.Text = z_Table1.I Else TxtI.Text = ""
    For i = 0 To DdlA.Items.Count - 1
        DdlA.SelectedIndex = i
        If TxtA.Text = DdlA.SelectedItem.Value Then Exit For
    Next i
    End Sub
End Class
