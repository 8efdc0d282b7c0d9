#include "platform/ado/odbc_support.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace platform::ado::odbc
{

SQLHENV environment()
{
    static SQLHENV env = [] {
        SQLHENV handle = SQL_NULL_HENV;
        if (succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &handle)))
            SQLSetEnvAttr(handle, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        return handle;
    }();
    return env;
}

QString diagnostics(SQLSMALLINT handleType, SQLHANDLE handle)
{
    QStringList lines;
    for (SQLSMALLINT record = 1; handle != SQL_NULL_HANDLE; ++record) {
        SQLWCHAR state[6] = {};
        SQLINTEGER nativeError = 0;
        SQLWCHAR message[1024] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN rc = SQLGetDiagRecW(handleType, handle, record, state, &nativeError, message,
                                            SQLSMALLINT(std::size(message)), &length);
        if (!succeeded(rc))
            break;
        lines << QStringLiteral("[%1] %2").arg(
            QString::fromUtf16(reinterpret_cast<const char16_t*>(state)),
            QString::fromUtf16(reinterpret_cast<const char16_t*>(message)));
    }
    return lines.join(QLatin1Char('\n'));
}

bool connectionLost(SQLSMALLINT handleType, SQLHANDLE handle, SQLHDBC connection)
{
    for (SQLSMALLINT record = 1; handle != SQL_NULL_HANDLE; ++record) {
        SQLWCHAR state[6] = {};
        if (!succeeded(SQLGetDiagFieldW(handleType, handle, record, SQL_DIAG_SQLSTATE, state, sizeof(state),
                                        nullptr)))
            break;
        const QString code = QString::fromUtf16(reinterpret_cast<const char16_t*>(state));
        if (code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01") ||
            code == QLatin1String("57P02") || code == QLatin1String("57P03"))
            return true;
    }
    SQLUINTEGER dead = SQL_CD_FALSE;
    return connection != SQL_NULL_HDBC &&
           succeeded(SQLGetConnectAttr(connection, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr)) &&
           dead == SQL_CD_TRUE;
}

namespace
{
std::atomic<qint64> statementCount{0};
}

Statement::Statement(SQLHDBC connection) : connection_(connection)
{
    if (connection == SQL_NULL_HDBC || !succeeded(SQLAllocHandle(SQL_HANDLE_STMT, connection, &handle_)))
        handle_ = SQL_NULL_HSTMT;
    else
        ++statementCount;
}

Statement::~Statement()
{
    if (handle_ != SQL_NULL_HSTMT)
        SQLFreeHandle(SQL_HANDLE_STMT, handle_);
}

Status Statement::failure(const QString& what) const
{
    // A statement the driver would not even allocate (MariaDB's refuses one on a dead
    // link) has its reason on the connection.
    const bool allocated = valid();
    const SQLSMALLINT type = allocated ? SQL_HANDLE_STMT : SQL_HANDLE_DBC;
    const SQLHANDLE handle = allocated ? SQLHANDLE(handle_) : SQLHANDLE(connection_);
    const QString detail = diagnostics(type, handle);
    Status failed = Status::failure(detail.isEmpty() ? what : what + QStringLiteral(": ") + detail);
    failed.linkLost = connectionLost(type, handle, connection_);
    // ODBC's state for a cancelled call, PostgreSQL's own, which its driver passes on, and the
    // states MariaDB's and SQLite's drivers give a statement interrupted on request.
    failed.cancelled = detail.contains(QLatin1String("[HY008]")) ||
                       detail.contains(QLatin1String("[57014]")) ||
                       detail.contains(QLatin1String("Query execution was interrupted")) ||
                       detail.contains(QLatin1String("]interrupted (9)"));
    return failed;
}

