#pragma once
// The data browser's filters and orders over an Access table, taken from the browser's query
// as a value (table_query.h) and done over the rows the reader of Access files reads: the
// MDBTools SQL engine has no ORDER BY, compares text with regard to case, and compares
// neither dates nor currency nor a number with a quoted value, so its own answers to such a
// WHERE would be wrong rows.

#include "platform/ado/access_catalogue.h"
#include "platform/ado/access_wire.h"
#include "platform/ado/row_cursor.h"

namespace platform::ado
{

struct AccessQueryPlan {
    QList<AccessCondition> conditions; // the filter's and the range's: all of them hold for a row kept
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

// Whether a row meets every condition: a row's values by column, of which only the
// conditions' columns are read. A condition whose literal the column's type cannot read
// meets no row.
RowCursor::RowTest accessRowTest(const QList<AccessCondition>& conditions);

// How the reader reads the browser's query over `table`: the conditions of the filter and the
// range, which the reader tests as it reads, and the column it puts the rows in order by. A
// query naming a column the table lacks, or comparing a number or date column with a value
// that reads as none, gives the reason instead.
Status planAccessQuery(const AccessTable& table, const TableQuery& query, AccessQueryPlan* plan);

} // namespace platform::ado
