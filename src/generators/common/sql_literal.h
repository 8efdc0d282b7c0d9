#pragma once
// How the generated VB.NET writes a property's value into the SQL it builds. The text is
// the same under every culture: dates as 'yyyy-MM-dd', times as 'HH:mm:ss' and timestamps
// as 'yyyy-MM-dd HH:mm:ss' (a fraction of a second follows only where the value has one,
// up to seven digits, trailing zeros dropped), numbers with a point, Yes/No as 1 or 0. A
// text or binary property holding Nothing is written as NULL; binary values as the
// connected database's hexadecimal literal. Access SQL reads numbers and Yes/No bare and
// dates between # signs.

#include "generators/common/line_table.h"

#include <QString>

namespace generators
{

// The SQL the connected database speaks, as far as literals differ.
enum class SqlDialect {
    standard,   // SQLite, MariaDB, MySQL and the others: X'..' for binary
    postgresql, // decode('..', 'hex') for binary
    sqlServer,  // 0x.. for binary
    access,     // numbers, dates and Yes/No unquoted
};

// The dialect of a database by the name its driver reports (SQL_DBMS_NAME).
SqlDialect sqlDialectOf(const QString& dbmsName);

// Whether a column of this type code is binary (ADO's adBinary, adVarBinary, adLongVarBinary).
bool isBinaryType(int adoType);

// The VB expression of the SQL literal of `property` (as "z_Orders.Total"), a column of the
// type `adoType`, as a statement writes it to set the column.
QString sqlLiteral(int adoType, const QString& property, SqlDialect dialect);

// What follows `"<column>=` in a generated filter line: the rest of the string literal and
// the expression after it. A text property's filter stays as it has always been written
// (Nothing compares as '').
QString sqlMatchTail(int adoType, const QString& property, SqlDialect dialect);

// The same for a set term (`"<column>=` in an update), where Nothing is written as NULL.
QString sqlSetTail(int adoType, const QString& property, SqlDialect dialect);

// The value a data reader gives for a column of the type `adoType`, `field` being the
// reader's item (as `rdr("Code")`), as its property takes it: a GUID as its text, a time
// (which readers give as a time span) as a Date on the first day.
QString readValue(int adoType, const QString& field);

// Rows of <column> and <read> (readValue of `rdr("<prefix><column>")`) for these fields.
RowSet readRows(const QList<platform::ado::Field>& fields, const QString& prefix = QString());

} // namespace generators
