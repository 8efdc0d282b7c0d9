#include "access_reader/access_table_reader.h"
#include "access_reader/access_catalogue_reader.h"
#include "access_reader/access_stored_values.h"
#include "platform/ado/access_queries.h"
#include "platform/ado/access_wire.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtEndian>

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

// Whether the reader reads values of the file's `type`: in a column of that type, or as the
// stored result of a calculated column.
bool knownType(int type, bool calculated = false)
{
    if (calculated && (type == MDB_BINARY || type == MDB_COMPLEX))
        return false;
    switch (type) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_DATETIME:
    case MDB_BINARY:
    case MDB_TEXT:
    case MDB_OLE:
    case MDB_MEMO:
    case MDB_REPID:
    case MDB_NUMERIC:
    case MDB_COMPLEX:
    case kMdbExtendedDateTime:
        return true;
    default:
        return false;
    }
}

struct Reader {
    MdbHandle* mdb = nullptr;
    MdbTableDef* table = nullptr;
    bool unicode = false;
    std::vector<MdbColumn*> columns;
    // Each column's value type (access_catalogue_reader.h) and whether it is calculated.
    std::vector<int> types;
    std::vector<bool> calculated;
    QByteArray text; // a value made here, kept to spare an allocation a value
    // The library hands an OLE Object's bytes over through the column's bound buffer.
    std::vector<std::vector<char>> oleBuffers;
    // The piece of a long value read last (a memo's), a page's worth.
    std::vector<char> longBuffer;

    ~Reader()
    {
        if (table)
            mdb_free_tabledef(table);
        if (mdb)
            mdb_close(mdb);
    }

