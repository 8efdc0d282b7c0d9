<%@ Page Language="vb" AutoEventWireup="false" Codebehind="edit_Picture.aspx.vb" Inherits="ShopWeb.Edit_Picture"%>
<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">
<HTML>
    <HEAD>
        <title>Edit_Picture</title>
        <meta name="GENERATOR" content="Microsoft Visual Studio.NET 7.0">
        <meta name="CODE_LANGUAGE" content="Visual Basic 7.0">
        <meta name="vs_defaultClientScript" content="JavaScript">
        <meta name="vs_targetSchema" content="http://schemas.microsoft.com/intellisense/ie5">
        <LINK href="../Styles.css" type="text/css" rel="stylesheet">
    </HEAD>
    <body MS_POSITIONING="FlowLayout">
        <form id="Edit_Picture" method="post" runat="server">
            <A name="Top"></A><H2>Picture Id</H2>
            <P>
                <TABLE id="Picture" cellSpacing="1" cellPadding="1" width="595" border="0">
                    <TR><TH>PicId</TH><TD><asp:dropdownlist id="DdlPicId" runat="server" AutoPostBack="True"></asp:dropdownlist></TD></TR><TR>
                </TABLE>
            </P>
            <H2>Picture Form</H2>
            <P>
                <TABLE>
                    <TR><TH>PicId</TH><TD><asp:TextBox id="TxtPicId" runat="server"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TH>Title</TH><TD><asp:TextBox id="TxtTitle" runat="server"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TH>Caption</TH><TD><asp:TextBox id="TxtCaption" runat="server"></asp:TextBox></TD><TD></TD></TR><TR>
                </TABLE>
            </P>
            <P>
                <TABLE id="Picture1" cellSpacing="1" cellPadding="1" width="300" border="0">
                    <TR>
                        <TD><asp:button id="Ok" runat="server" Text="Ok" Width="100px"></asp:button></TD>
                        <TD><asp:button id="Cancel" runat="server" Text="Cancel" Width="100px"></asp:button></TD>
                        <TD><asp:button id="Delete" runat="server" Text="Delete" Width="100px"></asp:button></TD>
                    </TR>
                </TABLE>
            </P>
            <H2>Picture List</H2>
            <P><asp:datagrid id="DtgPicture" runat="server" EnableViewState="False" AutoGenerateColumns="False" BorderColor="DarkSlateGray" BackColor="White" BorderStyle="None" BorderWidth="1px" CellPadding="2" GridLines="Horizontal">
                    <AlternatingItemStyle BackColor="LightCyan"></AlternatingItemStyle>
                    <HeaderStyle BorderStyle="None" BackColor="#C0C0FF"></HeaderStyle>
                    <Columns>
                        <asp:BoundColumn DataField="PicId" HeaderText="PicId"></asp:BoundColumn>
                        <asp:BoundColumn DataField="Title" HeaderText="Title"></asp:BoundColumn>
                        <asp:BoundColumn DataField="Content" HeaderText="Content"></asp:BoundColumn>
                        <asp:BoundColumn DataField="Caption" HeaderText="Caption"></asp:BoundColumn>
                        <asp:ButtonColumn Text="Select" CommandName="Select"></asp:ButtonColumn>
                    </Columns>
                </asp:datagrid>
            </P>
        </form>
    </body>
</HTML>
