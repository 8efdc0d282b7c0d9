#include "platform/ado/access_catalogue.h"
#include "platform/ado/access_helper.h"
#include "platform/ado/access_row_stream.h"
#include "platform/ado/connection_impl.h"
#include "platform/ado/odbc_backend.h"
#include "platform/ado/row_cursor.h"
#include "platform/yielding_call.h"

#include <atomic>

namespace platform::ado
{

namespace
{

// Long enough for a slow server, short enough that a wrong host never freezes the window.
constexpr SQLUINTEGER loginTimeoutSeconds = 15;

// The items read are plain ASCII names. They are asked through the narrow call: given the
// wide one, the driver manager has an ANSI driver (MDBTools') fill a buffer of its own, which
// that driver leaves without a NUL, and then reads past its end converting it into ours.
QString readInfo(SQLHDBC dbc, SQLUSMALLINT item)
{
    SQLCHAR buffer[256] = {};
    SQLSMALLINT length = 0;
    if (!odbc::succeeded(SQLGetInfo(dbc, item, buffer, sizeof(buffer) - 1, &length)))
        return {};
    // The returned length counts; some drivers write no terminating NUL after the text.
    const qsizetype bytes = std::clamp<qsizetype>(length, 0, qsizetype(sizeof(buffer)) - 1);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(buffer), bytes);
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

QString readIdentifierQuote(SQLHDBC dbc)
{
    const QString quote = readInfo(dbc, SQL_IDENTIFIER_QUOTE_CHAR).trimmed();
    // A blank answer means the driver quotes no identifiers.
    return quote.isEmpty() ? QStringLiteral("\"") : quote;
}

UnquotedCase readUnquotedCase(SQLHDBC dbc)
{
    SQLUSMALLINT identifierCase = 0;
    if (!odbc::succeeded(
            SQLGetInfoW(dbc, SQL_IDENTIFIER_CASE, &identifierCase, sizeof(identifierCase), nullptr)))
        return UnquotedCase::AsWritten;
    switch (identifierCase) {
    case SQL_IC_UPPER:
        return UnquotedCase::Upper;
    case SQL_IC_LOWER:
        return UnquotedCase::Lower;
    default:
        return UnquotedCase::AsWritten;
    }
}

// The connection's current catalog, for a driver that has catalogs; empty otherwise.
QString readCurrentCatalog(SQLHDBC dbc)
{
    if (readInfo(dbc, SQL_CATALOG_NAME) != QLatin1String("Y"))
        return {};
    SQLWCHAR buffer[256] = {};
    SQLINTEGER length = 0;
    if (!odbc::succeeded(SQLGetConnectAttrW(dbc, SQL_ATTR_CURRENT_CATALOG, buffer, sizeof(buffer), &length)))
        return {};
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer));
}

} // namespace

Status runStatement(SQLHDBC dbc, const QString& sql, bool fieldsOnly, Recordset* out, bool* lost)
{
    odbc::Statement statement(dbc);
    const auto failedWith = [&](Status failed) {
        *lost = failed.linkLost;
        return failed;
    };
    if (!statement.valid())
        return failedWith(statement.failure(QStringLiteral("the statement could not be made")));
    odbc::WideArg text(sql);
    // Column discovery only prepares and describes: no row is fetched, and on most
    // drivers the statement is not even run.
    const SQLRETURN rc = odbc::run(statement, [&] {
        return fieldsOnly ? SQLPrepareW(statement.handle(), text.data(), SQL_NTS)
                          : SQLExecDirectW(statement.handle(), text.data(), SQL_NTS);
    });
    if (!odbc::succeeded(rc) && rc != SQL_NO_DATA)
        return failedWith(statement.failure(QStringLiteral("the statement failed")));
    QList<Field> fields;
    Status status = odbc::describeColumns(statement, &fields);
    if (!status.ok)
        return failedWith(status);
    // Some drivers (MDBTools') describe a prepared statement only once it has run: before a
    // query counts as giving no columns, it is executed, still without fetching a row.
    if (fieldsOnly && fields.isEmpty()) {
        const SQLRETURN executed = SQLExecute(statement.handle());
        if (!odbc::succeeded(executed) && executed != SQL_NO_DATA)
            return failedWith(statement.failure(QStringLiteral("the statement failed")));
        status = odbc::describeColumns(statement, &fields);
        if (!status.ok)
            return failedWith(status);
    }
    QList<QStringList> rows;
    if (!fieldsOnly && !fields.isEmpty()) {
        status = odbc::fetchRows(statement, fields, &rows);
        if (!status.ok)
            return failedWith(status);
    }
    *out = Recordset(std::move(fields), std::move(rows));
    return {};
}

