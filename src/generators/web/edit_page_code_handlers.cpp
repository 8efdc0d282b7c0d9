/*
 * Writes the event handlers of the edit page's code-behind class, which follow initpage and
 * bindgrid. Lookup drop-downs copy their value into the column's text box and are reselected
 * before rendering, and each key drop-down loads the row picked by the keys chosen so far. The Ok,
 * Delete, Cancel and grid-select handlers save, delete, reset and load rows through the generated
 * manager routines. Each block is a line table filled with the page's placeholders, plus one
 * column at a time through emitPerColumn. writeButtonHandlers must come last, because its final
 * table closes the class.
 */
#include "generators/web/edit_page_code_handlers.h"

#include "generators/web/edit_page_code_setup.h"

namespace generators::web
{

namespace
{

// Only the text box changes here; the PreRender handler below brings the drop-down back in step
// with the box on each render.
const LineTable kLookupHandler{u"edit page handlers lookup handler", {u"column"}, {}, uR"~(
Private Sub Ddl_f_<column>_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_<column>.SelectedIndexChanged
    Txt<column>.Text = Ddl_f_<column>.SelectedItem.Value
End Sub

)~"};

// No empty line after it: the next handler follows at once.
const LineTable kPreRenderHandler{u"edit page handlers pre render handler", {u"column"}, {}, uR"~(
Private Sub Txt<column>_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles Txt<column>.PreRender
    Dim i As Integer
    For i = 0 To Ddl_f_<column>.Items.Count - 1
        Ddl_f_<column>.SelectedIndex = i
        If Txt<column>.Text = Ddl_f_<column>.SelectedItem.Value Then Exit For
    Next i
End Sub
)~"};

// One handler per key drop-down. It starts from an empty criteria object, so only the keys set
// below filter the row.
const LineTable kKeyHandlerStart{u"edit page handlers key handler start", {u"column", u"table"}, {}, uR"~(
Private Sub Ddl<column>_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl<column>.SelectedIndexChanged
    Dim z_<table> As New <table>()
)~"};

// Picking the empty first item that kKeyItems inserts leaves this key unset, so a key not yet
// picked does not filter.
const LineTable kKeyCriterion{u"edit page handlers key criterion", {u"column", u"table"}, {}, uR"~(
    If Ddl<column>.SelectedItem.Value <> "" Then z_<table>.<column> = Ddl<column>.SelectedItem.Value
)~"};

// A later key's drop-down lists the values that go with the keys picked so far; its items
// follow (see writeKeyItems).
const LineTable kLaterKeySource{u"edit page handlers later key source", {u"column", u"table"}, {}, uR"~(
    z_<table>.OrderClause = "<column:sql>"
    Ddl<column>.DataSource = List<table>(z_<table>)
    Ddl<column>.DataBind()
)~"};

// Get returns a new object filled from the first row the reader yields for the criteria, with NULL
// columns left unset.
const LineTable kKeyHandlerRead{u"edit page handlers key handler read", {u"table"}, {}, uR"~(
    z_<table> = <table>Manager.Get<table>(z_<table>)
)~"};

// A column the row holds no value in (NULL) shows an empty box, whatever its type.
const LineTable kRowToTextBox{u"edit page handlers row to text box", {u"column", u"table"}, {}, uR"~(
    If z_<table>.IsDirty.<column> Then Txt<column>.text = z_<table>.<column> Else Txt<column>.text = ""
)~"};

// Binds each child table's grid to the loaded row's member that nameChildMembers assigned to it.
const LineTable kChildRows{u"edit page handlers child rows", {u"child", u"table", u"member"}, {}, uR"~(
    Dtg<child>.DataSource = z_<table>.<member>
    Dtg<child>.DataBind()
)~"};

const LineTable kHandlerEnd{u"edit page handlers handler end", {}, {}, uR"~(
End Sub

)~"};

// y_ gathers the key values that pick the row to update, and z_ the values to write.
const LineTable kSaveStart{u"edit page handlers save start", {u"table"}, {}, uR"~(
    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ok.Click
    Dim y_<table> As New <table>()
    Dim z_<table> As New <table>()
)~"};

const LineTable kTextBoxToValue{u"edit page handlers text box to value", {u"table", u"column"}, {}, uR"~(
        z_<table>.<column> = Txt<column>.Text
)~"};

// The row as stored, read by the key the boxes hold: a box left empty where the row holds
// no value (NULL), or where no row is stored yet, does not set its column, so the value
// stays NULL (or the database's default).
const LineTable kStoredRow{u"edit page handlers stored row", {u"table"}, {}, uR"~(
    Dim x_<table> As <table> = <table>Manager.Get<table>(y_<table>)
)~"};

// A box is copied when it holds text, or when x_ marks the column IsDirty. Emptying a box whose
// stored row had the column set therefore still writes the empty text.
const LineTable kTextBoxToChange{u"edit page handlers text box to change", {u"table", u"column"}, {}, uR"~(
        If Txt<column>.Text <> "" Or x_<table>.IsDirty.<column> Then z_<table>.<column> = Txt<column>.Text
)~"};

const LineTable kTextBoxToKey{u"edit page handlers text box to key", {u"table", u"column"}, {}, uR"~(
        y_<table>.<column> = Txt<column>.Text
)~"};

// Calls the two-argument Save, which updates the row the reader finds for y_, or inserts z_ when
// it finds none.
const LineTable kSaveCall{u"edit page handlers save call", {u"table"}, {}, uR"~(
    Save<table>(z_<table>, y_<table>)
)~"};

// Without key columns the criteria object is empty: saving would update every row of the
// table and deleting would delete them all, so the two buttons refuse instead.
const LineTable kNoKeyRefusal{u"edit page handlers no key refusal", {u"table"}, {}, uR"~(
    Throw New System.InvalidOperationException("<table:text> has no primary key")
)~"};

// Every button handler ends by running initpage again, which empties the boxes and clears the
// selections.
const LineTable kButtonHandlerEnd{u"edit page handlers button handler end", {}, {}, uR"~(
    initpage()
    End Sub

)~"};

const LineTable kDeleteStart{u"edit page handlers delete start", {u"table"}, {}, uR"~(
    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Delete.Click
    Dim z_<table> As New <table>()
)~"};

const LineTable kDeleteCall{u"edit page handlers delete call", {u"table"}, {}, uR"~(
    Delete<table>(z_<table>)
)~"};

const LineTable kCancelStart{u"edit page handlers cancel start", {}, {}, uR"~(
    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Cancel.Click
)~"};

const LineTable kSelectStart{u"edit page handlers select start", {u"table"}, {}, uR"~(
    Private Sub Dtg<table>_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles Dtg<table>.SelectedIndexChanged
    Dim i As Integer
    Dim z_<table> as new <table>
)~"};

// The row is taken by its position in the grid, so the list is read in the grid's order:
// initpage binds the grid ordered by the last key column.
const LineTable kSelectOrder{u"edit page handlers select order", {u"table", u"column"}, {}, uR"~(
    z_<table>.OrderClause = "<column:sql>"
)~"};

// The list is indexed by the grid's SelectedIndex, which is only correct while the list has the
// rows and order the grid was bound with.
const LineTable kSelectRow{u"edit page handlers select row", {u"table"}, {}, uR"~(
    z_<table>= List<table>(z_<table>)(Dtg<table>.SelectedIndex)
)~"};

const LineTable kValueToTextBox{u"edit page handlers value to text box", {u"column", u"table"}, {}, uR"~(
        If z_<table>.IsDirty.<column> Then Txt<column>.Text = z_<table>.<column> Else Txt<column>.Text = ""
)~"};

// Selects the key drop-down item equal to the box. When none matches, the loop ends with the last
// item selected; an empty list selects nothing.
const LineTable kSelectKey{u"edit page handlers select key", {u"column"}, {}, uR"~(
    For i = 0 To Ddl<column>.Items.Count - 1
        Ddl<column>.SelectedIndex = i
        If Txt<column>.Text = Ddl<column>.SelectedItem.Value Then Exit For
    Next i
)~"};

// The grid handler's end, with no empty line, and the end of the class.
const LineTable kClassEnd{u"edit page handlers class end", {}, {}, uR"~(
    End Sub
End Class
)~"};

// Emits `block` once per name, as <column> beside <table>.
void emitPerColumn(ModuleFile& code, const LineTable& block, const EditPageNames& names,
                   const QStringList& columns)
{
    // The page placeholders are copied once and only the appended column entry changes per name.
    // An empty list writes nothing, which the key-dependent callers rely on when the table has no
    // primary key.
    Placeholders values = names.placeholders();
    values.append({QStringLiteral("column"), QString()});
    for (const QString& column : columns) {
        values.last().second = column;
        writeLineTable(code, block, values);
    }
}

} // namespace

void writeLookupHandlers(ModuleFile& code, const EditPageLists& lists)
{
    // Only seen entries within the foreign-key pass are written. All SelectedIndexChanged handlers
    // come before all PreRender handlers.
    const QList<ForeignKeyEntry> lookups = lists.lookupEntries();
    for (const ForeignKeyEntry& entry : lookups)
        writeLineTable(code, kLookupHandler, {{QStringLiteral("column"), entry.column}});
    for (const ForeignKeyEntry& entry : lookups)
        writeLineTable(code, kPreRenderHandler, {{QStringLiteral("column"), entry.column}});
}

void writeKeyHandlers(ModuleFile& code, const EditPageNames& names, const EditPageLists& lists,
                      const QStringList& columns)
{
    const QStringList& keys = lists.pkColumns;
    // For keys A, B, C: A's handler filters by A and rebinds B's and C's drop-downs; B's filters
    // by A and B and rebinds C's; C's filters by all three and rebinds none. A table without key
    // columns gets no key handlers.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        emitPerColumn(code, kKeyHandlerStart, names, {keys.at(i)});
        emitPerColumn(code, kKeyCriterion, names, keys.mid(0, i + 1));
        for (const QString& later : keys.mid(i + 1)) {
            emitPerColumn(code, kLaterKeySource, names, {later});
            // A later key's items keep each value once, and withEnd is false because the handler
            // goes on after them.
            writeKeyItems(code, later, /*distinct=*/true, /*withEnd=*/false);
        }
        writeLineTable(code, kKeyHandlerRead, names.placeholders());
        emitPerColumn(code, kRowToTextBox, names, columns);
        for (const ChildEntry& child : lists.children) {
            Placeholders childValues = names.placeholders();
            childValues.append({QStringLiteral("child"), child.table});
            childValues.append({QStringLiteral("member"), child.member});
            writeLineTable(code, kChildRows, childValues);
        }
        writeLineTable(code, kHandlerEnd, {});
    }
}