    void readColumns()
    {
        for (guint i = 0; i < table->num_cols; ++i) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
            columns.push_back(column);
            types.push_back(valueType(*column));
            calculated.push_back(isCalculated(*column));
        }
        longBuffer.resize(std::size_t(mdb->fmt->pg_size) + MDB_MEMO_OVERHEAD);
    }

    // Gives each OLE Object column the buffer the library reads its bytes into: a page's
    // worth, the most one piece of a long value takes.
    void bindOleColumns()
    {
        for (guint i = 0; i < table->num_cols; ++i) {
            if (columns[i]->col_type != MDB_OLE || calculated[i])
                continue;
            oleBuffers.emplace_back(std::size_t(mdb->fmt->pg_size) + MDB_MEMO_OVERHEAD);
            mdb_bind_column(table, int(i) + 1, oleBuffers.back().data(), nullptr);
        }
    }

    // Hands `use` the current row's value of the column `i` as the driver's text (a null
    // as ""); a value of a type the library does not read as unreadableValue().
    template <typename Use> void withValue(std::size_t i, Use use)
    {
        const MdbColumn& column = *columns[i];
        const int start = column.cur_value_start, length = column.cur_value_len;
        if (column.col_type == MDB_BOOL && !calculated[i]) {
            // The library marks a Yes by a clear null bit.
            use(QByteArrayView(length ? "0" : "1", 1));
            return;
        }
        if (length <= 0 || start < 0 || start + length > int(mdb->fmt->pg_size)) {
            use(QByteArrayView());
            return;
        }
        const QByteArrayView stored(reinterpret_cast<const char*>(mdb->pg_buf) + start, length);
        if (calculated[i]) {
            use(QByteArrayView(text = calculatedValue(column, types[i], stored)));
            return;
        }
        switch (column.col_type) {
        case MDB_DATETIME:
            if (length == 8) {
                if (const auto date = jetDateText(mdb_get_double(mdb->pg_buf, start))) {
                    use(QByteArrayView(text = date->toLatin1()));
                    return;
                }
            }
            break;
        case MDB_OLE:
            use(QByteArrayView(text = oleValue(column)));
            return;
        case MDB_MEMO:
            use(QByteArrayView(text = memoValue(column, stored)));
            return;
        case kMdbExtendedDateTime:
            text = extendedDateText(stored).value_or(unreadableValue(column.col_type)).toLatin1();
            use(QByteArrayView(text));
            return;
        default:
            if (!knownType(column.col_type)) {
                use(QByteArrayView(text = unreadableValue(column.col_type).toLatin1()));
                return;
            }
        }
        char* made = column.col_type == MDB_NUMERIC
                         ? mdb_numeric_to_string(mdb, start, column.col_scale, column.col_prec)
                         : mdb_col_to_string(mdb, mdb->pg_buf, start, column.col_type, length);
        const QByteArrayView value(made ? made : "");
        // The library writes a question mark for a character beyond the Basic Multilingual
        // Plane: the file's own text has it.
        if (unicode && column.col_type == MDB_TEXT && value.contains('?')) {
            text = jetText(stored).toUtf8();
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

    // The bytes of a long value (a memo, or a calculated result held as one) whose reference
    // the row holds in `stored`, whole: in the row, on one page or chained over pages.
    QByteArray longValueBytes(const MdbColumn& column, QByteArrayView stored)
    {
        if (stored.size() < MDB_MEMO_OVERHEAD)
            return {};
        // The library reads through a column's bound buffer: a copy of the column is bound
        // to this reader's, so that a fetch never writes the value's text there.
        MdbColumn reading = column;
        reading.bind_ptr = longBuffer.data();
        std::memcpy(longBuffer.data(), stored.data(), MDB_MEMO_OVERHEAD);
        size_t size = 0;
        void* bytes = mdb_ole_read_full(mdb, &reading, &size);
        QByteArray whole(static_cast<const char*>(bytes), qsizetype(size));
        std::free(bytes);
        return whole;
    }

    // A memo whole, at any length: the library's own text stops at its bind size.
    QByteArray memoValue(const MdbColumn& column, QByteArrayView stored)
    {
        if (unicode)
            return jetText(longValueBytes(column, stored)).toUtf8();
        // Jet 3 stores a memo in the file's code page, which the library converts: it is
        // given room for the whole value, as UTF-8 takes at most three bytes a character.
        const size_t length =
            stored.size() >= 4 ? size_t(mdb_get_int32(const_cast<char*>(stored.data()), 0) & 0x3fffffff) : 0;
        const size_t bindSize = mdb->bind_size;
        mdb_set_bind_size(mdb, std::max<size_t>(bindSize, 3 * length + 1));
        char* made =
            mdb_col_to_string(mdb, mdb->pg_buf, column.cur_value_start, MDB_MEMO, column.cur_value_len);
        mdb_set_bind_size(mdb, bindSize);
        QByteArray value(made ? made : "");
        g_free(made);
        return value;
    }

    // A calculated column's stored result, as a column of the result's `type` gives it.
    QByteArray calculatedValue(const MdbColumn& column, int type, QByteArrayView stored)
    {
        // A result of a long type is held as a long value, its header within.
        QByteArray held;
        if (type == MDB_MEMO || type == MDB_OLE)
            stored = held = longValueBytes(column, stored);
        const std::optional<QByteArrayView> result = calculatedResult(stored);
        if (!result)
            return {};
        const auto* bytes = reinterpret_cast<const uchar*>(result->data());
        const qsizetype size = result->size();
        switch (type) {
        case MDB_TEXT:
        case MDB_MEMO:
            return jetText(*result).toUtf8();
        case MDB_OLE:
            return "X'" + result->toByteArray().toHex().toUpper() + "'";
        case MDB_BOOL:
            return bytes[0] ? "1" : "0";
        case MDB_NUMERIC:
            return calculatedDecimalText(*result).value_or(unreadableValue(type)).toLatin1();
        case MDB_MONEY:
            return size >= 8 ? currencyText(qFromLittleEndian<qint64>(bytes)).toLatin1() : QByteArray();
        case MDB_DATETIME:
            if (size >= 8) {
                if (const auto date = jetDateText(qFromLittleEndian<double>(bytes)))
                    return date->toLatin1();
            }
            return {};
        case kMdbExtendedDateTime:
            return extendedDateText(*result).value_or(unreadableValue(type)).toLatin1();
        case MDB_BYTE:
        case MDB_INT:
        case MDB_LONGINT:
        case MDB_FLOAT:
        case MDB_DOUBLE:
        case MDB_REPID: {
            // The library reads these from any buffer, as the column's own would be.
            QByteArray copy = result->toByteArray();
            char* made = mdb_col_to_string(mdb, copy.data(), 0, type, int(copy.size()));
            QByteArray value(made ? made : "");
            g_free(made);
            return value;
        }
        default:
            return unreadableValue(type).toLatin1();
        }
    }

    void addRow(RowBlockWriter* block)
    {
        block->beginRow();
        for (std::size_t i = 0; i < columns.size(); ++i)
            withValue(i, [&](QByteArrayView value) { block->addValue(value.data(), quint32(value.size())); });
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
            // The library passes over a page of the map that is no page of the table (zeroed,
            // say) with a warning, and ends a read quietly where it cannot read a page.
            if (const std::optional<guint32> foreign = foreignPage(lastPage_, 0)) {
                *failure = foreignPageFailure(*foreign);
                return false;
            }
            const gint32 left = mdb_map_find_next(r_.mdb, r_.table->usage_map, guint(r_.table->map_sz),
                                                  r_.table->cur_phys_pg);
            if (left > 0)
                *failure = unreadablePage(guint32(left), path_, tableName_);
            return false;
        }
        const guint32 page = r_.table->cur_phys_pg;
        if (page != lastPage_) {
            if (const std::optional<guint32> foreign = foreignPage(lastPage_, page)) {
                *failure = foreignPageFailure(*foreign);
                return false;
            }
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
    // The first page the table's map names after `from` and before `to` (to its end for 0)
    // that is not a data page of the table, where the library passed over it. A page of
    // the table without rows is passed over too: it is read to tell the two apart.
    std::optional<guint32> foreignPage(guint32 from, guint32 to)
    {
        for (gint32 page = gint32(from);;) {
            const gint32 next =
                mdb_map_find_next(r_.mdb, r_.table->usage_map, guint(r_.table->map_sz), guint32(page));
            if (next <= page || (to != 0 && guint32(next) >= to) || quint64(next) >= visited_.size())
                return std::nullopt;
            page = next;
            // The other buffer: the current row's page stays where the library reads it.
            if (mdb_read_alt_pg(r_.mdb, guint32(page)) != ssize_t(r_.mdb->fmt->pg_size))
                return std::nullopt; // a page past the file's end: the failures above name it
            if ((r_.mdb->alt_pg_buf[0] != MDB_PAGE_DATA ||
                 guint32(mdb_get_int32(r_.mdb->alt_pg_buf, 4)) != guint32(r_.table->entry->table_pg)) &&
                !pastFileEnd(guint32(page)))
                return guint32(page);
        }
    }

    // Whether the page ends past the file as it is now: a file cut short while it is read
    // can still give the page's old bytes from the stream's buffer.
    bool pastFileEnd(guint32 page) const
    {
        return (quint64(page) + 1) * quint64(r_.mdb->fmt->pg_size) > quint64(QFileInfo(path_).size());
    }

    QString foreignPageFailure(guint32 page) const
    {
        return QStringLiteral(
                   "page %1 of %2 (of the table %3) is not a page of the table: the file is damaged")
            .arg(page)
            .arg(path_, tableName_);
    }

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
    r.readColumns();
    for (std::size_t i = 0; i < r.columns.size(); ++i) {
        Field field{QString::fromUtf8(r.columns[i]->name), accessColumnType(*r.columns[i])};
        if (!knownType(r.types[i], r.calculated[i]))
            field.unreadable = QStringLiteral("its values are of the Access type %1, which this program does "
                                              "not read: each shows as %2")
                                   .arg(r.types[i])
                                   .arg(unreadableValue(r.types[i]));
        header.fields.append(std::move(field));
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
            r.withValue(std::size_t(c.column),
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
        while (walk.next(&failure)) {
            if (walk.read() % 1024 == 0 && !working())
                return stopped;
            if (!kept())
                continue;
            places.push_back(walk.place());
            r.withValue(std::size_t(request.sortColumn),
                        [&](QByteArrayView value) { values.append(QString::fromUtf8(value)); });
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