namespace
{
// A call is registered under its owner: the connection handle of a driver's statement, or
// whatever else owns a wait (an Access connection, whose reader has no driver's handle).
struct RunningCall {
    const void* owner;
    SQLHSTMT statement; // SQL_NULL_HSTMT for a wait with a stop of its own
    std::function<void()> stop;
    quint64 serial; // in the order the calls began
    // Held while a stop of the call is being sent: the call's end waits for it before its
    // handle is freed.
    std::shared_ptr<std::mutex> stopping;
    StopRequest request; // the connection's, as the call began
    std::chrono::steady_clock::time_point started;
};
std::mutex runningMutex;
std::vector<RunningCall> runningCalls;
std::map<const void*, StopRequest> stopRequests;
// Connections a stop is being sent for: a request that waits on a server that does not
// answer holds back only later requests for the same connection.
std::set<const void*> sendingFor;
quint64 lastSerial = 0;

// A statement's call is asked to stop once it has run this long: a call that returns within
// moments needs no stop, and a stop landing as a call hands its row over is what some drivers
// (SQLite's) do not survive. A call still running is asked again with the next request.
constexpr std::chrono::milliseconds kSettledFor{50};

// Stops the calls of `connection` (of every connection when null) begun by `begunBy`. The
// requests are sent outside the registry's lock: one that waits on the network holds up
// neither the other calls' beginnings and ends nor the window.
void stopCalls(const void* owner, quint64 begunBy, bool settledOnly = true)
{
    const auto settled = std::chrono::steady_clock::now() - kSettledFor;
    struct Stop {
        RunningCall call;
        std::unique_lock<std::mutex> held;
    };
    std::vector<Stop> stops;
    {
        std::lock_guard lock(runningMutex);
        for (const RunningCall& call : runningCalls) {
            if ((owner && call.owner != owner) || call.serial > begunBy ||
                (settledOnly && !call.stop && call.started > settled))
                continue;
            // A call whose stop is being sent already is not asked twice at once.
            std::unique_lock held(*call.stopping, std::try_to_lock);
            if (held)
                stops.push_back({call, std::move(held)});
        }
    }
    for (const Stop& stop : stops) {
        if (stop.call.stop)
            stop.call.stop();
        else if (stop.call.statement != SQL_NULL_HSTMT && stop.call.request)
            stop.call.request(stop.call.statement);
    }
}

// Registers the call; its serial.
quint64 beginCall(RunningCall call)
{
    std::lock_guard lock(runningMutex);
    call.serial = ++lastSerial;
    const auto request = stopRequests.find(call.owner);
    if (request != stopRequests.end())
        call.request = request->second;
    call.stopping = std::make_shared<std::mutex>();
    call.started = std::chrono::steady_clock::now();
    runningCalls.push_back(std::move(call));
    return lastSerial;
}
} // namespace

void setStopRequest(SQLHDBC connection, StopRequest request)
{
    std::lock_guard lock(runningMutex);
    if (request)
        stopRequests[connection] = std::move(request);
    else
        stopRequests.erase(connection);
}

Running::Running(const Statement& statement) : owner_(statement.connection()), handle_(statement.handle())
{
    serial_ = beginCall({owner_, handle_, {}, 0, {}, {}, {}});
}

Running::Running(const void* owner, std::function<void()> stop) : owner_(owner)
{
    serial_ = beginCall({owner_, SQL_NULL_HSTMT, std::move(stop), 0, {}, {}, {}});
}

Running::~Running()
{
    std::shared_ptr<std::mutex> stopping;
    {
        std::lock_guard lock(runningMutex);
        const auto found = std::find_if(runningCalls.begin(), runningCalls.end(),
                                        [this](const RunningCall& call) { return call.serial == serial_; });
        if (found == runningCalls.end())
            return;
        stopping = found->stopping;
        runningCalls.erase(found);
    }
    // A stop being sent for this call ends before the call's handle may go.
    const std::lock_guard waited(*stopping);
}

