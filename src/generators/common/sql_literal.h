#pragma once
// How the generated VB.NET writes a property's value into the SQL it builds. The text is
// the same under every culture: dates as 'yyyy-MM-dd', times as 'HH:mm:ss' and timestamps
// as 'yyyy-MM-dd HH:mm:ss' (a fraction of a second follows only where the value has one,
// up to seven digits, trailing zeros dropped), numbers with a point, Yes/No as 1 or 0 (true
// or false on PostgreSQL). A
// text or binary property holding Nothing is written as NULL; binary values as the
// connected database's hexadecimal literal. Access SQL reads numbers and Yes/No bare and
// dates between # signs; MariaDB reads a backslash in text as an escape; SQL Server and
// Oracle read dates and timestamps in forms of their own (see sql_literal.cpp).

#include "platform/kinds/kind.h"

#include <QString>

namespace generators
{

// The literals the connected database reads, where they differ: its kind's
// (platform/kinds/).
using LiteralSyntax = platform::kinds::LiteralSyntax;

// Whether a column of this type code is binary (ADO's adBinary, adVarBinary, adLongVarBinary).
bool isBinaryType(int adoType);

// The VB expression of the SQL literal of `property` (as "z_Orders.Total"), a column of the
// type `adoType`, as a statement writes it to set the column.
QString sqlLiteral(int adoType, const QString& property, LiteralSyntax syntax);

// What follows `"<column>=` in a generated filter line: the rest of the string literal and
// the expression after it. A text property's filter stays as it has always been written
// (Nothing compares as '').
QString sqlMatchTail(int adoType, const QString& property, LiteralSyntax syntax);

// The same for a set term (`"<column>=` in an update), where Nothing is written as NULL.
QString sqlSetTail(int adoType, const QString& property, LiteralSyntax syntax);

} // namespace generators
