#pragma once
// The rows of an Access file's tables for the data browser: every read goes to the reader
// program (access_row_stream.h), never through a driver in the program's process. The
// browser's query comes as a value (table_query.h); its sort, filter and range search
// (access_queries.h) run in the reader, which holds one column for an order and tests a
// filter's columns before it reads a whole row.

#include "platform/ado/connection_impl.h"
#include "platform/ado/row_cursor.h"

namespace platform::ado
{

// What a Cancel of the connection ends the reader's waits by (odbc::Running): the connection
// itself, which has no driver's handle.
const void* accessStopKey(const Connection::Impl& connection);

// A cursor over the rows of the browser's query over a table of the file. With `first`, the
// cursor starts at that row (of those a filter keeps): the reader passes over the rows before
// it, and `first` becomes 0.
Status openAccessCursor(Connection::Impl& connection, const TableQuery& query,
                        std::unique_ptr<RowCursor>* out, qint64* first = nullptr);
// The number of rows of the query: a whole table is counted by the reader without its values.
Status countAccessRows(Connection::Impl& connection, const TableQuery& query, qint64* count);

// The same for a statement: one that reads a whole table as the query of it, any other as the
// reader runs it.
Status openAccessCursor(Connection::Impl& connection, const QString& sql, std::unique_ptr<RowCursor>* out);
Status countAccessRows(Connection::Impl& connection, const QString& sql, qint64* count);

// What `sql` gives on the file: the columns of a whole table from the catalogue; any other
// statement run by the reader, with its rows unless `fieldsOnly`.
Status queryAccessFile(Connection::Impl& connection, const QString& sql, Recordset* out, bool fieldsOnly);

} // namespace platform::ado
