#pragma once
// The data browser's queries over the selected table: open, sort, value filter and range
// search, each made as one value (platform/ado/table_query.h) that every reader takes as it
// is. Table and column names come with the SQL form the page writes them in (the driver's
// quotes where they need them); values typed by the user go in as SQL literals, so a quote
// inside a value cannot end the literal.

#include "platform/ado/table_query.h"

#include <QString>

namespace browser
{

using platform::ado::RangeKind;
using platform::ado::SqlName;
using platform::ado::sqlString;
using platform::ado::TableQuery;

// The filter options s1(0..3), by index; -1 when none is chosen.
enum FilterKind : int { BeginWith = 0, EndWith = 1, Contain = 2, Equal = 3, NoFilter = -1 };

// How the range search writes a bound, by the data type code shown in `tp`: a number
// bare, a text in quotes, a date, a time of day or a timestamp in the driver's escape for
// it, which each driver turns into its own database's form. Codes of no such type: no
// bound.
RangeKind rangeKind(const QString& typeCode);
// A number column of that type code holds its values in single precision (a `real`, a
// FLOAT of few digits): a value typed into it is not the double its text reads as.
bool singlePrecision(const QString& typeCode);

TableQuery openQuery(const SqlName& table);
TableQuery sortQuery(const SqlName& table, const SqlName& column, bool descending);
TableQuery filterQuery(const SqlName& table, const SqlName& column, const QString& value, int kind);
// Empty bounds are left out; a date or timestamp bound is "yyyy-mm-dd", a time bound
// "hh:mm:ss", or anything typed that reads as neither (which the database then refuses).
// Number bounds of a single-precision column are compared as the column holds them, so
// that a row holding a bound as typed is in the range.
TableQuery rangeQuery(const SqlName& table, const SqlName& column, RangeKind kind, const QString& from,
                      const QString& to, bool singlePrecision = false);

} // namespace browser
