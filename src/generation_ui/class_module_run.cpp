// "VB6 Classes only!" (Command18 and its caption link).

#include "generators/classmodule/class_module_run.h"
#include "generation_ui/generator_steps.h"
#include "generation_ui/window_run.h"

namespace generation_ui
{

void generateClassModules(RunWindow& window)
{
    startRun(window, [&window](RunCatalogueScope& catalogue, const RunSnapshot& snapshot) {
        WindowRun run(window, snapshot.run, catalogue);
        generators::classmodule::runClassModules(run.ctx, *snapshot.typeTables);
    });
}

} // namespace generation_ui