void cancelRunning(const void* owner)
{
    // The request may wait on the network (the driver connects to the server to send it):
    // it is sent from a thread of its own, one at a time for a connection, and the window
    // goes on. Only the calls begun by now are stopped, never one that a later action begins.
    quint64 begunBy = 0;
    {
        std::lock_guard lock(runningMutex);
        if (!sendingFor.insert(owner).second)
            return;
        begunBy = lastSerial;
    }
    std::thread([owner, begunBy] {
        stopCalls(owner, begunBy);
        std::lock_guard lock(runningMutex);
        sendingFor.erase(owner);
    }).detach();
}

void cancelEveryCall(std::chrono::milliseconds within)
{
    auto sent = std::make_shared<std::atomic<bool>>(false);
    quint64 begunBy = 0;
    {
        std::lock_guard lock(runningMutex);
        begunBy = lastSerial;
    }
    std::thread([sent, begunBy] {
        stopCalls(nullptr, begunBy, false);
        *sent = true;
    }).detach();
    const auto until = std::chrono::steady_clock::now() + within;
    while (!*sent && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

Status describeColumns(const Statement& statement, QList<Field>* fields)
{
    fields->clear();
    SQLSMALLINT count = 0;
    if (!succeeded(SQLNumResultCols(statement.handle(), &count)))
        return statement.failure(QStringLiteral("cannot count the result columns"));
    for (SQLUSMALLINT column = 1; column <= SQLUSMALLINT(count); ++column) {
        SQLWCHAR name[512] = {};
        SQLSMALLINT nameLength = 0, sqlType = 0, decimals = 0, nullable = 0;
        SQLULEN size = 0;
        const SQLRETURN rc = SQLDescribeColW(statement.handle(), column, name, SQLSMALLINT(std::size(name)),
                                             &nameLength, &sqlType, &size, &decimals, &nullable);
        if (!succeeded(rc)) {
            fields->clear();
            return statement.failure(QStringLiteral("cannot describe result column %1").arg(column));
        }
        fields->append({QString::fromUtf16(reinterpret_cast<const char16_t*>(name)), adoTypeOf(sqlType)});
    }
    return {};
}

namespace
{

// After a piece that did not hold the whole value: whether the driver goes on with the rest.
// Each piece's indicator gives what was left before it, so it falls from piece to piece; a
// driver that hands out the same piece again would otherwise be read for ever.
bool nextPieceFollows(SQLLEN indicator, SQLLEN* before)
{
    if (indicator == SQL_NO_TOTAL)
        return true;
    const bool follows = *before < 0 || indicator < *before;
    *before = indicator;
    return follows;
}

// One value as text, read in pieces so long values come whole.
bool readValue(SQLHSTMT statement, SQLUSMALLINT column, QString* value)
{
    value->clear();
    SQLWCHAR buffer[2048];
    SQLLEN left = -1;
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc = SQLGetData(statement, column, SQL_C_WCHAR, buffer, sizeof(buffer), &indicator);
        if (rc == SQL_NO_DATA)
            return true;
        if (!succeeded(rc))
            return false;
        if (indicator == SQL_NULL_DATA) {
            value->clear();
            return true;
        }
        const qsizetype capacity = qsizetype(std::size(buffer)) - 1;
        qsizetype units =
            indicator == SQL_NO_TOTAL ? capacity : qsizetype(indicator / SQLLEN(sizeof(SQLWCHAR)));
        if (units > capacity)
            units = capacity;
        value->append(QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer), units));
        // SQL_SUCCESS_WITH_INFO: truncated (01004), more to come.
        if (rc == SQL_SUCCESS || !nextPieceFollows(indicator, &left))
            return true;
    }
}

bool isBinaryType(int type)
{
    return type == adBinary || type == adVarBinary || type == adLongVarBinary;
}

