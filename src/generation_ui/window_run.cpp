/*
 * Starts generation runs and builds what each run works with. startRun takes the run guard,
 * reopens a session connection that was lost, makes a RunCatalogueScope and takes the window's
 * snapshot once before calling the run. The scope's destructor drops the session's link when any
 * run inside it lost the connection. WindowRun ties a scope's catalogue cache, staged output and
 * shared names to one run context, with either a host of its own or one shared across runs.
 */
#include "generation_ui/window_run.h"

#include "generation_ui/run_window.h"
#include "generation_ui/session_connection.h"
#include "kit/action_guard.h"

#include <QPointer>

namespace generation_ui
{

// Each scope gets its own cache, so every run made in the scope reads the catalogue through the
// same one.
RunCatalogueScope::RunCatalogueScope(SessionConnection& connection, bool runsPlaceOutput)
    : connection_(connection), cache_(std::make_unique<generators::RunCatalogueCache>()),
      runsPlaceOutput_(runsPlaceOutput)
{
}

RunCatalogueScope::~RunCatalogueScope()
{
    // A run that found the link gone, on whichever of its connections, leaves the session's
    // connection closed: the next action opens a new one instead of meeting the dead link.
    if (connectionLost())
        connection_.dropLostLink();
}

// allowNewTries comes first, so the data controls may try again even when nothing has to be
// reopened; a window already showing Not connected, or a live connection, lets the run go on
// without opening anything.
bool reopenLostConnection(RunWindow& window)
{
    SessionConnection& connection = window.connection();
    connection.allowNewTries();
    if (window.showsNotConnected() || connection.connected())
        return true;
    // Opening may yield and the window may close meanwhile; alive tells that apart, so no window
    // member is touched after it is gone.
    const QPointer<QObject> alive(&window.windowObject());
    const platform::ado::Status opened = connection.open();
    if (!alive)
        return false;
    if (opened.ok)
        return true;
    window.showNotConnected();
    window.showMessage(QStringLiteral("The connection to the database was lost and could not be opened "
                                      "again (%1).\nConnect again.")
                           .arg(opened.message));
    return false;
}

void startRun(RunWindow& window, const std::function<void(RunCatalogueScope&, const RunSnapshot&)>& run,
              bool runsPlaceOutput)
{
    // The guard is held until startRun returns, that is, through the whole run.
    kit::ActionGuard guard(window.runGuard());
    if (!guard)
        return;
    if (!reopenLostConnection(window))
        return;
    RunCatalogueScope catalogue(window.connection(), runsPlaceOutput);
    // Taken after the reopen, so the run works with the values as they stand when it starts.
    const RunSnapshot snapshot = window.snapshot();
    run(catalogue, snapshot);
}

namespace
{

// A shared host is used as given; otherwise one is built into the caller's optional, which then
// owns it for the run's lifetime.
WindowHost& hostOf(std::optional<WindowHost>& own, RunWindow& window, WindowHost* shared)
{
    if (shared)
        return *shared;
    return own.emplace(window);
}

} // namespace

// Members initialise in declaration order: ownHost is an empty optional before host's initializer
// emplaces into it, and catalogue and host exist before ctx takes them.
WindowRun::WindowRun(RunWindow& window, generators::RunInputs in, RunCatalogueScope& scope,
                     WindowHost* sharedHost)
    : catalogue(scope.connection().catalogue(&scope.cache())), host(hostOf(ownHost, window, sharedHost)),
      ctx(std::move(in), catalogue, host)
{
    // The run writes into the scope's staged output and places it itself only when the scope says
    // so.
    ctx.output = &scope.cache().output;
    ctx.placesOutput = scope.runsPlaceOutput();
    // The names are shared, so every run in the scope names a table the same way.
    ctx.shareNames(scope.names());
}

} // namespace generation_ui
