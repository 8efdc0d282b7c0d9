// "Generate VB.Net Files!" (Command11 and its caption link).

#include "generation_ui/vbnet_run.h"

#include "generation_ui/generator_steps.h"
#include "generation_ui/window_run.h"
#include "generators/vbnet/generation_run.h"

namespace generation_ui
{

// The inputs are taken by value and moved into the run, so the caller's copy stays as it was; the
// problems the run noted are returned for a solution run to merge into its own.
QStringList runVbNetGeneration(RunWindow& window, generators::RunInputs in, RunCatalogueScope& catalogue)
{
    WindowRun run(window, std::move(in), catalogue);
    generators::vbnet::runGeneration(run.ctx);
    return run.ctx.problems;
}

// Uses the default runsPlaceOutput, so the run places its own files; the returned problem list is
// not used here.
void generateVbNetFiles(RunWindow& window)
{
    startRun(window, [&window](RunCatalogueScope& catalogue, const RunSnapshot& snapshot) {
        runVbNetGeneration(window, snapshot.run, catalogue);
    });
}

} // namespace generation_ui
