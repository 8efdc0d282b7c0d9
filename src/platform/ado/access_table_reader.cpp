/*
 * Runs in the reader process. streamAccessTable opens the file with the MDBTools library, reads
 * the table's columns and sends them as the header frame. It then walks the rows with
 * mdb_fetch_row, sends them in blocks of frames, and ends with the end frame. Reader holds the
 * library's handle and table definition for the length of the call and frees them on every return;
 * its value method turns the current row's bytes into the text sent for them. Output goes to a raw
 * descriptor through writeAll, which completes writes cut short or interrupted.
 */
#include "platform/ado/access_table_reader.h"
#include "platform/ado/access_row_wire.h"
#include "platform/ado/access_stored_values.h"
#include "platform/ado/odbc_support.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <unistd.h>

#include <mdbtools.h>

namespace platform::ado
{

namespace
{

// A block goes out once it holds this much: the first screen comes after one block.
constexpr qsizetype kBlockBytes = 128 * 1024;
// Whichever limit is met first sends the block: 500 short rows, or fewer rows whose values reach
// 128 KiB.
constexpr int kBlockRows = 500;

bool writeAll(int fd, const QByteArray& bytes)
{
    // write may take fewer bytes than asked, so the loop goes on from `written` until all are
    // gone. A call interrupted by a signal is tried again; any other failure, or a write of
    // nothing, gives false, which the caller takes to mean the program stopped reading.
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

// The SQL type the MDBTools driver describes a column with, so that the grid's columns keep
// the type codes they had when the driver read the rows.
SQLSMALLINT driverTypeOf(const MdbColumn& column)
{
    // A date/time column in the short-date format becomes a date type, any other a timestamp;
    // every type not listed becomes SQL_VARCHAR.
    switch (column.col_type) {
    case MDB_BOOL:
        return SQL_BIT;
    case MDB_BYTE:
        return SQL_TINYINT;
    case MDB_INT:
        return SQL_SMALLINT;
    case MDB_LONGINT:
        return SQL_INTEGER;
    case MDB_MONEY:
        return SQL_DECIMAL;
    case MDB_FLOAT:
        return SQL_FLOAT;
    case MDB_DOUBLE:
        return SQL_DOUBLE;
    case MDB_DATETIME:
        return mdb_col_is_shortdate(&column) ? SQL_TYPE_DATE : SQL_TYPE_TIMESTAMP;
    case MDB_NUMERIC:
        return SQL_NUMERIC;
    case MDB_MEMO:
    case MDB_REPID: // as the driver describes it
        return SQL_LONGVARCHAR;
    case MDB_OLE:
        return SQL_LONGVARBINARY;
    default:
        return SQL_VARCHAR;
    }
}

// The table definition is freed before the handle it was read through is closed.
struct Reader {
    MdbHandle* mdb = nullptr;
    MdbTableDef* table = nullptr;
    bool unicode = false;
    std::vector<MdbColumn*> columns;
    QByteArray text; // the value being written, kept to spare an allocation a value

    ~Reader()
    {
        if (table)
            mdb_free_tabledef(table);
        if (mdb)
            mdb_close(mdb);
    }

    // The current row's value of `column`, as the driver's text (a null as "").
    void value(const MdbColumn& column, RowBlockWriter* block)
    {
        // The current row's value is read as `length` bytes from `start` in the page buffer,
        // mdb->pg_buf.
        const int start = column.cur_value_start, length = column.cur_value_len;
        if (column.col_type == MDB_BOOL) {
            // The library marks a Yes by a clear null bit.
            block->addValue(length ? "0" : "1", 1);
            return;
        }
        // A value with no bytes, or whose bytes would fall outside the page, is sent as empty
        // instead of being read past the buffer: start 4000 and length 200 on a 4096-byte page end
        // at 4200.
        if (length <= 0 || start < 0 || start + length > int(mdb->fmt->pg_size)) {
            block->addValue("", 0);
            return;
        }
        // An 8-byte date is written by jetDateText from its stored double; when that gives
        // nothing, the value falls through to the library's text below.
        if (column.col_type == MDB_DATETIME && length == 8) {
            if (const auto date = jetDateText(mdb_get_double(mdb->pg_buf, start))) {
                text = date->toUtf8();
                block->addValue(text.constData(), quint32(text.size()));
                return;
            }
        }
        // An OLE value is read whole by the library and sent as upper-case hex between X' and ':
        // the bytes 0a ff become X'0AFF'. The library's buffer is released with g_free.
        if (column.col_type == MDB_OLE) {
            size_t size = 0;
            void* bytes = mdb_ole_read_full(mdb, const_cast<MdbColumn*>(&column), &size);
            text =
                "X'" + QByteArray(static_cast<const char*>(bytes), qsizetype(size)).toHex().toUpper() + "'";
            g_free(bytes);
            block->addValue(text.constData(), quint32(text.size()));
            return;
        }
        // The stored bytes are copied before conversion, because the question-mark check below may
        // decode them itself.
        const QByteArray stored(reinterpret_cast<const char*>(mdb->pg_buf) + start, length);
        // A numeric value needs the column's scale and precision to place its decimal point; every
        // other type goes through the generic converter. A conversion that gives nothing becomes
        // an empty value.
        char* made = column.col_type == MDB_NUMERIC
                         ? mdb_numeric_to_string(mdb, start, column.col_scale, column.col_prec)
                         : mdb_col_to_string(mdb, mdb->pg_buf, start, column.col_type, length);
        text = made ? QByteArray(made) : QByteArray();
        g_free(made);
        // The library writes a question mark for a character beyond the Basic Multilingual
        // Plane: the file's own text has it.
        if (unicode && column.col_type == MDB_TEXT && text.contains('?'))
            text = jetText(stored).toUtf8();
        block->addValue(text.constData(), quint32(text.size()));
    }
};

} // namespace

// Each failure the program can still hear goes out as a failure frame through `failed`. When a
// write has already failed, the status is only returned, since another frame would fail the same
// way.
Status streamAccessTable(const QString& path, const QString& tableName, int out)
{
    const auto failed = [&](const QString& reason) {
        const Status status = Status::failure(reason);
        writeAll(out, rowFrame(RowFrame::Failure, reason.toUtf8()));
        return status;
    };
    Reader r;
    // Reader's destructor closes whatever is opened here, on every return below.
    r.mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!r.mdb)
        return failed(QStringLiteral("%1 cannot be opened as an Access file").arg(path));
    // Files of JET3 are not read as Unicode, so the question-mark repair in value is skipped for
    // them.
    r.unicode = r.mdb->f->jet_version != MDB_VER_JET3;
    // Dates and booleans are given a fixed text form before any row is converted.
    mdb_set_date_fmt(r.mdb, "%Y-%m-%d %H:%M:%S");
    mdb_set_boolean_fmt_numbers(r.mdb);
    QByteArray name = tableName.toUtf8();
    // The library takes a writable name, so the UTF-8 copy is held in `name` for the call.
    r.table = mdb_read_table_by_name(r.mdb, name.data(), MDB_TABLE);
    if (!r.table || !mdb_read_columns(r.table))
        return failed(QStringLiteral("%1 holds no table %2 that can be read").arg(path, tableName));
    RowStreamHeader header;
    header.storedRows = r.table->num_rows;
    // The columns are kept in the header's order, so each row's values follow the header's fields
    // one for one, as readRowBlock splits them.
    for (guint i = 0; i < r.table->num_cols; ++i) {
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(r.table->columns, i));
        r.columns.push_back(column);
        header.fields.append({QString::fromUtf8(column->name), odbc::adoTypeOf(driverTypeOf(*column))});
    }
    if (!writeAll(out, rowFrame(RowFrame::Header, headerPayload(header))))
        return Status::failure(QStringLiteral("the program stopped reading"));
    mdb_rewind_table(r.table);
    RowBlockWriter block;
    quint64 read = 0;
    while (mdb_fetch_row(r.table)) {
        // `read` counts each row before it is used: with 10 stored rows, the 11th fetched row ends
        // the stream with a failure, and the rows still in the block are not sent.
        if (++read > header.storedRows)
            return failed(QStringLiteral("the table %1 gives more rows than the %2 it stores: %3 is damaged")
                              .arg(tableName)
                              .arg(header.storedRows)
                              .arg(path));
        block.beginRow();
        for (const MdbColumn* column : r.columns)
            r.value(*column, &block);
        if (block.size() >= kBlockBytes || block.rows() >= kBlockRows) {
            if (!writeAll(out, rowFrame(RowFrame::Rows, block.take())))
                return Status::failure(QStringLiteral("the program stopped reading"));
        }
    }
    // A last block below both limits still goes out; an empty one is not sent.
    if (block.rows() > 0 && !writeAll(out, rowFrame(RowFrame::Rows, block.take())))
        return Status::failure(QStringLiteral("the program stopped reading"));
    writeAll(out, rowFrame(RowFrame::End, {}));
    return {};
}

} // namespace platform::ado
