#pragma once
// What a generator runs with in the window: the catalogue over the session's connection and
// data controls, the window as host, and the run's context over a snapshot of its values.

#include "generation_ui/run_snapshot.h"
#include "generation_ui/run_window.h"
#include "generation_ui/window_host.h"
#include "generators/common/ado_catalogue.h"
#include "generators/common/run_context.h"

#include <functional>
#include <memory>
#include <optional>

namespace generation_ui
{

class SessionConnection;

// What a run has read of the catalogue, and the names it gave, kept while the scope lives so
// that each part is read and each name decided once; a solution run holds one across the
// runs it makes and hands it to each.
class RunCatalogueScope
{
public:
    // With `runsPlaceOutput` false, the runs leave their files staged in the cache's output,
    // and the holder puts them in place at its end.
    explicit RunCatalogueScope(SessionConnection& connection, bool runsPlaceOutput = true);
    ~RunCatalogueScope();
    RunCatalogueScope(const RunCatalogueScope&) = delete;
    RunCatalogueScope& operator=(const RunCatalogueScope&) = delete;

    SessionConnection& connection() const { return connection_; }
    generators::RunCatalogueCache& cache() const { return *cache_; }
    bool runsPlaceOutput() const { return runsPlaceOutput_; }
    bool connectionLost() const { return cache_->connectionFault.has_value(); }
    // The naming decisions of the runs in the scope, which name the same tables.
    const std::shared_ptr<generators::RunNames>& names() const { return names_; }

private:
    SessionConnection& connection_;
    std::unique_ptr<generators::RunCatalogueCache> cache_;
    std::shared_ptr<generators::RunNames> names_ = std::make_shared<generators::RunNames>();
    bool runsPlaceOutput_;
};

// Before a run: a connection the session lost (its link dropped, or the server stopped
// answering) is opened again on the same string, and the data controls may try again.
// When it cannot be opened, the status bar says "Not connected", the message says to
// connect again, and false tells the run not to start.
bool reopenLostConnection(RunWindow& window);

// How every generation run starts. The run yields to the event loop, so a second click, a
// Connect or a window reload could arrive in the middle of it: the run guard is held while
// `run` works, and the run does not start while another action holds it. A connection the
// session lost is opened again first (reopenLostConnection); then the catalogue scope of
// the run is made and the window's values are taken once, for `run`. `runsPlaceOutput` as
// RunCatalogueScope's.
void startRun(RunWindow& window, const std::function<void(RunCatalogueScope&, const RunSnapshot&)>& run,
              bool runsPlaceOutput = true);

struct WindowRun {
    // A run over `in` reading the catalogue of `scope`. Its lines go through `sharedHost` when
    // given, which outlives the run: the edit pages of a solution share one host, so that only
    // the last page's previews are laid out.
    WindowRun(RunWindow& window, generators::RunInputs in, RunCatalogueScope& scope,
              WindowHost* sharedHost = nullptr);

    generators::AdoCatalogue catalogue;
    std::optional<WindowHost> ownHost;
    WindowHost& host;
    generators::RunContext ctx;
};

} // namespace generation_ui