// A binary value as a SQL literal of its bytes, X'0A1B' (X'' when empty), read in pieces.
bool readBinary(SQLHSTMT statement, SQLUSMALLINT column, QString* value)
{
    value->clear();
    QByteArray bytes;
    char buffer[8192];
    SQLLEN left = -1;
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc = SQLGetData(statement, column, SQL_C_BINARY, buffer, sizeof(buffer), &indicator);
        if (rc == SQL_NO_DATA)
            break;
        if (!succeeded(rc))
            return false;
        if (indicator == SQL_NULL_DATA)
            return true;
        const qsizetype size = indicator == SQL_NO_TOTAL || indicator > SQLLEN(sizeof(buffer))
                                   ? qsizetype(sizeof(buffer))
                                   : qsizetype(std::max<SQLLEN>(indicator, 0));
        bytes.append(buffer, size);
        if (rc == SQL_SUCCESS || !nextPieceFollows(indicator, &left))
            break;
    }
    *value = QStringLiteral("X'") + QString::fromLatin1(bytes.toHex().toUpper()) + QLatin1Char('\'');
    return true;
}

} // namespace

Status fetchRow(const Statement& statement, const QList<Field>& fields, QStringList* row, bool* end)
{
    row->clear();
    const SQLRETURN rc = run(statement, [&] { return SQLFetch(statement.handle()); });
    *end = rc == SQL_NO_DATA;
    if (*end)
        return {};
    if (!succeeded(rc))
        return statement.failure(QStringLiteral("cannot fetch a row"));
    row->reserve(fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i) {
        QString value;
        const SQLUSMALLINT column = SQLUSMALLINT(i + 1);
        const bool read = isBinaryType(fields[i].type) ? readBinary(statement.handle(), column, &value)
                                                       : readValue(statement.handle(), column, &value);
        if (!read)
            return statement.failure(QStringLiteral("cannot read column %1").arg(column));
        row->append(value);
    }
    return {};
}

Status fetchRows(const Statement& statement, const QList<Field>& fields, QList<QStringList>* rows)
{
    for (;;) {
        QStringList row;
        bool end = false;
        const Status status = fetchRow(statement, fields, &row, &end);
        if (!status.ok || end)
            return status;
        rows->append(row);
    }
}

Status fetchRows(const Statement& statement, int columnCount, QList<QStringList>* rows)
{
    // Columns of no known type read as text.
    return fetchRows(statement, QList<Field>(columnCount), rows);
}

int adoTypeOf(SQLSMALLINT sqlType)
{
    struct Mapping {
        SQLSMALLINT sql;
        int ado;
    };
    static constexpr Mapping table[] = {
        {SQL_CHAR, adChar},
        {SQL_VARCHAR, adVarChar},
        {SQL_LONGVARCHAR, adLongVarChar},
        {SQL_WCHAR, adWChar},
        {SQL_WVARCHAR, adVarWChar},
        {SQL_WLONGVARCHAR, adLongVarWChar},
        {SQL_NUMERIC, adNumeric},
        {SQL_DECIMAL, adNumeric},
        {SQL_SMALLINT, adSmallInt},
        {SQL_INTEGER, adInteger},
        {SQL_BIGINT, adBigInt},
        {SQL_TINYINT, adTinyInt},
        {SQL_REAL, adSingle},
        {SQL_FLOAT, adDouble},
        {SQL_DOUBLE, adDouble},
        {SQL_BIT, adBoolean},
        {SQL_BINARY, adBinary},
        {SQL_VARBINARY, adVarBinary},
        {SQL_LONGVARBINARY, adLongVarBinary},
        {SQL_DATE, adDBDate},
        {SQL_TYPE_DATE, adDBDate},
        {SQL_TIME, adDBTime},
        {SQL_TYPE_TIME, adDBTime},
        {SQL_TIMESTAMP, adDBTimeStamp},
        {SQL_TYPE_TIMESTAMP, adDBTimeStamp},
        {SQL_GUID, adGUID},
    };
    for (const Mapping& m : table) {
        if (m.sql == sqlType)
            return m.ado;
    }
    // A driver-specific type is read as text like everything else.
    return adVarWChar;
}

} // namespace platform::ado::odbc

namespace platform::ado
{

qint64 statementsRun()
{
    return odbc::statementCount;
}

} // namespace platform::ado
