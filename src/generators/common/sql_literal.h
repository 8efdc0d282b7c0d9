#pragma once
// How the generated VB.NET writes a property's value into the SQL it builds. The text is
// the same under every culture: dates as 'yyyy-MM-dd', times as 'HH:mm:ss' and timestamps
// as 'yyyy-MM-dd HH:mm:ss' (a fraction of a second follows only where the value has one,
// up to seven digits, trailing zeros dropped), numbers with a point, Yes/No as 1 or 0 (true
// or false on PostgreSQL). A
// text or binary property holding Nothing is written as NULL; binary values as the
// connected database's hexadecimal literal. Access SQL reads numbers and Yes/No bare and
// dates between # signs; MariaDB reads a backslash in text as an escape.

#include <QString>

namespace generators
{

// The literals the connected database reads, where they differ.
enum class LiteralSyntax {
    standard,   // SQLite and the others: X'..' for binary
    mysql,      // MariaDB and MySQL: X'..' for binary, a backslash in text doubled, a FLOAT
                // compared as the double it widens to
    postgresql, // decode('..', 'hex') for binary
    sqlServer,  // 0x.. for binary
    access,     // numbers, dates and Yes/No unquoted
};

// The literal syntax of a database by the name its driver reports (SQL_DBMS_NAME).
LiteralSyntax literalSyntaxOf(const QString& dbmsName);

// Whether a column of this type code is binary (ADO's adBinary, adVarBinary, adLongVarBinary).
bool isBinaryType(int adoType);

// The VB expression of the SQL literal of `property` (as "z_Orders.Total"), a column of the
// type `adoType`, as a statement writes it to set the column.
QString sqlLiteral(int adoType, const QString& property, LiteralSyntax syntax);

// What follows `"<column>` in a generated filter line: the rest of the string literal and
// the expression after it. A text or binary property holding Nothing finds the rows whose
// value is NULL (" IS NULL"); any other value is compared with "=" and its literal.
QString sqlCriterionTail(int adoType, const QString& property, LiteralSyntax syntax);

// Whether the database has no equality for a column of this type, so that no filter can
// compare it: a long binary of SQL Server (image), Oracle (BLOB, LONG RAW) or Access (OLE
// Object). `dbmsName` is the name the driver reports (ACCESS for an Access file).
bool lacksEquality(int adoType, const QString& dbmsName);

// The message of the error a generated member raises for a criterion on such a column, as
// it stands between the quotes of a VB string.
QString criterionRefusal(const QString& table, const QString& column);

// What follows `"<column>=` in a set term of an update, where Nothing is written as NULL.
QString sqlSetTail(int adoType, const QString& property, LiteralSyntax syntax);

} // namespace generators
