#pragma once
// The rows of an Access file's tables for the data browser: every read goes to the reader
// program (access_row_stream.h), never through the driver in the program's process. The
// browser's sorts, filters and range searches (access_queries.h) run in the reader too, which
// holds one column for an order and tests a filter's columns before it reads a whole row.

#include "platform/ado/connection_impl.h"
#include "platform/ado/row_cursor.h"

namespace platform::ado
{

// A cursor over the rows of `sql` (one of the browser's forms over a table of the file); a
// statement of any other form is refused with the reason. With `first`, the cursor starts at
// that row (of those a filter keeps): the reader passes over the rows before it, and `first`
// becomes 0.
Status openAccessCursor(Connection::Impl& connection, const QString& sql, std::unique_ptr<RowCursor>* out,
                        qint64* first = nullptr);
// The number of rows of `sql`: a whole table is counted by the reader without its values.
Status countAccessRows(Connection::Impl& connection, const QString& sql, qint64* count);

} // namespace platform::ado
