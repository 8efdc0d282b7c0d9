#pragma once
// The data browser's filters and orders over an Access table, taken from the browser's query
// as a value (table_query.h) and done over the rows the reader of Access files reads: the
// MDBTools SQL engine has no ORDER BY, compares text with regard to case, and compares
// neither dates nor currency nor a number with a quoted value, so its own answers to such a
// WHERE would be wrong rows.

#include "platform/ado/access_catalogue.h"
#include "platform/ado/row_cursor.h"

namespace platform::ado
{

struct AccessQueryPlan {
    RowCursor::RowTest keep; // the rows the filter and the range keep; none: every row
    // The order's column (-1: none), its type in the catalogue and its direction, for a
    // reader that puts the rows in order itself (accessArrangement).
    int sortColumn = -1;
    int sortType = adEmpty;
    bool descending = false;
};

// The order of rows by one column's values of the catalogue's `type`: numbers and moments by
// value, text in a case-blind order; empty values (nulls) first when ascending; rows with
// equal values keep their order.
RowCursor::RowArrangement accessArrangement(int column, int type, bool descending);

// How the reader and the program read the browser's query over `table`: the reader puts the
// rows in order, the plan's test keeps those of the filter and the range as they come. A
// query naming a column the table lacks, or comparing a number or date column with a value
// that reads as none, gives the reason instead.
Status planAccessQuery(const AccessTable& table, const TableQuery& query, AccessQueryPlan* plan);

} // namespace platform::ado