Link::~Link()
{
    if (dbc == SQL_NULL_HDBC)
        return;
    odbc::setStopRequest(dbc, {});
    if (connected)
        SQLDisconnect(dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
}

namespace
{
qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

void Link::stopAsked()
{
    qint64 none = 0;
    stopAskedAtMs.compare_exchange_strong(none, steadyMs());
}

bool Link::stopIgnored() const
{
    const qint64 asked = stopAskedAtMs.load();
    return asked != 0 && steadyMs() - asked >= kStopGrace.count();
}

bool waitOnLink(const std::shared_ptr<Link>& link, std::function<void()> call,
                std::chrono::milliseconds limit)
{
    // Only an ask made while the call runs counts for it (the browser asks again and again
    // for as long as a cancelled action goes on).
    link->callOver();
    const bool returned = runWhileYielding(std::move(call), limit, [link] { return link->stopIgnored(); });
    if (returned)
        link->callOver();
    return returned;
}

Status stopIgnoredStatus()
{
    Status stopped =
        Status::failure(QStringLiteral("the statement did not stop when asked: its connection was given up"));
    stopped.cancelled = true;
    return stopped;
}

Status onServer(Connection::Impl& connection, std::chrono::milliseconds limit,
                std::function<Status(SQLHDBC)> work)
{
    // (A connection to an Access file has no driver to call: access_catalogue.h.)
    if (!connection.open() || !connection.link)
        return Status::failure(QStringLiteral("the connection is not open"));
    auto status = std::make_shared<Status>();
    const std::shared_ptr<Link> link = connection.link;
    const bool answered = waitOnLink(
        link, [link, status, work = std::move(work)] { *status = work(link->dbc); }, limit);
    if (answered) {
        // A call that lost the link closes the connection, so that state() tells the truth
        // and the next user opens a new one.
        if (status->linkLost)
            connection.release();
        return *status;
    }
    connection.release();
    if (link->stopIgnored())
        return stopIgnoredStatus();
    Status unanswered =
        Status::failure(QStringLiteral("the server did not answer within %1 s")
                            .arg(std::chrono::duration_cast<std::chrono::seconds>(limit).count()));
    unanswered.unanswered = true;
    return unanswered;
}

Status onServerForAWhile(Connection::Impl& connection, std::chrono::milliseconds limit, qsizetype count,
                         std::function<bool(SQLHDBC, qsizetype)> step, qsizetype* done)
{
    auto stepsDone = std::make_shared<std::atomic<qsizetype>>(0);
    const Status status =
        onServer(connection, limit + kAWhile, [count, step = std::move(step), stepsDone](SQLHDBC dbc) {
            const auto until = std::chrono::steady_clock::now() + kAWhile;
            for (qsizetype at = 0; at < count;) {
                const bool goOn = step(dbc, at);
                *stepsDone = ++at;
                if (!goOn || std::chrono::steady_clock::now() >= until)
                    break;
            }
            return Status{};
        });
    *done = stepsDone->load();
    return status;
}

namespace
{

// KILL QUERY of the server's connection `session`, sent from a connection of its own.
void killQuery(const QString& odbcString, const QString& session)
{
    Link killer;
    if (!odbc::succeeded(SQLAllocHandle(SQL_HANDLE_DBC, odbc::environment(), &killer.dbc))) {
        killer.dbc = SQL_NULL_HDBC;
        return;
    }
    SQLSetConnectAttr(killer.dbc, SQL_ATTR_LOGIN_TIMEOUT,
                      reinterpret_cast<SQLPOINTER>(SQLULEN(loginTimeoutSeconds)), 0);
    if (!driverConnect(killer.dbc, odbcString).ok)
        return;
    killer.connected = true;
    Recordset none;
    bool lost = false;
    // A query that ended meanwhile leaves nothing to kill: the failure says only that.
    static_cast<void>(runStatement(killer.dbc, QStringLiteral("KILL QUERY ") + session, false, &none, &lost));
}

// How the statements of a connection just opened are stopped on request.
void setStopRequest(const Link& link, const DriverTraits& traits, const QString& odbcString,
                    const QString& session)
{
    if (traits.cancelsFromAnotherThread)
        odbc::setStopRequest(link.dbc, [](SQLHSTMT statement) { SQLCancel(statement); });
    else if (traits.killsQuery && !session.isEmpty())
        odbc::setStopRequest(link.dbc, [odbcString, session](SQLHSTMT) { killQuery(odbcString, session); });
}

// The limit of a whole open: the login and the first answers after it.
constexpr std::chrono::seconds kOpenLimit{loginTimeoutSeconds};

// An open that did not end: given up at its limit, or for a new one.
Status openGivenUp(bool forAnother)
{
    Status given = Status::failure(
        forAnother ? QStringLiteral("the connection was given up for another")
                   : QStringLiteral("the server did not answer within %1 s").arg(loginTimeoutSeconds));
    given.unanswered = !forAnother;
    given.cancelled = forAnother;
    return given;
}

} // namespace

Connection::Connection() : impl_(std::make_unique<Impl>())
{
    impl_->backend = odbcBackend(*impl_);
}

std::unique_ptr<Backend> odbcBackend(Connection::Impl& connection)
{
    return std::make_unique<OdbcBackend>(connection);
}

void stopEverythingAtTheEnd(std::chrono::milliseconds within)
{
    endAccessReaders();
    odbc::cancelEveryCall(within);
}

Connection::~Connection() = default;

Status driverConnect(SQLHDBC dbc, const QString& odbcString)
{
    // No buffer for the completed string: nothing here reads it, and the driver manager's
    // copy into one reads past the end of its own text.
    const SQLRETURN rc = SQLDriverConnectW(dbc, nullptr, odbc::wide(odbcString), SQL_NTS, nullptr, 0, nullptr,
                                           SQL_DRIVER_NOPROMPT);
    if (odbc::succeeded(rc))
        return {};
    QStringList reasons{odbc::diagnostics(SQL_HANDLE_DBC, dbc), missingDatabaseFile(odbcString)};
    reasons.removeAll(QString());
    return Status::failure(reasons.isEmpty() ? QStringLiteral("the connection could not be opened")
                                             : reasons.join(QLatin1Char('\n')));
}

Status Connection::open(const QString& connectionString, ResultReading reading)
{
    // Opened again, the object is as a new one: nothing of the previous link is kept,
    // whether or not this open succeeds.
    const std::chrono::milliseconds limit = impl_->catalogueLimit;
    *impl_ = Impl();
    impl_->catalogueLimit = limit;
    openAbandoned_ = false;
    // The one choice of where the answers come from: the Access file, read by the helper,
    // or the ODBC driver.
    if (const QString odbcString = toOdbcConnectionString(connectionString); namesAccessDriver(odbcString)) {
        impl_->backend = accessBackend(*impl_);
        // An Access file's catalogue is given up the same way. The reader's own limit, the
        // same as a server's, ends a read that does not, naming the file.
        static_assert(kAccessReadLimit == kOpenLimit);
        const OpenWait wait = [this](std::function<void()> call) {
            return runWhileYielding(std::move(call), kNoTimeLimit, [this] { return openAbandoned_; });
        };
        return openAccessFile(*impl_, odbcString, wait, [this] { return openGivenUp(openAbandoned_); });
    }
    impl_->backend = odbcBackend(*impl_);
    // Owned by the calls: a login left behind (the server froze, a new Connect came) goes on
    // with what it needs, and its link is freed by the call once it returns.
    struct Opening {
        QString odbcString;
        std::shared_ptr<Link> link = std::make_shared<Link>();
        Status status;
        QString quote, dbmsName, driverName, catalog;
        QString serverSession; // the id KILL QUERY takes, where the server has it
        UnquotedCase unquotedCase = UnquotedCase::AsWritten;
    };
    auto opening = std::make_shared<Opening>();
    opening->odbcString = toOdbcConnectionString(connectionString);
    // The login timeout bounds the login; the limit bounds the whole open, the server's
    // first answers after the login included. The window stays live meanwhile.
    const bool answered = runWhileYielding(
        [opening, reading] {
            Opening& o = *opening;
            Link& link = *o.link;
            SQLHENV env = odbc::environment();
            if (env == SQL_NULL_HENV) {
                o.status = Status::failure(QStringLiteral("the ODBC driver manager cannot be initialised"));
                return;
            }
            if (!odbc::succeeded(SQLAllocHandle(SQL_HANDLE_DBC, env, &link.dbc))) {
                link.dbc = SQL_NULL_HDBC;
                o.status = Status::failure(odbc::diagnostics(SQL_HANDLE_ENV, env));
                return;
            }
            SQLSetConnectAttr(link.dbc, SQL_ATTR_LOGIN_TIMEOUT,
                              reinterpret_cast<SQLPOINTER>(SQLULEN(loginTimeoutSeconds)), 0);
            o.status = driverConnect(link.dbc, o.odbcString);
            // The driver is known only once connected: one that needs asking to read results
            // on demand is connected again with its settings after the user's (the user's own
            // setting of the same name comes first and wins).
            if (o.status.ok && reading == ResultReading::OnDemand) {
                const platform::kinds::Kind* kind =
                    platform::kinds::kindOfDriverFile(readInfo(link.dbc, SQL_DRIVER_NAME));
                const QString keywords = kind ? kind->onDemandKeywords : QString();
                if (!keywords.isEmpty()) {
                    SQLDisconnect(link.dbc);
                    if (!o.odbcString.trimmed().endsWith(QLatin1Char(';')))
                        o.odbcString += QLatin1Char(';');
                    o.odbcString += keywords;
                    o.status = driverConnect(link.dbc, o.odbcString);
                }
            }
            if (!o.status.ok)
                return;
            link.connected = true;
            o.quote = readIdentifierQuote(link.dbc);
            o.unquotedCase = readUnquotedCase(link.dbc);
            o.dbmsName = readInfo(link.dbc, SQL_DBMS_NAME);
            o.driverName = readInfo(link.dbc, SQL_DRIVER_NAME);
            o.catalog = readCurrentCatalog(link.dbc);
            if (platform::kinds::recognisedKind(o.dbmsName, o.driverName).traits.killsQuery) {
                Recordset id;
                bool lost = false;
                if (runStatement(link.dbc, QStringLiteral("SELECT CONNECTION_ID()"), false, &id, &lost).ok &&
                    !id.eof())
                    o.serverSession = id.value(0);
            }
        },
        kOpenLimit, [this] { return openAbandoned_; });
    if (!answered)
        return openGivenUp(openAbandoned_);
    const Opening& o = *opening;
    if (o.status.ok) {
        impl_->link = o.link;
        impl_->identifierQuote = o.quote;
        impl_->unquotedCase = o.unquotedCase;
        impl_->dbmsName = o.dbmsName;
        impl_->driverName = o.driverName;
        impl_->kind = &platform::kinds::recognisedKind(o.dbmsName, o.driverName);
        impl_->traits = impl_->kind->traits;
        setStopRequest(*o.link, impl_->traits, o.odbcString, o.serverSession);
        impl_->catalog = o.catalog;
        impl_->odbcString = o.odbcString;
    }
    return o.status;
}

void Connection::abandonOpen()
{
    openAbandoned_ = true;
}

int Connection::state() const
{
    return impl_->open() ? adStateOpen : adStateClosed;
}

void Connection::close()
{
    impl_->backend->close();
}

void Connection::setCatalogueTimeLimit(std::chrono::milliseconds limit)
{
    impl_->catalogueLimit = limit;
}

Status Connection::openSchema(int kind, const QList<QVariant>& restrictions, Recordset* out,
                              CatalogueCache* cache)
{
    *out = Recordset();
    if (!impl_->open())
        return Status::failure(QStringLiteral("the connection is not open"));
    return impl_->backend->catalogue(kind, restrictions, out, cache);
}

QString Connection::dbmsName() const
{
    return impl_->dbmsName;
}

const platform::kinds::Kind& Connection::kind() const
{
    return *impl_->kind;
}

QString Connection::identifierQuote() const
{
    return impl_->identifierQuote;
}

UnquotedCase Connection::unquotedCase() const
{
    return impl_->unquotedCase;
}

Status Connection::query(const QString& sql, Recordset* out, bool fieldsOnly)
{
    *out = Recordset();
    return impl_->backend->query(sql, out, fieldsOnly);
}

Status OdbcBackend::query(const QString& sql, Recordset* out, bool fieldsOnly)
{
    // Column discovery is a catalogue question and carries its limit; a query for rows
    // may take as long as the server needs.
    const std::chrono::milliseconds limit = fieldsOnly ? impl_->catalogueLimit : kNoTimeLimit;
    auto result = std::make_shared<Recordset>();
    auto lost = std::make_shared<bool>(false);
    const Status status = onServer(*impl_, limit, [sql, fieldsOnly, result, lost](SQLHDBC dbc) {
        return runStatement(dbc, sql, fieldsOnly, result.get(), lost.get());
    });
    // A statement that fails because the link dropped closes the connection (once the
    // statement's handle is gone), so that state() tells the truth and the next user
    // opens a new one.
    if (*lost)
        impl_->release();
    if (status.ok)
        *out = std::move(*result);
    return status;
}

void Connection::cancelRunning()
{
    impl_->backend->cancel();
}

void OdbcBackend::close()
{
    impl_->release();
}

void OdbcBackend::cancel()
{
    if (!impl_->link)
        return;
    // A call that does not stop within the grace has its connection given up (waitOnLink).
    impl_->link->stopAsked();
    odbc::cancelRunning(impl_->link->dbc);
}

DataControl::DataControl() = default;
DataControl::~DataControl() = default;

void DataControl::setConnectionString(const QString& connectionString)
{
    // Setting the string (a new Connect) always opens afresh at the next refresh, even
    // for the same string: the old link may have dropped unnoticed.
    connectionString_ = connectionString;
    closedOnPurpose_ = false;
    openFailure_.reset();
    cursor_.reset();
    connection_.reset();
}

void DataControl::closeConnection()
{
    cursor_.reset();
    connection_.reset();
    openedWith_ = connectionString_;
    openFailure_ = Status::failure(QStringLiteral("the connection is closed"));
    closedOnPurpose_ = true;
}

void DataControl::setCatalogueTimeLimit(std::chrono::milliseconds limit)
{
    catalogueLimit_ = limit;
    if (connection_)
        connection_->setCatalogueTimeLimit(limit);
}

void DataControl::allowNewTry()
{
    // Closed on purpose, the control stays closed until its string is set again.
    if (!closedOnPurpose_)
        openFailure_.reset();
}

Status DataControl::ensureOpen(ResultReading reading, std::shared_ptr<Connection>* connection)
{
    connection->reset();
    // A string that failed to open is not retried on every refresh (a generator refreshes
    // once per table, and each try may wait for the login timeout); setting the string
    // again allows a new try.
    if (openFailure_ && openedWith_ == connectionString_)
        return *openFailure_;
    if (connection_ && connection_->state() == adStateOpen && openedWith_ == connectionString_ &&
        (openedReading_ == reading || reading == ResultReading::Whole)) {
        *connection = connection_;
        return {};
    }
    cursor_.reset();
    auto opening = std::make_shared<Connection>();
    opening->setCatalogueTimeLimit(catalogueLimit_);
    connection_ = opening;
    const QString string = connectionString_;
    openedWith_ = string;
    openedReading_ = reading;
    openFailure_.reset();
    const Status opened = opening->open(string, reading);
    // A new string or a close while the login waited: this connection is no longer the
    // control's, and what it would serve belongs to a query nobody asked for any more.
    if (connection_ != opening)
        return Status::failure(QStringLiteral("the connection was closed while it opened"));
    if (!opened.ok) {
        openFailure_ = opened;
        return opened;
    }
    *connection = opening;
    return {};
}

namespace
{

// The call returned on a connection the control let go of meanwhile (a new string, a
// close): its result belongs to nobody.
Status replacedDuringTheCall()
{
    return Status::failure(QStringLiteral("the connection was closed while the query ran"));
}

} // namespace

Status DataControl::refresh(bool fieldsOnly)
{
    recordset_ = Recordset();
    cursor_.reset();
    std::shared_ptr<Connection> connection;
    const Status opened = ensureOpen(ResultReading::Whole, &connection);
    if (!opened.ok)
        return opened;
    Recordset result;
    const Status status = connection->query(recordSource_, &result, fieldsOnly);
    if (connection_ != connection)
        return replacedDuringTheCall();
    recordset_ = std::move(result);
    // A server that stopped answering is not asked again (and waited for again) at every
    // refresh of the action: the next action, or a new Connect, allows a new try.
    if (status.unanswered)
        openFailure_ = status;
    return status;
}

Status DataControl::refreshCursor()
{
    recordset_ = Recordset();
    cursor_.reset();
    std::shared_ptr<Connection> connection;
    const Status opened = ensureOpen(ResultReading::OnDemand, &connection);
    if (!opened.ok)
        return opened;
    std::unique_ptr<RowCursor> cursor;
    const Status status = query_ ? connection->openCursor(*query_, &cursor, CursorReading::InPauses)
                                 : connection->openCursor(recordSource_, &cursor);
    if (connection_ != connection)
        return replacedDuringTheCall();
    cursor_ = std::move(cursor);
    return status;
}

Status DataControl::onOwnConnection(const std::function<Status(Connection&)>& work)
{
    std::shared_ptr<Connection> connection;
    const Status opened = ensureOpen(ResultReading::OnDemand, &connection);
    if (!opened.ok)
        return opened;
    // A second reader goes through a connection of its own: a driver that steps through
    // one result at a time per connection (SQLite's) would otherwise read the rest of
    // the grid's result into memory to make way for it. A cursor keeps that connection's
    // handle for as long as it lives.
    const QString string = connectionString_;
    Connection own;
    const Status ownOpened = own.open(string, ResultReading::OnDemand);
    if (!ownOpened.ok)
        return ownOpened;
    ownInUse_ = &own;
    const Status status = work(own);
    ownInUse_ = nullptr;
    return status;
}

Status DataControl::openCursor(std::unique_ptr<RowCursor>* out)
{
    out->reset();
    const QString source = recordSource_;
    const std::optional<TableQuery> query = query_;
    return onOwnConnection(
        [&](Connection& own) { return query ? own.openCursor(*query, out) : own.openCursor(source, out); });
}

Status DataControl::openCursorAt(qint64 first, int count, std::unique_ptr<RowCursor>* out)
{
    out->reset();
    const QString source = recordSource_;
    const std::optional<TableQuery> query = query_;
    return onOwnConnection([&](Connection& own) {
        return query ? own.openCursorAt(*query, first, count, out)
                     : own.openCursorAt(source, first, count, out);
    });
}

Status DataControl::countRows(const QString& sql, qint64* count)
{
    return countOnOwnConnection(
        [&](Connection& connection, qint64* counted) { return connection.countRows(sql, counted); }, count);
}

Status DataControl::countRows(const TableQuery& query, qint64* count)
{
    return countOnOwnConnection(
        [&](Connection& connection, qint64* counted) { return connection.countRows(query, counted); }, count);
}

Status DataControl::countOnOwnConnection(const std::function<Status(Connection&, qint64*)>& count,
                                         qint64* out)
{
    *out = 0;
    std::shared_ptr<Connection> connection;
    const Status opened = ensureOpen(ResultReading::OnDemand, &connection);
    if (!opened.ok)
        return opened;
    qint64 counted = 0;
    const Status status = count(*connection, &counted);
    if (connection_ != connection)
        return replacedDuringTheCall();
    *out = counted;
    return status;
}

void DataControl::cancelRunning()
{
    if (connection_)
        connection_->cancelRunning();
    if (ownInUse_)
        ownInUse_->cancelRunning();
}

Status DataControl::describeAhead(const QStringList& queries, QHash<QString, QList<Field>>* out)
{
    out->clear();
    std::shared_ptr<Connection> connection;
    const Status opened = ensureOpen(ResultReading::Whole, &connection);
    return opened.ok ? connection->describeAhead(queries, out) : opened;
}

QString DataControl::nameInSql(const QString& name, NameWriter write)
{
    std::shared_ptr<Connection> connection;
    if (!ensureOpen(ResultReading::OnDemand, &connection).ok)
        return write(name, QStringLiteral("\""), UnquotedCase::AsWritten, nullptr);
    return write(name, connection->identifierQuote(), connection->unquotedCase(), &connection->kind());
}

QString DataControl::tableInSql(const QString& table)
{
    return nameInSql(table, platform::ado::tableInSql);
}

QString DataControl::columnInSql(const QString& column)
{
    return nameInSql(column, platform::ado::columnInSql);
}

} // namespace platform::ado
