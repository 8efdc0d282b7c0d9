Imports ShopWeb.Common.Data
Public Class Edit_Picture
    Inherits System.Web.UI.Page
    Protected WithEvents DdlPicId As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtPicId As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtTitle As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtCaption As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ok As System.Web.UI.WebControls.Button
    Protected WithEvents Cancel As System.Web.UI.WebControls.Button
    Protected WithEvents Delete As System.Web.UI.WebControls.Button
    Protected WithEvents DtgPicture As System.Web.UI.WebControls.DataGrid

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
    Dim z_Picture As New Picture()
    z_Picture.OrderClause = "PicId"
    DdlPicId.DataSource = ListPicture(z_Picture)
    DdlPicId.DataTextField = "PicId"
    DdlPicId.DataValueField = "PicId"
    DdlPicId.DataBind()
    DdlPicId.Items.Insert(0, "")

    bindgrid()
        TxtPicId.Text = ""
        TxtTitle.Text = ""
        TxtCaption.Text = ""
        DdlPicId.SelectedIndex =-1
        DtgPicture.SelectedIndex =-1
End Sub

Private Sub bindgrid()
    Dim z_Picture As New Picture()
    z_Picture.OrderClause = "PicId"
    DtgPicture.DataSource = ListPicture(z_Picture)
    DtgPicture.DataBind()
End Sub

Private Sub DdlPicId_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlPicId.SelectedIndexChanged
    Dim z_Picture As New Picture()
    If DdlPicId.SelectedItem.Value <> "" Then z_Picture.PicId = DdlPicId.SelectedItem.Value
    z_Picture = PictureManager.GetPicture(z_Picture)
    If z_Picture.IsDirty.PicId Then TxtPicId.text = z_Picture.PicId Else TxtPicId.text = ""
    If z_Picture.IsDirty.Title Then TxtTitle.text = z_Picture.Title Else TxtTitle.text = ""
    If z_Picture.IsDirty.Caption Then TxtCaption.text = z_Picture.Caption Else TxtCaption.text = ""
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ok.Click
    Dim y_Picture As New Picture()
    Dim z_Picture As New Picture()
        y_Picture.PicId = TxtPicId.Text
    Dim x_Picture As Picture = PictureManager.GetPicture(y_Picture)
        If TxtPicId.Text <> "" Or x_Picture.IsDirty.PicId Then z_Picture.PicId = TxtPicId.Text
        If TxtTitle.Text <> "" Or x_Picture.IsDirty.Title Then z_Picture.Title = TxtTitle.Text
        If TxtCaption.Text <> "" Or x_Picture.IsDirty.Caption Then z_Picture.Caption = TxtCaption.Text
    SavePicture(z_Picture, y_Picture)
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Delete.Click
    Dim z_Picture As New Picture()
        z_Picture.PicId = TxtPicId.Text
    DeletePicture(z_Picture)
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Cancel.Click
    initpage()
    End Sub

    Private Sub DtgPicture_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgPicture.SelectedIndexChanged
    Dim i As Integer
    Dim z_Picture as new Picture
    z_Picture.OrderClause = "PicId"
    z_Picture= ListPicture(z_Picture)(DtgPicture.SelectedIndex)
        If z_Picture.IsDirty.PicId Then TxtPicId.Text = z_Picture.PicId Else TxtPicId.Text = ""
        If z_Picture.IsDirty.Title Then TxtTitle.Text = z_Picture.Title Else TxtTitle.Text = ""
        If z_Picture.IsDirty.Caption Then TxtCaption.Text = z_Picture.Caption Else TxtCaption.Text = ""
    For i = 0 To DdlPicId.Items.Count - 1
        DdlPicId.SelectedIndex = i
        If TxtPicId.Text = DdlPicId.SelectedItem.Value Then Exit For
    Next i
    End Sub
End Class
