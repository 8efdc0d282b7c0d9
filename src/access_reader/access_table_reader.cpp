#include "access_reader/access_table_reader.h"
#include "access_reader/access_catalogue_reader.h"
#include "access_reader/access_stored_values.h"
#include "platform/ado/access_queries.h"
#include "platform/ado/access_wire.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>

#include <atomic>
#include <cerrno>
#include <thread>
#include <unistd.h>

#include <mdbtools.h>

namespace platform::ado
{

namespace
{

// A block goes out once it holds this much: the first screen comes after one block.
constexpr qsizetype kBlockBytes = 128 * 1024;
constexpr int kBlockRows = 500;
// How often a reader at work without rows to send says so.
constexpr qint64 kProgressMs = 500;

bool writeAll(int fd, const QByteArray& bytes)
{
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

struct Reader {
    MdbHandle* mdb = nullptr;
    MdbTableDef* table = nullptr;
    bool unicode = false;
    std::vector<MdbColumn*> columns;
    QByteArray text; // a value made here, kept to spare an allocation a value

    ~Reader()
    {
        if (table)
            mdb_free_tabledef(table);
        if (mdb)
            mdb_close(mdb);
    }

    // Hands `use` the current row's value of `column` as the driver's text (a null as "").
    template <typename Use> void withValue(const MdbColumn& column, Use use)
    {
        const int start = column.cur_value_start, length = column.cur_value_len;
        if (column.col_type == MDB_BOOL) {
            // The library marks a Yes by a clear null bit.
            use(QByteArrayView(length ? "0" : "1", 1));
            return;
        }
        if (length <= 0 || start < 0 || start + length > int(mdb->fmt->pg_size)) {
            use(QByteArrayView());
            return;
        }
        if (column.col_type == MDB_DATETIME && length == 8) {
            if (const auto date = jetDateText(mdb_get_double(mdb->pg_buf, start))) {
                text = date->toLatin1();
                use(QByteArrayView(text));
                return;
            }
        }
        if (column.col_type == MDB_OLE) {
            size_t size = 0;
            void* bytes = mdb_ole_read_full(mdb, const_cast<MdbColumn*>(&column), &size);
            text =
                "X'" + QByteArray(static_cast<const char*>(bytes), qsizetype(size)).toHex().toUpper() + "'";
            g_free(bytes);
            use(QByteArrayView(text));
            return;
        }
        char* made = column.col_type == MDB_NUMERIC
                         ? mdb_numeric_to_string(mdb, start, column.col_scale, column.col_prec)
                         : mdb_col_to_string(mdb, mdb->pg_buf, start, column.col_type, length);
        const QByteArrayView value(made ? made : "");
        // The library writes a question mark for a character beyond the Basic Multilingual
        // Plane: the file's own text has it.
        if (unicode && column.col_type == MDB_TEXT && value.contains('?')) {
            text =
                jetText(QByteArrayView(reinterpret_cast<const char*>(mdb->pg_buf) + start, length)).toUtf8();
            use(QByteArrayView(text));
        } else {
            use(value);
        }
        g_free(made);
    }

    void addRow(RowBlockWriter* block)
    {
        block->beginRow();
        for (const MdbColumn* column : columns)
            withValue(*column,
                      [&](QByteArrayView value) { block->addValue(value.data(), quint32(value.size())); });
    }
};

// Where a row lies in the file: its page and its number there.
struct Place {
    guint32 page = 0;
    unsigned row = 0;
};

} // namespace

Status streamAccessTable(const RowStreamRequest& request, int out)
{
    const QString& path = request.path;
    const QString& tableName = request.table;
    const auto failed = [&](const QString& reason) {
        const Status status = Status::failure(reason);
        writeAll(out, rowFrame(RowFrame::Failure, reason.toUtf8()));
        return status;
    };
    const auto tooMany = [&](quint64 stored) {
        return failed(QStringLiteral("the table %1 gives more rows than the %2 it stores: %3 is damaged")
                          .arg(tableName)
                          .arg(stored)
                          .arg(path));
    };
    const Status stopped = Status::failure(QStringLiteral("the program stopped reading"));
    Reader r;
    r.mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!r.mdb)
        return failed(QStringLiteral("%1 cannot be opened as an Access file").arg(path));
    r.unicode = r.mdb->f->jet_version != MDB_VER_JET3;
    mdb_set_date_fmt(r.mdb, "%Y-%m-%d %H:%M:%S");
    mdb_set_boolean_fmt_numbers(r.mdb);
    QByteArray name = tableName.toUtf8();
    r.table = mdb_read_table_by_name(r.mdb, name.data(), MDB_TABLE);
    if (!r.table || !mdb_read_columns(r.table))
        return failed(QStringLiteral("%1 holds no table %2 that can be read").arg(path, tableName));
    RowStreamHeader header;
    header.storedRows = r.table->num_rows;
    for (guint i = 0; i < r.table->num_cols; ++i) {
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(r.table->columns, i));
        r.columns.push_back(column);
        header.fields.append({QString::fromUtf8(column->name), accessColumnType(*column)});
    }
    if (request.sortColumn >= int(r.columns.size()))
        return failed(
            QStringLiteral("the table %1 has no column %2").arg(tableName).arg(request.sortColumn + 1));
    if (!writeAll(out, rowFrame(RowFrame::Header, headerPayload(header))))
        return stopped;
    mdb_rewind_table(r.table);
    RowBlockWriter block;
    const auto flush = [&](bool whatever) {
        if (block.rows() == 0 || (!whatever && block.size() < kBlockBytes && block.rows() < kBlockRows))
            return true;
        return writeAll(out, rowFrame(RowFrame::Rows, block.take()));
    };
    quint64 read = 0;
    if (request.sortColumn < 0) {
        while (mdb_fetch_row(r.table)) {
            if (++read > header.storedRows)
                return tooMany(header.storedRows);
            if (request.countOnly)
                block.beginRow();
            else if (read > quint64(request.first))
                r.addRow(&block);
            if (!flush(false))
                return stopped;
        }
    } else {
        // No row goes out before the order is known: the program hears that the reader is
        // at work, so that a long sort is not taken for a stall.
        QElapsedTimer quiet;
        quiet.start();
        const auto working = [&] {
            if (quiet.elapsed() < kProgressMs)
                return true;
            quiet.restart();
            return writeAll(out, rowFrame(RowFrame::Progress, {}));
        };
        std::vector<Place> places;
        QStringList values;
        const MdbColumn& sortColumn = *r.columns[std::size_t(request.sortColumn)];
        while (mdb_fetch_row(r.table)) {
            if (++read > header.storedRows)
                return tooMany(header.storedRows);
            places.push_back({r.mdb->cur_pg, r.table->cur_row - 1});
            r.withValue(sortColumn, [&](QByteArrayView value) { values.append(QString::fromUtf8(value)); });
            if (read % 1024 == 0 && !working())
                return stopped;
        }
        std::vector<qsizetype> order;
        std::atomic<bool> sorted = false;
        std::thread sorting([&] {
            order = accessArrangement(request.sortColumn, request.sortType, request.descending).order(values);
            sorted = true;
        });
        while (!sorted) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            (void)working(); // a program gone is seen at the next write
        }
        sorting.join();
        values = QStringList();
        for (auto at = order.begin() + std::min<qint64>(request.first, qint64(order.size()));
             at != order.end(); ++at) {
            const Place& place = places[std::size_t(*at)];
            if ((r.mdb->cur_pg != place.page && mdb_read_pg(r.mdb, place.page) <= 0) ||
                !mdb_read_row(r.table, place.row))
                return failed(QStringLiteral("a row of %1 could not be read again: %2 changed or is damaged")
                                  .arg(tableName, path));
            r.addRow(&block);
            if (!flush(false))
                return stopped;
        }
    }
    if (!flush(true))
        return stopped;
    writeAll(out, rowFrame(RowFrame::End, {}));
    return {};
}

bool writeRowFrame(int out, RowFrame kind, const QByteArray& payload)
{
    return writeAll(out, rowFrame(kind, payload));
}

} // namespace platform::ado
