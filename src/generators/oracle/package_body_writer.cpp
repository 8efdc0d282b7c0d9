/*
 * Writes the PL/SQL package body of one table. Get_Rows opens a cursor over the table; each
 * parameter left NULL matches every row. Insert_Row inserts the row and reads back its rowid
 * through a cursor on the key columns. Update_Row and Delete_Row find their row by rowid. The
 * order of calls matters: writePackageBodyGetRows opens CREATE OR REPLACE PACKAGE BODY, and
 * writePackageBodyRowProcedures must follow it, because its last template ends the package with
 * END <table>_PKG and "/".
 */
#include "generators/oracle/package_body_writer.h"

#include "generators/oracle/package_rows.h"

namespace generators::oracle
{

namespace
{

// The WHERE line ends in eight blanks, written as they stand.
const LineTable kGetRows{u"package body get rows", {u"table", u"column", u"type", u"comma"}, {u"column"}, uR"(
CREATE OR REPLACE PACKAGE BODY <table>_PKG as
PROCEDURE Get_Rows(z_CURSOR IN OUT MY_CURSOR,
        z_Rowid VARCHAR2 DEFAULT NULL,
[column]        z_<column> <type> DEFAULT NULL<comma>
) IS
        y_CURSOR MY_CURSOR;
    BEGIN
             OPEN y_CURSOR FOR
             SELECT rowid,
[column]             <column:sql><comma>
             from <table:sql>
        WHERE (z_Rowid = Rowid OR z_Rowid IS NULL)        
[column]        AND (z_<column>=<column:sql> OR z_<column> IS NULL)
;
        z_CURSOR := y_CURSOR;
    exception when others then
              RAISE NO_DATA_FOUND;
    END get_rows
    ;
)"};

// One key condition per line, its joiner at the start; ";" ends the cursor.
const LineTable kInsertRow{u"package body insert row",
                           {u"table", u"column", u"type", u"comma", u"key_column", u"key_joiner"},
                           {u"column", u"key"},
                           uR"(
PROCEDURE Insert_Row(z_Rowid IN OUT VARCHAR2,
[column]        z_<column> <type> DEFAULT NULL<comma>
) IS
   CURSOR C IS SELECT rowid FROM <table:sql>
[key]<key_joiner><key_column:sql>=z_<key_column>
;
Begin
  INSERT INTO <table:sql>(
[column]        <column:sql><comma>
         ) VALUES (
[column]        z_<column><comma>
  );
  OPEN C;
  FETCH C INTO z_Rowid;
  if (C%NOTFOUND) then
    CLOSE C;
    RAISE NO_DATA_FOUND;
  end if;
 CLOSE C;
END Insert_Row;
)"};

// A NULL parameter keeps the stored value of its column.
const LineTable kUpdateRow{
    u"package body update row", {u"table", u"column", u"type", u"comma"}, {u"column"}, uR"(
PROCEDURE Update_Row(z_Rowid IN OUT VARCHAR2,
[column]        z_<column> <type> DEFAULT NULL<comma>
) IS
BEGIN
  Update <table:sql>
  SET
[column]        <column:sql> = decode(z_<column>, null, <column:sql>, z_<column>)<comma>
  WHERE rowid = z_rowid;
  if (SQL%NOTFOUND) then
    RAISE NO_DATA_FOUND;
  end if;

END Update_Row;

)"};

// Besides Delete_Row, this template ends the package body, so it is written last.
const LineTable kDeleteRowAndEnd{u"package body delete row", {u"table"}, {}, uR"(
PROCEDURE Delete_Row(z_Rowid VARCHAR2) IS
BEGIN
  DELETE FROM <table:sql>
  WHERE  rowid = z_Rowid;

  if (SQL%NOTFOUND) then
    RAISE NO_DATA_FOUND;
  end if;
END Delete_Row;

END <table>_PKG;
/
)"};

} // namespace

// The column rows come from packageColumnRows, so <column> is the member name and <column:sql> the
// SQL name.
void writePackageBodyGetRows(ModuleFile& file, const QString& table,
                             const QList<platform::ado::Field>& columns)
{
    writeTableColumns(file, kGetRows, table, columns);
}

void writePackageBodyRowProcedures(ModuleFile& file, const QString& table,
                                   const QList<platform::ado::Field>& columns, const QStringList& keyColumns)
{
    // All three procedures share this one value, and Insert_Row and Update_Row share one column
    // row set built once.
    const Placeholders values{{QStringLiteral("table"), table}};
    const RowSet columnRows = packageColumnRows(file, table, columns);
    // With no key columns, as when the primary key could not be read, the cursor has no where
    // clause and FETCH returns the rowid of whichever row comes first. Keys {ID, CODE} give "
    // where ID=z_ID" then " and CODE=z_CODE".
    writeLineTable(
        file, kInsertRow, values,
        {{QStringLiteral("column"), columnRows}, {QStringLiteral("key"), keyColumnRows(keyColumns)}});
    writeLineTable(file, kUpdateRow, values, {{QStringLiteral("column"), columnRows}});
    // Delete_Row needs only the table, since it deletes by rowid.
    writeLineTable(file, kDeleteRowAndEnd, values);
}

// Every line table this file writes, in writing order.
QList<const LineTable*> packageBodyLineTables()
{
    return {&kGetRows, &kInsertRow, &kUpdateRow, &kDeleteRowAndEnd};
}

} // namespace generators::oracle
