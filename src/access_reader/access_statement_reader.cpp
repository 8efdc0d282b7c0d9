/*
 * Runs one SQL statement on an Access file through MDBTools' SQL layer and streams the result to
 * the descriptor `out` as frames: a header naming each result column with its type code, then
 * blocks of at most kBlockRows rows of text values, then an end frame. Any earlier failure sends a
 * single failure frame instead. With `columnsOnly`, only the header and the end frame go out. If
 * any write of a header or block fails, the function returns "the program stopped reading" and
 * sends no end frame.
 */
#include "access_reader/access_statement_reader.h"
#include "access_reader/access_catalogue_reader.h"
#include "access_reader/access_table_reader.h"

#include <QFile>
#include <QScopeGuard>

#include <cstring>
#include <mdbsql.h>

namespace platform::ado
{

namespace
{

// A block goes out once it holds this many rows.
constexpr int kBlockRows = 500;

// The column of the statement's table a column of its result names; null for one of its
// own making.
const MdbColumn* tableColumn(const MdbTableDef& table, const char* name)
{
    // A linear search with a case-insensitive name match where the first match wins. A result
    // column that matches no table column gets a null result, and the header then types it as
    // adVarWChar.
    for (guint i = 0; i < table.num_cols; ++i) {
        const auto* column = static_cast<const MdbColumn*>(g_ptr_array_index(table.columns, i));
        if (g_ascii_strcasecmp(column->name, name) == 0)
            return column;
    }
    return nullptr;
}

} // namespace

Status streamAccessStatement(const RowStreamRequest& request, int out)
{
    // Sends the reason to the reader before returning it. Whether that write succeeded is not
    // checked.
    const auto failed = [&](const QString& reason) {
        writeRowFrame(out, RowFrame::Failure, reason.toUtf8());
        return Status::failure(reason);
    };
    const Status stopped = Status::failure(QStringLiteral("the program stopped reading"));
    MdbSQL* sql = mdb_sql_init();
    // The guard releases the SQL handle on every return, including when the file fails to open.
    const auto closing = qScopeGuard([sql] { mdb_sql_exit(sql); });
    QByteArray path = QFile::encodeName(request.path);
    if (!mdb_sql_open(sql, path.data()))
        return failed(QStringLiteral("%1 cannot be opened as an Access file").arg(request.path));
    // Dates arrive as text such as "2005-01-31 00:00:00", and Yes/No values arrive as numbers
    // rather than words.
    mdb_set_date_fmt(sql->mdb, "%Y-%m-%d %H:%M:%S");
    mdb_set_boolean_fmt_numbers(sql->mdb);
    const QByteArray text = request.statement.toUtf8();
    // A statement that runs but leaves no current table counts as a failure, because there are no
    // rows to describe.
    if (!mdb_sql_run_query(sql, text.constData()) || !sql->cur_table) {
        const QString reason = mdb_sql_has_error(sql) ? QString::fromUtf8(mdb_sql_last_error(sql))
                                                      : QStringLiteral("the statement gives no rows");
        return failed(QStringLiteral("the statement \"%1\" cannot be run on %2: %3")
                          .arg(request.statement, request.path, reason.trimmed()));
    }
    RowStreamHeader header;
    // This is the count of rows stored in the table, not the number the statement will yield.
    header.storedRows = sql->cur_table->num_rows;
    for (guint i = 0; i < sql->num_columns; ++i) {
        const auto* column = static_cast<const MdbSQLColumn*>(g_ptr_array_index(sql->columns, i));
        const MdbColumn* read = tableColumn(*sql->cur_table, column->name);
        header.fields.append({QString::fromUtf8(column->name), read ? accessColumnType(*read) : adVarWChar});
    }
    if (!writeRowFrame(out, RowFrame::Header, headerPayload(header)))
        return stopped;
    if (!request.columnsOnly) {
        // Binds every result column, so each fetch below refills the strings in bound_values.
        mdb_sql_bind_all(sql);
        RowBlockWriter block;
        while (mdb_sql_fetch_row(sql, sql->cur_table)) {
            block.beginRow();
            for (guint i = 0; i < sql->num_columns; ++i) {
                const auto* value = static_cast<const char*>(g_ptr_array_index(sql->bound_values, i));
                block.addValue(value, quint32(std::strlen(value)));
            }
            // Sends a block once it holds kBlockRows rows. For example, 1,234 rows go out as two
            // frames of 500 inside the loop and a final frame of 234 after it.
            if (block.rows() >= kBlockRows && !writeRowFrame(out, RowFrame::Rows, block.take()))
                return stopped;
        }
        if (block.rows() > 0 && !writeRowFrame(out, RowFrame::Rows, block.take()))
            return stopped;
    }
    // The result of the end frame's write is ignored, so success is returned either way.
    writeRowFrame(out, RowFrame::End, {});
    return {};
}

} // namespace platform::ado
