#include "generators/web/edit_page_code_setup.h"

#include "generators/common/vb_names.h"

namespace generators::web
{

namespace
{

// The comment's angle brackets are its own text.
const LineTable kImportsWithoutProject{u"edit page setup imports without project", {}, {}, uR"~(
' Add your solution name in the line below as <imports <lt>solution>.Common.Data
Imports Common.Data
)~"};

const LineTable kImportsOfProject{u"edit page setup imports of project", {u"project"}, {}, uR"~(
Imports <project:id>.Common.Data
)~"};

const LineTable kClassHead{u"edit page setup class head", {u"table"}, {}, uR"~(
Public Class Edit_<table>
    Inherits System.Web.UI.Page
)~"};

// <control> the control's name, <class> its web control class.
const LineTable kControlDeclaration{u"edit page setup control declaration", {u"control", u"class"}, {}, uR"~(
    Protected WithEvents <control> As System.Web.UI.WebControls.<class>
)~"};

const LineTable kPageSetup{u"edit page setup page setup", {u"table"}, {}, uR"~(
    Protected WithEvents Ok As System.Web.UI.WebControls.Button
    Protected WithEvents Cancel As System.Web.UI.WebControls.Button
    Protected WithEvents Delete As System.Web.UI.WebControls.Button
    Protected WithEvents Dtg<table> As System.Web.UI.WebControls.DataGrid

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
    Dim z_<table> As New <table>()
)~"};

const LineTable kParentCriteria{u"edit page setup parent criteria", {u"parent"}, {}, uR"~(
    Dim z_<parent> As New <parent>()
)~"};

// The drop-down <control> lists the rows of <source> ordered by <column>, whose property
// in the data class gives both its texts and its values. A key's drop-down follows with
// its items (kKeyItems) before the empty line.
const LineTable kDropDownBinding{
    u"edit page setup drop down binding", {u"control", u"source", u"column"}, {u"end"}, uR"~(
    z_<source>.OrderClause = "<column:sql>"
    <control>.DataSource = List<source>(z_<source>)
    <control>.DataTextField = "<column>"
    <control>.DataValueField = "<column>"
    <control>.DataBind()
[end]
)~"};

// A key's drop-down opens on an empty item, so that picking its first key posts back; a
// column of a key of several lists each of its values once (the rows come ordered by it).
const LineTable kKeyItems{u"edit page setup key items", {u"control"}, {u"distinct", u"end"}, uR"~(
[distinct]    For i As Integer = <control>.Items.Count - 1 To 1 Step -1
[distinct]        If <control>.Items(i).Value = <control>.Items(i - 1).Value Then <control>.Items.RemoveAt(i)
[distinct]    Next
    <control>.Items.Insert(0, "")
[end]
)~"};

const LineTable kGridBinding{u"edit page setup grid binding", {}, {}, uR"~(
    bindgrid()
)~"};

// The grid keeps no rows in the view state: every post-back lists them again, in the
// order of the last key column, as the grid's Select handler reads them.
const LineTable kGridBinder{u"edit page setup grid binder", {u"table", u"column"}, {u"order"}, uR"~(
Private Sub bindgrid()
    Dim z_<table> As New <table>()
[order]    z_<table>.OrderClause = "<column:sql>"
    Dtg<table>.DataSource = List<table>(z_<table>)
    Dtg<table>.DataBind()
End Sub

)~"};

const LineTable kEmptyTextBox{u"edit page setup empty text box", {u"column"}, {}, uR"~(
        Txt<column>.Text = ""
)~"};

const LineTable kNoKeySelection{u"edit page setup no key selection", {u"column"}, {}, uR"~(
        Ddl<column>.SelectedIndex =-1
)~"};

const LineTable kInitEnd{u"edit page setup init end", {u"table"}, {}, uR"~(
        Dtg<table>.SelectedIndex =-1
End Sub

)~"};

struct ControlKind {
    const char* prefix; // of the control's name, before its column or table
    const char* webClass;
};

const ControlKind& kindOf(DeclaredControl control)
{
    static constexpr ControlKind kinds[] = {
        {"Ddl", "DropDownList"},    // DeclaredControl::KeyDropDown
        {"Ddl_f_", "DropDownList"}, // DeclaredControl::LookupDropDown
        {"Txt", "TextBox"},         // DeclaredControl::TextBox
        {"Dtg", "DataGrid"},        // DeclaredControl::ChildGrid
    };
    return kinds[int(control)];
}

// A child grid is named by the child table's identifier, any other control by its
// column's member name.
QString controlName(ModuleFile& code, DeclaredControl control, const QString& name)
{
    const QString identifier = control == DeclaredControl::ChildGrid
                                   ? code.tableIdentifiers().of(name)
                                   : code.columnMembers().value(name, vbIdentifier(name));
    return QString::fromLatin1(kindOf(control).prefix) + identifier;
}

// `member`: the property of `column` in the data class of `source`, where the page
// table's own told-apart members do not give it.
void writeDropDownBinding(ModuleFile& code, const QString& control, const QString& source,
                          const QString& column, bool withEnd, const QString& member = QString())
{
    Placeholders values{{QStringLiteral("control"), control},
                        {QStringLiteral("source"), source},
                        {QStringLiteral("column"), column}};
    if (!member.isEmpty())
        values.append({QStringLiteral("column#"), member});
    writeLineTable(code, kDropDownBinding, values, {{QStringLiteral("end"), when(withEnd)}});
}

} // namespace

void writeCodeHead(ModuleFile& code, const EditPageNames& names)
{
    writeLineTable(code, names.project.isEmpty() ? kImportsWithoutProject : kImportsOfProject,
                   names.placeholders());
    writeLineTable(code, kClassHead, names.placeholders());
}

void declareControl(ModuleFile& code, DeclaredControl control, const QString& name)
{
    writeLineTable(code, kControlDeclaration,
                   {{QStringLiteral("control"), controlName(code, control, name)},
                    {QStringLiteral("class"), QString::fromLatin1(kindOf(control).webClass)}});
}

void writePageSetup(ModuleFile& code, const EditPageNames& names, const QStringList& parentTables)
{
    writeLineTable(code, kPageSetup, names.placeholders());
    for (const QString& parent : parentTables)
        writeLineTable(code, kParentCriteria, {{QStringLiteral("parent"), parent}});
}

void writeKeyBinding(ModuleFile& code, const EditPageNames& names, const QString& column, bool distinct)
{
    const QString control = controlName(code, DeclaredControl::KeyDropDown, column);
    writeDropDownBinding(code, control, names.table, column, false);
    writeKeyItems(code, column, distinct, true);
}

void writeKeyItems(ModuleFile& code, const QString& column, bool distinct, bool withEnd)
{
    writeLineTable(code, kKeyItems,
                   {{QStringLiteral("control"), controlName(code, DeclaredControl::KeyDropDown, column)}},
                   {{QStringLiteral("distinct"), when(distinct)}, {QStringLiteral("end"), when(withEnd)}});
}

void writeLookupBindings(ModuleFile& code, const EditPageLists& lists)
{
    // The parent's column by its own identifier, not by a member of the page table.
    for (const ForeignKeyEntry& entry : lists.lookupEntries()) {
        writeDropDownBinding(code, controlName(code, DeclaredControl::LookupDropDown, entry.column),
                             entry.parentTable, entry.parentColumn, true, vbIdentifier(entry.parentColumn));
    }
}

void writeInitEnd(ModuleFile& code, const EditPageNames& names, const QStringList& columns,
                  const QStringList& pkColumns)
{
    writeLineTable(code, kGridBinding, {});
    for (const QString& column : columns)
        writeLineTable(code, kEmptyTextBox, {{QStringLiteral("column"), column}});
    for (const QString& column : pkColumns)
        writeLineTable(code, kNoKeySelection, {{QStringLiteral("column"), column}});
    writeLineTable(code, kInitEnd, names.placeholders());
    Placeholders values = names.placeholders();
    values.append({QStringLiteral("column"), pkColumns.isEmpty() ? QString() : pkColumns.last()});
    writeLineTable(code, kGridBinder, values, {{QStringLiteral("order"), when(!pkColumns.isEmpty())}});
}

QList<const LineTable*> codeSetupLineTables()
{
    return {&kImportsWithoutProject, &kImportsOfProject, &kClassHead, &kControlDeclaration, &kPageSetup,
            &kParentCriteria,        &kDropDownBinding,  &kKeyItems,  &kGridBinding,        &kGridBinder,
            &kEmptyTextBox,          &kNoKeySelection,   &kInitEnd};
}

} // namespace generators::web
