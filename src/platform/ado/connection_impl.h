#pragma once
// The private side of Connection, shared by the files that implement it.

#include "platform/ado/driver_traits.h"
#include "platform/ado/odbc_support.h"
#include "platform/kinds/registry.h"

#include <QHash>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace platform::ado
{

struct AccessCatalogue;
class Backend;
class CatalogueRows;

// An ODBC connection handle. Shared with the calls that use it: a call left waiting on a
// server that stopped answering keeps the handle alive, and it is closed and freed by
// whoever lets go of it last.
struct Link {
    Link() = default;
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;
    // A call on the link found it dropped by the server: the connection counts as closed,
    // and its user opens a new one.
    bool lost = false;

    // The user asked the call under way to stop (cancelRunning); the first ask made while
    // it runs counts.
    void stopAsked();
    // The call was asked to stop kStopGrace ago and still runs: the driver did not take
    // the request, and the call's connection is given up.
    bool stopIgnored() const;
    // A call begins or is over: asks made before it are not for it.
    void callOver() { stopAskedAtMs = 0; }
    std::atomic<qint64> stopAskedAtMs{0};
};

// How long a call asked to stop may go on before its connection is given up.
inline constexpr std::chrono::milliseconds kStopGrace{1000};

// Runs `call` on the worker thread while the window goes on (runWhileYielding), with an
// optional time limit. False when the limit passed or a stop asked of `link` went
// unanswered for kStopGrace: the call is then left behind, so it must own what it uses.
bool waitOnLink(const std::shared_ptr<Link>& link, std::function<void()> call,
                std::chrono::milliseconds limit);

// What a call returns when its connection was given up because it did not stop on request.
Status stopIgnoredStatus();

struct Connection::Impl {
    // Where the answers come from, chosen when the connection opens (backend.h).
    std::shared_ptr<Backend> backend;
    std::shared_ptr<Link> link; // null while closed
    QString identifierQuote = QStringLiteral("\"");
    UnquotedCase unquotedCase = UnquotedCase::AsWritten;
    QString dbmsName;
    QString driverName;
    const platform::kinds::Kind* kind = &platform::kinds::otherOdbcKind(); // found from the two names
    DriverTraits traits;                                                   // the kind's
    // The database the connection works in, where the driver keeps several behind one
    // server (its catalogs); every catalogue request is restricted to it. Empty for a
    // driver without catalogs or a connection to no database in particular.
    QString catalog;
    QString odbcString; // as the link was opened, the driver's own settings included
    std::chrono::milliseconds catalogueLimit = kCatalogueTimeLimit;
    // A connection to an Access file has no link: the helper reads the file
    // (access_catalogue.h), and its catalogue is read when the connection opens.
    bool accessOpen = false;
    std::shared_ptr<const AccessCatalogue> accessCatalogue;

    bool open() const { return accessOpen || (link && link->connected && !link->lost); }
    // Lets go of the link: closed at once, or by the call still using it when it returns.
    void release()
    {
        link.reset();
        accessOpen = false;
    }
};

// How an open waits for a call: true once it returned, false when the open was given up
// (its limit passed, or another open came). The call must own what it uses.
using OpenWait = std::function<bool(std::function<void()>)>;

// Runs `work` on the connection's handle while the window's thread goes on handling
// events. `work` must own what it uses (capture by value): with a limit it may outlive
// this call. When the limit passes, the connection is closed, its handle left to the
// call still waiting, and the status says the server did not answer in time.
Status onServer(Connection::Impl& connection, std::chrono::milliseconds limit,
                std::function<Status(SQLHDBC)> work);

// How long onServerForAWhile works before it hands back: a few frames of the window, and
// many short driver calls.
inline constexpr std::chrono::milliseconds kAWhile{20};

// Many short calls in one hand-over to the server's thread: `step(dbc, i)` for i = 0, 1, ...
// below `count`, in order, until kAWhile has passed (at least one step runs) or a step
// returns false. `*done` is the number of steps that ran (when the server stopped
// answering: those that had returned). The limit is `limit` and the while: the same wait
// for each call as one call of its own. `step` owns what it uses.
Status onServerForAWhile(Connection::Impl& connection, std::chrono::milliseconds limit, qsizetype count,
                         std::function<bool(SQLHDBC, qsizetype)> step, qsizetype* done);

// Runs one statement on an open connection (on the server's thread); `lost` tells whether a
// failure lost the link. With fieldsOnly it is only prepared and described.
Status runStatement(SQLHDBC dbc, const QString& sql, bool fieldsOnly, Recordset* out, bool* lost);

// Connects `dbc` with an ODBC string, without prompts; the driver's message on failure.
Status driverConnect(SQLHDBC dbc, const QString& odbcString);

// The catalogue rowset of a kind, made of the rows `source` gives (schema_rowsets.cpp).
Status catalogueRowset(CatalogueRows& source, const DriverTraits& traits, int kind,
                       const QList<QVariant>& restrictions, Recordset* out);

// The rows before `first` of a cursor just opened, read and dropped (row_cursor.cpp).
Status passOver(const Status& opened, qint64 first, std::unique_ptr<RowCursor>* out);

} // namespace platform::ado
