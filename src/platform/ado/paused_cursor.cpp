// Rows read in pauses on SQLite: every block on a statement of its own, freed before the
// block is handed on, so that the database stays free for other programs' writes while
// the grid waits for the user.

#include "platform/ado/paused_cursor.h"

#include "platform/ado/connection_impl.h"
#include "platform/yielding_call.h"

#include <QHash>

namespace platform::ado
{

namespace
{

// Prepends an adBigInt "_rowid_" field so that fetchRow reads the rowid as the first value of each
// row, ahead of the given columns.
QList<Field> withRowid(const QList<Field>& fields)
{
    QList<Field> all{Field{QStringLiteral("_rowid_"), adBigInt}};
    all += fields;
    return all;
}

// Runs `sql` and reads up to `count` of its rows, its columns described into `fields` when
// that is empty. The statement is freed before this returns: no lock outlasts the read.
Status readBlock(const std::shared_ptr<Link>& link, const QString& sql, QList<Field>* fields, qint64 count,
                 QList<QStringList>* rows)
{
    // The status stays at its default when every step succeeds; a failure at any step leaves it
    // not ok, which also ends the fetch loop below.
    Status status;
    runWhileYielding([&] {
        odbc::Statement statement(link->dbc);
        if (!statement.valid()) {
            status = Status::failure(odbc::diagnostics(SQL_HANDLE_DBC, link->dbc));
            return;
        }
        odbc::WideArg text(sql);
        const SQLRETURN rc =
            odbc::run(statement, [&] { return SQLExecDirectW(statement.handle(), text.data(), SQL_NTS); });
        // SQL_NO_DATA from SQLExecDirectW counts as success here, so a statement that affects or
        // yields no rows still gets its columns described.
        if (!odbc::succeeded(rc) && rc != SQL_NO_DATA)
            status = statement.failure(QStringLiteral("the statement failed"));
        else if (fields->isEmpty())
            status = odbc::describeColumns(statement, fields);
        // A count of 0 runs the statement and describes its columns without fetching; the loop
        // stops at `count` rows, at the end of the rows, or at the first failed fetch.
        for (qint64 n = 0; status.ok && n < count; ++n) {
            QStringList row;
            bool end = false;
            status = odbc::fetchRow(statement, *fields, &row, &end);
            if (end)
                break;
            // A failed fetch's row is not appended; the failed status ends the loop.
            if (status.ok)
                rows->append(std::move(row));
        }
    });
    return status;
}

// The rowids `sql` gives, in its order; `known` false when one of them is null (a view's).
Status readRowids(const std::shared_ptr<Link>& link, const QString& sql, std::vector<qint64>* rowids,
                  bool* known)
{
    Status status;
    *known = true;
    runWhileYielding([&] {
        odbc::Statement statement(link->dbc);
        odbc::WideArg text(sql);
        // Validity is checked first, so for an unallocated statement failure() reports the
        // allocation rather than the execution.
        if (!statement.valid() || !odbc::succeeded(odbc::run(statement, [&] {
                return SQLExecDirectW(statement.handle(), text.data(), SQL_NTS);
            }))) {
            status = statement.failure(QStringLiteral("the statement failed"));
            return;
        }
        // Many rows a fetch where the driver allows it: a sort's million rowids come at once.
        constexpr SQLULEN kBlock = 4096;
        std::vector<SQLBIGINT> values(kBlock);
        std::vector<SQLLEN> indicators(kBlock);
        SQLULEN fetched = 0;
        const bool inBlocks =
            odbc::succeeded(SQLSetStmtAttr(statement.handle(), SQL_ATTR_ROW_ARRAY_SIZE,
                                           reinterpret_cast<SQLPOINTER>(kBlock), 0)) &&
            odbc::succeeded(SQLSetStmtAttr(statement.handle(), SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0));
        // Without the row-array attributes each SQLFetch fills one row, so only the first slot of
        // the buffers is read.
        const SQLULEN rowsAFetch = inBlocks ? kBlock : 1;
        if (!odbc::succeeded(
                SQLBindCol(statement.handle(), 1, SQL_C_SBIGINT, values.data(), 0, indicators.data()))) {
            status = statement.failure(QStringLiteral("cannot read the rowids"));
            return;
        }
        for (;;) {
            // Reset before each fetch so that a driver which does not write the rows-fetched count
            // still yields one row; min() below keeps the count within the buffers, e.g. 10000
            // rowids arrive as 4096, 4096 and 1808, then SQL_NO_DATA.
            fetched = 1;
            const SQLRETURN rc = odbc::run(statement, [&] { return SQLFetch(statement.handle()); });
            if (rc == SQL_NO_DATA)
                return;
            if (!odbc::succeeded(rc)) {
                status = statement.failure(QStringLiteral("cannot fetch a row"));
                return;
            }
            for (SQLULEN i = 0; i < std::min(fetched, rowsAFetch); ++i) {
                // A null rowid stops the read with a success status; the rowids already pushed
                // stay in the vector.
                if (indicators[i] == SQL_NULL_DATA) {
                    *known = false;
                    return;
                }
                rowids->push_back(qint64(values[i]));
            }
        }
    });
    return status;
}

// fetchRow gives "" for a null, so an empty first value is a null rowid; an empty list of rows
// counts as known.
bool rowidsKnown(const QList<QStringList>& rows)
{
    return std::none_of(rows.cbegin(), rows.cend(),
                        [](const QStringList& row) { return row.value(0).isEmpty(); });
}

// For example sql "SELECT * FROM t", first 200 and count 100 give "SELECT * FROM t LIMIT 100
// OFFSET 200".
QString offsetBlock(const QString& sql, qint64 first, int count)
{
    return sql + QStringLiteral(" LIMIT %1 OFFSET %2").arg(count).arg(first);
}

} // namespace

Status RowCursor::Paused::list(bool* known)
{
    std::vector<qint64> listedIds;
    // In the unsorted way the list starts after the last rowid handed on, so its first entry is
    // the next row to deliver.
    const bool unsorted = way == Way::Rowids;
    const Status status = readRowids(link, unsorted ? query.rowids(last) : query.rowids(), &listedIds, known);
    if (!status.ok)
        return status;
    // Rows without rowids switch the cursor to offset reads; the status is still a success and the
    // caller checks *known.
    if (!*known) {
        way = Way::Offset;
        return {};
    }
    way = Way::Listed;
    rowids = std::move(listedIds);
    // Rows already handed on are not in the list, so rowids[0] stands at place `delivered` among
    // the cursor's rows.
    base = delivered;
    next = 0;
    listed = true;
    return {};
}

Status RowCursor::Paused::readListed(const QList<Field>& fields, std::size_t from, int count,
                                     QList<QStringList>* rows)
{
    // A negative count reads nothing; for example 1000 rowids, from 950 and count 100 give end
    // 1000, a part of 50.
    const std::size_t end = std::min(rowids.size(), from + std::size_t(std::max(count, 0)));
    if (from >= end)
        return {};
    const std::vector<qint64> part(rowids.begin() + qsizetype(from), rowids.begin() + qsizetype(end));
    QList<Field> withId = withRowid(fields);
    QList<QStringList> block;
    // The rows come back keyed by their leading rowid and are put in the list's order below.
    const Status status = readBlock(link, query.rowsOf(part), &withId, qint64(part.size()), &block);
    if (!status.ok)
        return status;
    QHash<qint64, QStringList> byRowid;
    for (QStringList& row : block) {
        const qint64 rowid = row.takeFirst().toLongLong();
        byRowid.insert(rowid, std::move(row));
    }
    const qsizetype before = rows->size();
    // value() on a missing key gives an empty QStringList, the row without values for a row that
    // has gone.
    for (const qint64 rowid : part)
        rows->append(byRowid.value(rowid));
    // A block that ends on a row gone may have reached the end of the rows left: the list is
    // checked once, and again whenever its own last row is found gone.
    if (byRowid.contains(part.back()) || (tailChecked && end < rowids.size()))
        return {};
    // The list's tail may have gone from the table: it is cut back to its last present row, and
    // the rows appended for this block are trimmed to match.
    const Status cut = cutAfterLastPresent();
    if (!cut.ok)
        return cut;
    // For example rowids cut from 1000 to 980 with from 950 and end 1000 keep 30 rows; a cut below
    // `from` keeps none.
    const std::size_t kept = rowids.size() > from ? std::min(rowids.size(), end) - from : 0;
    rows->resize(before + qsizetype(kept));
    return {};
}

Status RowCursor::Paused::cutAfterLastPresent()
{
    std::vector<qint64> present;
    bool known = true;
    const Status status = readRowids(link, query.present(), &present, &known);
    if (!status.ok)
        return status;
    std::size_t kept = rowids.size();
    // binary_search needs the present rowids in ascending order; trailing rowids absent from the
    // table are dropped, while gone rows in the middle of the list stay.
    while (kept > 0 && !std::binary_search(present.cbegin(), present.cend(), rowids[kept - 1]))
        --kept;
    rowids.resize(kept);
    tailChecked = true;
    return {};
}

// Read holds one window read at opening, so only the other ways can read at an arbitrary place.
bool RowCursor::readsAtPlace() const
{
    return paused_ && paused_->way != Paused::Way::Read;
}

Status RowCursor::fetchAt(qint64 first, int count, QList<QStringList>* rows)
{
    if (!readsAtPlace())
        return Status::failure(QStringLiteral("the rows cannot be read at their place"));
    Paused& p = *paused_;
    // The first read at a place turns an unsorted cursor into a listed one, or reads the list not
    // yet read; list() may switch the way to Offset instead.
    if (p.way == Paused::Way::Rowids || (p.way == Paused::Way::Listed && !p.listed)) {
        bool known = true;
        const Status status = p.list(&known);
        if (!status.ok)
            return status;
    }
    if (p.way == Paused::Way::Offset) {
        QList<Field> fields = fields_;
        return readBlock(p.link, offsetBlock(p.sql, first, count), &fields, count, rows);
    }
    // Places before base were handed on before the list was read and are not in it.
    if (first < p.base)
        return Status::failure(QStringLiteral("rows handed on are not read again"));
    const Status status = p.readListed(fields_, std::size_t(first - p.base), count, rows);
    // The count of listed rows can shrink after readListed cuts the list.
    listedRows_ = p.base + qint64(p.rowids.size());
    return status;
}

Status RowCursor::openPaused(const std::shared_ptr<Link>& link, const TableQuery& asked,
                             std::unique_ptr<RowCursor>* out)
{
    // A query without a rowid form leaves *out empty and still returns success.
    out->reset();
    const std::optional<RowidQuery> query = rowidQuery(asked);
    if (!query)
        return {};
    const QString sql = asked.sql();
    auto paused = std::make_unique<Paused>();
    paused->link = link;
    paused->sql = sql;
    paused->query = *query;
    // An unsorted query goes on by rowid; a sorted one needs the list of rowids in its order.
    paused->way = query->order.isEmpty() ? Paused::Way::Rowids : Paused::Way::Listed;
    QList<Field> fields;
    QList<QStringList> none;
    // The describing query is read with count 0, columns only; its first column is taken to be the
    // rowid.
    const Status described = readBlock(link, query->describing(), &fields, 0, &none);
    // Starting past the first column, clamped for an empty list, looks for a column of the table's
    // own named _rowid_ in any case.
    const bool ownRowid = std::any_of(
        fields.cbegin() + std::min<qsizetype>(1, fields.size()), fields.cend(), [](const Field& field) {
            return field.name.compare(QLatin1String("_rowid_"), Qt::CaseInsensitive) == 0;
        });
    // Dropping the leading rowid leaves fields_ as the table's own columns.
    if (described.ok && fields.size() > 1 && !ownRowid) {
        fields.removeFirst();
    } else {
        // A table without rowids, or with a column of that name: its blocks are read from
        // their place.
        fields.clear();
        // LIMIT 0 describes the plain query's columns without reading rows.
        const Status plain = readBlock(link, sql + QStringLiteral(" LIMIT 0"), &fields, 0, &none);
        if (!plain.ok)
            return plain;
        paused->way = Paused::Way::Offset;
    }
    std::unique_ptr<RowCursor> cursor = withoutStatement();
    cursor->fields_ = std::move(fields);
    cursor->paused_ = std::move(paused);
    *out = std::move(cursor);
    return {};
}

Status RowCursor::openPausedAt(const std::shared_ptr<Link>& link, const TableQuery& asked, qint64 first,
                               int count, std::unique_ptr<RowCursor>* out)
{
    out->reset();
    const std::optional<RowidQuery> query = rowidQuery(asked);
    if (!query)
        return {};
    const QString sql = asked.sql();
    QList<Field> fields;
    QList<QStringList> rows;
    // The window is read once here and kept in `read`; later fetches only hand it on.
    const Status read = readBlock(link, query->window(first, count), &fields, count, &rows);
    // A single null rowid, as in a view, means the window is read again by offset.
    if (read.ok && fields.size() > 1 && rowidsKnown(rows)) {
        fields.removeFirst();
        for (QStringList& row : rows)
            row.removeFirst();
    } else {
        fields.clear();
        rows.clear();
        const Status plain = readBlock(link, offsetBlock(sql, first, count), &fields, count, &rows);
        if (!plain.ok)
            return plain;
    }
    auto paused = std::make_unique<Paused>();
    paused->way = Paused::Way::Read;
    paused->read = std::move(rows);
    std::unique_ptr<RowCursor> cursor = withoutStatement();
    cursor->fields_ = std::move(fields);
    cursor->paused_ = std::move(paused);
    *out = std::move(cursor);
    return {};
}

Status RowCursor::fetchPaused(int count, QList<QStringList>* rows)
{
    Paused& p = *paused_;
    // Every failure finishes the cursor before returning the status.
    const auto failed = [this](const Status& status) {
        finish();
        return status;
    };
    QList<QStringList> block;
    switch (p.way) {
    case Paused::Way::Read: {
        // For example count 50 with 120 rows left hands on 50 and keeps 70; the cursor finishes
        // once none remain.
        const qsizetype taken = std::min<qsizetype>(count, p.read.size());
        rows->append(p.read.mid(0, taken));
        p.read.remove(0, taken);
        if (p.read.isEmpty())
            finish();
        return {};
    }
    case Paused::Way::Rowids: {
        QList<Field> fields = withRowid(fields_);
        // p.last is empty before the first block; the query reads up to `count` rows after it.
        const Status status = readBlock(p.link, p.query.after(p.last, count), &fields, count, &block);
        if (!status.ok)
            return failed(status);
        // The block read here is dropped; the retry reads from offset `delivered`, where this
        // block began.
        if (!rowidsKnown(block)) {
            // A view: its rows have no rowid.
            p.way = Paused::Way::Offset;
            return fetchPaused(count, rows);
        }
        for (QStringList& row : block) {
            // After the loop p.last holds the block's last rowid, where the next block starts.
            p.last = row.takeFirst().toLongLong();
            rows->append(std::move(row));
        }
        break;
    }
    case Paused::Way::Listed: {
        if (!p.listed) {
            bool known = true;
            const Status status = p.list(&known);
            if (!status.ok)
                return failed(status);
            // list() has switched the way to Offset, so the retry reads by place.
            if (!known)
                return fetchPaused(count, rows);
        }
        const qsizetype before = rows->size();
        const Status status = p.readListed(fields_, p.next, count, rows);
        if (!status.ok)
            return failed(status);
        // Gone rows count as taken, since they keep their place as empty rows; a cut of the list
        // can leave fewer than count.
        const auto taken = std::size_t(rows->size() - before);
        p.next += taken;
        p.delivered += qint64(taken);
        listedRows_ = p.base + qint64(p.rowids.size());
        // The Listed case returns here, so delivered is not counted a second time below.
        if (p.next >= p.rowids.size())
            finish();
        return {};
    }
    case Paused::Way::Offset: {
        QList<Field> fields = fields_;
        const Status status =
            readBlock(p.link, offsetBlock(p.sql, p.delivered, count), &fields, count, &block);
        if (!status.ok)
            return failed(status);
        rows->append(block);
        break;
    }
    }
    p.delivered += block.size();
    // A short block means the rows ran out, e.g. count 100 giving 37 rows finishes the cursor.
    if (block.size() < count)
        finish();
    return {};
}

} // namespace platform::ado
