/*
 * Holds the steps that generation runs share: choosing the schema a table's catalogue rows are
 * read in, the pass over the chosen tables, readying output folders, and closing a run with its
 * message. schemaOf and readsTableIn rely on reachedSchemas, filled earlier in the run. finishRun
 * checks the connection fault before placing staged files, so a broken run replaces nothing.
 */
#include "generators/common/run_context.h"

#include "platform/folders.h"

#include <QDir>
#include <QLocale>

namespace generators
{

std::optional<QString> RunContext::schemaOf(const QString& table, const QString& chosen) const
{
    if (!chosen.isEmpty())
        return chosen;
    // A name missing from reachedSchemas gives an empty schema, which readsTableIn takes as any
    // schema. An empty entry means the name reaches none, so no schema is given and nothing is
    // read.
    const auto reached = reachedSchemas.constFind(table);
    if (reached == reachedSchemas.cend())
        return QString();
    if (reached->isEmpty())
        return std::nullopt;
    return *reached;
}

bool RunContext::readsTableIn(const QString& table, const QString& schema, const QString& chosen) const
{
    const std::optional<QString> read = schemaOf(table, chosen);
    return read && (read->isEmpty() || *read == schema);
}

void forEachChosenTable(RunContext& ctx, const std::function<void(const QString& table)>& writeTable)
{
    for (const QString& table : ctx.chosenTables()) {
        // Checked before each table, so a lost connection stops the pass before the next write.
        if (ctx.stopped())
            return;
        stepProgress(ctx.host);
        ctx.host.yield();
        writeTable(table);
    }
}

namespace
{

// As many lines as a message box shows at once: a longer list is counted first.
constexpr int kListedAtOnce = 20;

} // namespace

QString endOfGenerationText(const QStringList& problems, const QStringList& tables)
{
    QString text = QStringLiteral("End of Generation");
    if (problems.size() > kListedAtOnce) {
        const QSet<QString> chosen(tables.cbegin(), tables.cend());
        QSet<QString> named;
        for (const QString& problem : problems) {
            const qsizetype colon = problem.indexOf(QStringLiteral(": "));
            // colon > 0 skips lines that begin with ': '. Only names among `tables` count, each
            // once, however many lines name it.
            if (colon > 0 && chosen.contains(problem.left(colon)))
                named.insert(problem.left(colon));
        }
        const QLocale english(QLocale::English);
        // With 25 problems naming 9 of 3000 tables, this gives "25 problems in 9 of 3,000 tables",
        // then End of Generation, then the 25 lines. The English locale supplies the grouping
        // comma.
        text = QStringLiteral("%1 problems in %2 of %3 tables\n")
                   .arg(english.toString(problems.size()), english.toString(named.size()),
                        english.toString(tables.size())) +
               text;
    }
    for (const QString& problem : problems)
        text += QLatin1Char('\n') + problem;
    return text;
}

std::optional<QString> readyOutputFolders(const QStringList& folders)
{
    for (const QString& folder : folders) {
        // The first folder that cannot be written ends the loop, and the folders after it are not
        // made.
        platform::smkdir(platform::withTrailingSeparator(folder));
        if (const std::optional<QString> reason = platform::StagedFiles::cannotWriteIn(folder))
            return QStringLiteral("Generation stopped: the output folder %1 cannot be written (%2).\n"
                                  "No file was written.")
                .arg(QDir::toNativeSeparators(folder), *reason);
    }
    return std::nullopt;
}

bool readyOutputFolder(RunContext& ctx, const QString& folder)
{
    if (!ctx.output || !ctx.placesOutput)
        return true;
    const std::optional<QString> fault = readyOutputFolders({folder});
    if (fault) {
        ctx.host.setProgressVisible(false);
        ctx.host.message(*fault);
    }
    return !fault;
}

QString connectionFaultText(const QString& fault)
{
    return QStringLiteral("Generation stopped: %1.\nNo file was replaced: the files of the earlier run are "
                          "as they were.")
        .arg(fault);
}

QString finishRun(RunContext& ctx)
{
    if (const std::optional<QString> fault = ctx.catalogue.connectionFault()) {
        // A broken run drops its staged files and returns the fault text alone, without the
        // problem list.
        if (ctx.output && ctx.placesOutput)
            ctx.output->discard();
        return connectionFaultText(*fault);
    }
    if (ctx.output && ctx.placesOutput) {
        const QStringList notPlaced = ctx.output->place();
        for (const QString& problem : notPlaced)
            ctx.problem(problem);
    }
    return endOfGenerationText(ctx.problems, ctx.in.tdn1);
}

void stepProgress(Host& host)
{
    const double next = host.progressValue() + 1;
    // The value is never raised past the maximum: a pass with more steps than the bar holds stays
    // at its end.
    if (next <= host.progressMaximum())
        host.setProgressValue(next);
}

} // namespace generators
