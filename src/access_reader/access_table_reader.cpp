#include "access_reader/access_table_reader.h"
#include "access_reader/access_catalogue_reader.h"
#include "access_reader/access_stored_values.h"
#include "platform/ado/access_queries.h"
#include "platform/ado/access_wire.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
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
    // The library hands an OLE Object's bytes over through the column's bound buffer.
    std::vector<std::vector<char>> oleBuffers;

    ~Reader()
    {
        if (table)
            mdb_free_tabledef(table);
        if (mdb)
            mdb_close(mdb);
    }

    // Gives each OLE Object column the buffer the library reads its bytes into: a page's
    // worth, the most one piece of a long value takes.
    void bindOleColumns()
    {
        for (guint i = 0; i < table->num_cols; ++i) {
            if (columns[i]->col_type != MDB_OLE)
                continue;
            oleBuffers.emplace_back(std::size_t(mdb->fmt->pg_size) + MDB_MEMO_OVERHEAD);
            mdb_bind_column(table, int(i) + 1, oleBuffers.back().data(), nullptr);
        }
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
            use(QByteArrayView(text = oleValue(column)));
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

    // An OLE Object's bytes as a literal, X'0A1B', as the grid shows any binary value. The
    // reference to them is taken from the row again, so a value may be read twice a row.
    QByteArray oleValue(const MdbColumn& column)
    {
        auto* bound = const_cast<MdbColumn*>(&column);
        if (!bound->bind_ptr || column.cur_value_len < MDB_MEMO_OVERHEAD)
            return QByteArrayLiteral("X''");
        std::memcpy(bound->bind_ptr, mdb->pg_buf + column.cur_value_start, MDB_MEMO_OVERHEAD);
        size_t size = 0;
        void* bytes = mdb_ole_read_full(mdb, bound, &size);
        QByteArray literal =
            "X'" +
            QByteArray::fromRawData(static_cast<const char*>(bytes), qsizetype(size)).toHex().toUpper() + "'";
        std::free(bytes);
        return literal;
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

QString unreadablePage(guint32 page, const QString& path, const QString& table)
{
    return QStringLiteral("page %1 of %2 (of the table %3) cannot be read: the file is cut short or damaged")
        .arg(page)
        .arg(path, table);
}

// The table's rows in the file's order, read with the guards against a damaged file that
// would make the library loop: a data page that comes a second time, or more rows than the
// table's bound. A read that stops before the table's last page is a failure too.
class RowWalk
{
public:
    RowWalk(Reader& r, const QString& path, const QString& tableName)
        : r_(r), path_(path), tableName_(tableName)
    {
        visited_.assign(std::size_t(QFileInfo(path).size() / r.mdb->fmt->pg_size) + 1, false);
        bound_ = 100 * quint64(r.table->num_rows);
        mdb_rewind_table(r.table);
    }

    quint64 read() const { return read_; }
    // The place of the row just read.
    Place place() const { return {r_.table->cur_phys_pg, r_.table->cur_row - 1}; }

    // Reads the next row: false at the table's end, or with `failure` set.
    bool next(QString* failure)
    {
        if (!mdb_fetch_row(r_.table)) {
            // The library ends a read quietly where it cannot read a page.
            const gint32 left = mdb_map_find_next(r_.mdb, r_.table->usage_map, guint(r_.table->map_sz),
                                                  r_.table->cur_phys_pg);
            if (left > 0)
                *failure = unreadablePage(guint32(left), path_, tableName_);
            return false;
        }
        const guint32 page = r_.table->cur_phys_pg;
        if (page != lastPage_) {
            if (page < visited_.size() && visited_[page]) {
                *failure = QStringLiteral("the table %1 comes to its page %2 a second time: %3 is damaged")
                               .arg(tableName_)
                               .arg(page)
                               .arg(path_);
                return false;
            }
            if (page < visited_.size())
                visited_[page] = true;
            lastPage_ = page;
        }
        if (++read_ > bound_ && !boundByPages()) {
            *failure =
                QStringLiteral("the table %1 gives more rows than the %2 its pages can hold: %3 is damaged")
                    .arg(tableName_)
                    .arg(bound_)
                    .arg(path_);
            return false;
        }
        return true;
    }

private:
    // The bound raised, once, to the rows the data pages of the table's map can hold (a row
    // takes at least its place in the page's table and two bytes): false when it holds
    // fewer than those read. Counted only when the stored count is passed, as it is stale
    // at times: the map may list every page of a large table.
    bool boundByPages()
    {
        if (pagesCounted_)
            return false;
        pagesCounted_ = true;
        quint64 pages = 0;
        for (gint32 page = 0;;) {
            const gint32 next =
                mdb_map_find_next(r_.mdb, r_.table->usage_map, guint(r_.table->map_sz), guint32(page));
            if (next <= page || quint64(next) >= visited_.size())
                break;
            page = next;
            ++pages;
        }
        bound_ = std::max(bound_, pages * quint64(r_.mdb->fmt->pg_size / 4));
        return read_ <= bound_;
    }

    Reader& r_;
    const QString& path_;
    const QString& tableName_;
    quint64 bound_ = 0, read_ = 0;
    bool pagesCounted_ = false;
    guint32 lastPage_ = 0;
    std::vector<bool> visited_;
};

} // namespace

Status streamAccessTable(const RowStreamRequest& request, int out)
{
    const QString& path = request.path;
    const QString& tableName = request.table;
    // Every frame goes out through here: the program hears at least every kProgressMs that
    // the reader is at work, while it passes over rows a filter leaves or puts rows in order.
    QElapsedTimer quiet;
    quiet.start();
    const auto send = [&](RowFrame kind, const QByteArray& payload) {
        quiet.restart();
        return writeAll(out, rowFrame(kind, payload));
    };
    const auto working = [&] { return quiet.elapsed() < kProgressMs || send(RowFrame::Progress, {}); };
    const auto failed = [&](const QString& reason) {
        const Status status = Status::failure(reason);
        send(RowFrame::Failure, reason.toUtf8());
        return status;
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
    r.bindOleColumns();
    if (request.sortColumn >= int(r.columns.size()))
        return failed(
            QStringLiteral("the table %1 has no column %2").arg(tableName).arg(request.sortColumn + 1));
    for (const AccessCondition& c : request.conditions) {
        if (c.column < 0 || c.column >= int(r.columns.size()))
            return failed(QStringLiteral("the table %1 has no column %2").arg(tableName).arg(c.column + 1));
    }
    RowWalk walk(r, path, tableName);
    if (!send(RowFrame::Header, headerPayload(header)))
        return stopped;
    // A filter reads its columns' values only, then the whole row of those it keeps.
    const RowCursor::RowTest keep =
        request.conditions.isEmpty() ? RowCursor::RowTest() : accessRowTest(request.conditions);
    QStringList probe;
    for (qsizetype i = 0; i < qsizetype(r.columns.size()); ++i)
        probe.append(QString());
    const auto kept = [&] {
        if (!keep)
            return true;
        for (const AccessCondition& c : request.conditions)
            r.withValue(*r.columns[std::size_t(c.column)],
                        [&](QByteArrayView value) { probe[c.column] = QString::fromUtf8(value); });
        return keep(probe);
    };
    RowBlockWriter block;
    const auto flush = [&](bool whatever) {
        if (block.rows() == 0 || (!whatever && block.size() < kBlockBytes && block.rows() < kBlockRows))
            return true;
        return send(RowFrame::Rows, block.take());
    };
    QString failure;
    quint64 passed = 0; // kept rows before the first asked for
    if (request.sortColumn < 0) {
        while (walk.next(&failure)) {
            if (walk.read() % 1024 == 0 && !working())
                return stopped;
            if (!kept())
                continue;
            if (request.countOnly)
                block.beginRow();
            else if (passed < quint64(request.first))
                ++passed;
            else
                r.addRow(&block);
            if (!flush(false))
                return stopped;
        }
        if (!failure.isEmpty()) {
            (void)flush(true);
            return failed(failure);
        }
    } else {
        // No row goes out before the order is known: the program hears that the reader is
        // at work, so that a long sort is not taken for a stall.
        std::vector<Place> places;
        QStringList values;
        const MdbColumn& sortColumn = *r.columns[std::size_t(request.sortColumn)];
        while (walk.next(&failure)) {
            if (walk.read() % 1024 == 0 && !working())
                return stopped;
            if (!kept())
                continue;
            places.push_back(walk.place());
            r.withValue(sortColumn, [&](QByteArrayView value) { values.append(QString::fromUtf8(value)); });
        }
        if (!failure.isEmpty())
            return failed(failure);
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
        // The page in the library's buffer: a long value read meanwhile leaves it there.
        guint32 loaded = 0;
        for (auto at = order.begin() + std::min<qint64>(request.first, qint64(order.size()));
             at != order.end(); ++at) {
            const Place& place = places[std::size_t(*at)];
            if (place.page != loaded) {
                if (mdb_read_pg(r.mdb, place.page) <= 0)
                    return failed(unreadablePage(place.page, path, tableName));
                loaded = place.page;
            }
            if (!mdb_read_row(r.table, place.row))
                return failed(QStringLiteral("a row of %1 could not be read again: %2 changed or is damaged")
                                  .arg(tableName, path));
            r.addRow(&block);
            if (!flush(false))
                return stopped;
        }
    }
    if (!flush(true))
        return stopped;
    send(RowFrame::End, {});
    return {};
}

bool writeRowFrame(int out, RowFrame kind, const QByteArray& payload)
{
    return writeAll(out, rowFrame(kind, payload));
}

} // namespace platform::ado
