#include "platform/ado/row_cursor.h"

#include "platform/ado/connection_impl.h"
#include "platform/ado/odbc_backend.h"
#include "platform/ado/paused_cursor.h"
#include "platform/yielding_call.h"

namespace platform::ado
{

namespace
{

// The cursor waits on the driver (running the query, reading a chunk of rows) as long as
// the server needs, the window handling its events meanwhile.
void waitForDriver(const std::function<void()>& call)
{
    runWhileYielding(call);
}

} // namespace

struct RowCursor::State {
    explicit State(std::shared_ptr<Link> connection) : link(std::move(connection)), statement(link->dbc) {}
    // The statement goes before the connection handle it was made on.
    std::shared_ptr<Link> link;
    odbc::Statement statement;
};

struct RowCursor::Derived {
    std::unique_ptr<RowCursor> source;
    RowTest keep;
    RowArrangement arrange;
    bool arranged = false;
    std::vector<QString> packed; // every kept row, once read, each packed into one text
    std::vector<qsizetype> order;
    qsizetype next = 0;
};

namespace
{
// Rows asked of a derived cursor's source at a time.
constexpr int kSourceChunk = 2000;

// A row as one text, each value led by its length in two characters: one allocation a row
// instead of one a value, for a sort that holds every row of a large table.
QString packedRow(const QStringList& row)
{
    qsizetype size = 0;
    for (const QString& value : row)
        size += 2 + value.size();
    QString text;
    text.reserve(size);
    for (const QString& value : row) {
        const auto length = quint32(value.size());
        text += QChar(char16_t(length >> 16));
        text += QChar(char16_t(length & 0xffff));
        text += value;
    }
    return text;
}

QStringList unpackedRow(const QString& text)
{
    QStringList row;
    for (qsizetype at = 0; at + 2 <= text.size();) {
        const qsizetype length = qsizetype(quint32(text[at].unicode()) << 16 | text[at + 1].unicode());
        row.append(text.mid(at + 2, length));
        at += 2 + length;
    }
    return row;
}
} // namespace

RowCursor::RowCursor(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Freeing a statement may wait on the server (a declared cursor is closed there): it is
// done on the worker thread, so that a server that stopped answering keeps no window
// waiting; the call that comes next waits behind it, and can be given up.
void RowCursor::letGo(std::unique_ptr<State> state)
{
    if (state)
        runLater([state = std::shared_ptr<State>(std::move(state))] {});
}

RowCursor::~RowCursor()
{
    letGo(std::move(state_));
}

std::unique_ptr<RowCursor> RowCursor::withoutStatement()
{
    return std::unique_ptr<RowCursor>(new RowCursor(nullptr));
}

std::unique_ptr<RowCursor> RowCursor::derived(std::unique_ptr<RowCursor> source, RowTest keep,
                                              RowArrangement arrange)
{
    std::unique_ptr<RowCursor> cursor(new RowCursor(nullptr));
    cursor->fields_ = source->fields();
    cursor->derived_ = std::make_unique<Derived>();
    cursor->derived_->source = std::move(source);
    cursor->derived_->keep = std::move(keep);
    cursor->derived_->arrange = std::move(arrange);
    return cursor;
}

std::unique_ptr<RowCursor> RowCursor::fromSource(std::unique_ptr<RowSource> source, QList<Field> fields)
{
    std::unique_ptr<RowCursor> cursor(new RowCursor(nullptr));
    cursor->fields_ = std::move(fields);
    cursor->source_ = std::move(source);
    return cursor;
}

void RowCursor::finish()
{
    atEnd_ = true;
    letGo(std::move(state_));
    derived_.reset();
    paused_.reset();
    source_.reset();
}

Status RowCursor::fetchDerived(int count, QList<QStringList>* rows)
{
    Derived& d = *derived_;
    const auto readSome = [&](int wanted, QList<QStringList>* into) {
        QList<QStringList> read;
        const Status status = d.source->fetch(wanted, &read);
        for (QStringList& row : read) {
            if (!d.keep || d.keep(row))
                into->append(std::move(row));
        }
        return status;
    };
    if (d.arrange && !d.arranged) {
        QStringList values;
        while (!d.source->atEnd()) {
            QList<QStringList> read;
            const Status status = readSome(kSourceChunk, &read);
            if (!status.ok) {
                finish();
                return status;
            }
            for (const QStringList& row : read) {
                values.append(row.value(d.arrange.column));
                d.packed.push_back(packedRow(row));
            }
        }
        // A sort of some hundred thousand rows takes a second or more: the window stays live.
        waitForDriver([&] { d.order = d.arrange.order(values); });
        d.arranged = true;
    }
    if (d.arranged) {
        const qsizetype taken = std::min<qsizetype>(count, qsizetype(d.order.size()) - d.next);
        for (qsizetype i = 0; i < taken; ++i) {
            QString& row = d.packed[std::size_t(d.order[std::size_t(d.next + i)])];
            rows->append(unpackedRow(row));
            row = QString(); // handed out: the grid holds it now
        }
        d.next += taken;
        if (d.next >= qsizetype(d.order.size()))
            finish();
        return {};
    }
    const qsizetype before = rows->size();
    while (rows->size() - before < count && !d.source->atEnd()) {
        const Status status = readSome(int(count - (rows->size() - before)), rows);
        if (!status.ok) {
            finish();
            return status;
        }
    }
    if (d.source->atEnd())
        finish();
    return {};
}

void RowCursor::failedWith(Status* status, const Status& failure)
{
    *status = failure;
    // A read that failed because the server dropped the link closes the connection it
    // was made on: the next query opens a new one instead of failing on the dead link.
    if (odbc::connectionLost(SQL_HANDLE_STMT, state_->statement.handle(), state_->link->dbc))
        state_->link->lost = true;
    finish();
}

Status RowCursor::fetch(int count, QList<QStringList>* rows)
{
    if (derived_)
        return fetchDerived(count, rows);
    if (paused_)
        return fetchPaused(count, rows);
    if (atEnd_)
        return {};
    Status status;
    if (source_) {
        waitForDriver([&] {
            bool end = false;
            status = source_->fetch(count, rows, &end);
            if (!status.ok || end)
                finish();
        });
        return status;
    }
    waitForDriver([&] {
        Status failed;
        bool ended = false;
        for (int n = 0; n < count && failed.ok && !ended; ++n) {
            QStringList row;
            failed = odbc::fetchRow(state_->statement, fields_, &row, &ended);
            if (failed.ok && !ended)
                rows->append(std::move(row));
        }
        if (!failed.ok)
            failedWith(&status, failed);
        else if (ended)
            finish();
    });
    return status;
}

Status RowCursor::readToEnd(qint64* read)
{
    *read = 0;
    while ((derived_ || paused_ || source_) && !atEnd_) {
        QList<QStringList> rows;
        const Status status = fetch(kSourceChunk, &rows);
        *read += rows.size();
        if (!status.ok)
            return status;
    }
    if (atEnd_)
        return {};
    const SQLHSTMT handle = state_->statement.handle();
    Status status;
    waitForDriver([&] {
        SQLRETURN rc = SQL_SUCCESS;
        while (odbc::succeeded(rc = odbc::run(state_->statement, [handle] { return SQLFetch(handle); })))
            ++*read;
        if (rc == SQL_NO_DATA)
            finish();
        else
            failedWith(&status, state_->statement.failure(QStringLiteral("cannot fetch a row")));
    });
    return status;
}

Status Connection::openCursor(const QString& sql, std::unique_ptr<RowCursor>* out)
{
    return impl_->backend->openCursor(sql, out);
}

Status OdbcBackend::openCursor(const QString& sql, std::unique_ptr<RowCursor>* out)
{
    out->reset();
    if (!impl_->open())
        return Status::failure(QStringLiteral("the connection is not open"));
    // Owned by the call: one that does not stop when asked is left behind with its connection.
    struct Opening {
        std::unique_ptr<RowCursor::State> state;
        QList<Field> fields;
        Status status;
        bool lost = false;
    };
    auto opening = std::make_shared<Opening>();
    const std::shared_ptr<Link> link = impl_->link;
    const bool returned = waitOnLink(
        link,
        [opening, link, sql] {
            Opening& o = *opening;
            o.state = std::make_unique<RowCursor::State>(link);
            if (!o.state->statement.valid()) {
                o.status = Status::failure(odbc::diagnostics(SQL_HANDLE_DBC, link->dbc));
                o.lost = odbc::connectionLost(SQL_HANDLE_DBC, link->dbc, link->dbc);
                return;
            }
            odbc::WideArg text(sql);
            const odbc::Statement& statement = o.state->statement;
            const SQLRETURN rc = odbc::run(
                statement, [&] { return SQLExecDirectW(statement.handle(), text.data(), SQL_NTS); });
            if (!odbc::succeeded(rc) && rc != SQL_NO_DATA)
                o.status = statement.failure(QStringLiteral("the statement failed"));
            else
                o.status = odbc::describeColumns(statement, &o.fields);
            if (!o.status.ok && !o.lost)
                o.lost = odbc::connectionLost(SQL_HANDLE_STMT, o.state->statement.handle(), link->dbc);
        },
        kNoTimeLimit);
    if (!returned) {
        impl_->release();
        return stopIgnoredStatus();
    }
    std::unique_ptr<RowCursor::State> state = std::move(opening->state);
    const Status status = opening->status;
    if (!status.ok) {
        // As for a plain query: a link found dropped closes the connection, once the
        // statement made on it is gone.
        if (opening->lost) {
            state.reset();
            impl_->release();
        }
        return status;
    }
    QList<Field> fields = std::move(opening->fields);
    std::unique_ptr<RowCursor> cursor(new RowCursor(std::move(state)));
    cursor->fields_ = std::move(fields);
    // A statement without a result set (an update, say) has no rows to read.
    if (cursor->fields_.isEmpty())
        cursor->finish();
    *out = std::move(cursor);
    return {};
}

Status passOver(const Status& opened, qint64 first, std::unique_ptr<RowCursor>* out)
{
    for (qint64 skipped = 0; opened.ok && skipped < first && !(*out)->atEnd();) {
        QList<QStringList> dropped;
        const Status read = (*out)->fetch(int(std::min<qint64>(first - skipped, kSourceChunk)), &dropped);
        if (!read.ok)
            return read;
        skipped += dropped.size();
    }
    return opened;
}

namespace
{

// The rows of a statement from row `first` on: where the database skips the rows before with
// LIMIT and OFFSET, none of them are sent.
Status openStatementAt(Backend& source, const Connection::Impl& connection, const QString& sql, qint64 first,
                       int count, std::unique_ptr<RowCursor>* out)
{
    if (connection.open() && connection.traits.limitOffset && first > 0)
        return source.openCursor(sql + QStringLiteral(" LIMIT %1 OFFSET %2").arg(count).arg(first), out);
    return passOver(source.openCursor(sql, out), first, out);
}

} // namespace

Status Connection::openCursorAt(const QString& sql, qint64 first, int count, std::unique_ptr<RowCursor>* out)
{
    return openStatementAt(*impl_->backend, *impl_, sql, first, count, out);
}

Status Connection::openCursor(const TableQuery& query, std::unique_ptr<RowCursor>* out, CursorReading reading)
{
    return impl_->backend->openCursor(query, reading, out);
}

Status OdbcBackend::openCursor(const TableQuery& query, CursorReading reading,
                               std::unique_ptr<RowCursor>* out)
{
    out->reset();
    if (!impl_->open())
        return Status::failure(QStringLiteral("the connection is not open"));
    if (reading == CursorReading::InPauses && impl_->traits.pausesByRowid) {
        const Status opened = RowCursor::openPaused(impl_->link, query, out);
        if (!opened.ok || *out)
            return opened;
    }
    return openCursor(query.sql(), out);
}

Status Connection::openCursorAt(const TableQuery& query, qint64 first, int count,
                                std::unique_ptr<RowCursor>* out)
{
    return impl_->backend->openCursorAt(query, first, count, out);
}

Status OdbcBackend::openCursorAt(const TableQuery& query, qint64 first, int count,
                                 std::unique_ptr<RowCursor>* out)
{
    // Rows read in pauses come in an order of their own: those at a place come in it too.
    if (impl_->open() && impl_->traits.pausesByRowid) {
        const Status opened = RowCursor::openPausedAt(impl_->link, query, first, count, out);
        if (!opened.ok || *out)
            return opened;
    }
    return openStatementAt(*this, *impl_, query.sql(), first, count, out);
}

Status Connection::countRows(const TableQuery& query, qint64* count)
{
    *count = 0;
    return impl_->backend->countRows(query, count);
}

Status Connection::countRows(const QString& sql, qint64* count)
{
    *count = 0;
    return impl_->backend->countRows(sql, count);
}

Status OdbcBackend::countRows(const TableQuery& query, qint64* count)
{
    return countRows(query.sql(), count);
}

Status OdbcBackend::countRows(const QString& sql, qint64* count)
{
    *count = 0;
    Recordset counted;
    const Status status =
        query(QStringLiteral("SELECT COUNT(*) FROM (") + sql + QStringLiteral(") q"), &counted, false);
    // A count stopped on request is not made again another way.
    if (status.cancelled)
        return status;
    bool number = false;
    *count = status.ok && !counted.eof() ? counted.value(0).toLongLong(&number) : 0;
    if (number)
        return {};
    // A database that takes no such count (an ordered subquery, say) has the rows read
    // through to the end instead, none of them kept.
    std::unique_ptr<RowCursor> cursor;
    const Status opened = openCursor(sql, &cursor);
    if (!opened.ok)
        return opened;
    return cursor->readToEnd(count);
}

} // namespace platform::ado