void writeButtonHandlers(ModuleFile& code, const EditPageNames& names, const EditPageLists& lists,
                         const QStringList& columns)
{
    const QStringList& keys = lists.pkColumns;
    writeLineTable(code, kSaveStart, names.placeholders());
    // Without key columns every box goes into z_, and the refusal takes the place of the Save call
    // below.
    if (keys.isEmpty()) {
        emitPerColumn(code, kTextBoxToValue, names, columns);
    } else {
        emitPerColumn(code, kTextBoxToKey, names, keys);
        writeLineTable(code, kStoredRow, names.placeholders());
        emitPerColumn(code, kTextBoxToChange, names, columns);
    }
    writeLineTable(code, keys.isEmpty() ? kNoKeyRefusal : kSaveCall, names.placeholders());
    writeLineTable(code, kButtonHandlerEnd, {});

    writeLineTable(code, kDeleteStart, names.placeholders());
    // With no keys this writes nothing and kNoKeyRefusal follows, so the generated handler never
    // calls Delete<table>.
    emitPerColumn(code, kTextBoxToValue, names, keys);
    writeLineTable(code, keys.isEmpty() ? kNoKeyRefusal : kDeleteCall, names.placeholders());
    writeLineTable(code, kButtonHandlerEnd, {});

    writeLineTable(code, kCancelStart, {});
    writeLineTable(code, kButtonHandlerEnd, {});

    writeLineTable(code, kSelectStart, names.placeholders());
    // Orders the list by the last key column, the same order bindgrid uses for the grid. With no
    // keys, neither sets an OrderClause.
    if (!keys.isEmpty())
        emitPerColumn(code, kSelectOrder, names, {keys.last()});
    writeLineTable(code, kSelectRow, names.placeholders());
    emitPerColumn(code, kValueToTextBox, names, columns);
    // After the boxes are filled, each key drop-down is set to match its box.
    emitPerColumn(code, kSelectKey, names, keys);
    // kClassEnd ends both the select handler and the class, so nothing may be written after it.
    writeLineTable(code, kClassEnd, {});
}

// Lists all twenty-six line tables of this file, including those written only with key columns or
// only without them.
QList<const LineTable*> codeHandlerLineTables()
{
    return {&kLookupHandler,  &kPreRenderHandler, &kKeyHandlerStart, &kKeyCriterion,   &kLaterKeySource,
            &kKeyHandlerRead, &kRowToTextBox,     &kChildRows,       &kHandlerEnd,     &kSaveStart,
            &kTextBoxToValue, &kStoredRow,        &kTextBoxToChange, &kTextBoxToKey,   &kSaveCall,
            &kNoKeyRefusal,   &kButtonHandlerEnd, &kDeleteStart,     &kDeleteCall,     &kCancelStart,
            &kSelectStart,    &kSelectOrder,      &kSelectRow,       &kValueToTextBox, &kSelectKey,
            &kClassEnd};
}

} // namespace generators::web
