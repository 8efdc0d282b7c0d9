#pragma once
// Everything one generation run works with: its inputs, the catalogue, the host, the
// foreign-key work list and the list of problems met on the way.

#include "generators/common/catalogue.h"
#include "generators/common/host.h"
#include "generators/common/run_inputs.h"
#include "generators/common/run_names.h"
#include "platform/staged_files.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace generators
{

// fk_rows: four lists held in step; entry j gives the parent table, parent column,
// child table and child column of one foreign-key column pair. The entries of a table, as
// child or as parent, are indexed, so that no pass walks the whole list per table.
struct FkWorkList {
    QStringList pk_table, pk_col, pf_table, pf_col;
    // The key each entry belongs to: entries of one foreign key share it, those of two keys
    // between the same tables do not.
    QStringList key;

    int count() const { return int(pk_table.size()); }
    void clear()
    {
        pk_table.clear();
        pk_col.clear();
        pf_table.clear();
        pf_col.clear();
        key.clear();
        byChild_.clear();
        byParent_.clear();
    }
    void append(const QString& parent, const QString& parentColumn, const QString& child,
                const QString& childColumn, const QString& keyName = QString())
    {
        key.append(keyName);
        byParent_[parent].append(count());
        byChild_[child].append(count());
        pk_table.append(parent);
        pk_col.append(parentColumn);
        pf_table.append(child);
        pf_col.append(childColumn);
    }
    // The entries whose child (or parent) is `table`, in list order.
    QList<int> entriesWithChild(const QString& table) const { return byChild_.value(table); }
    QList<int> entriesWithParent(const QString& table) const { return byParent_.value(table); }

private:
    QHash<QString, QList<int>> byChild_, byParent_;
};

struct RunContext {
    RunContext(const RunInputs& inputs, Catalogue& catalogue, Host& host)
        : in(inputs), catalogue(catalogue), host(host)
    {
    }

    RunInputs in;
    Catalogue& catalogue;
    Host& host;
    FkWorkList fk_rows;
    QString ns = QStringLiteral("Common.Data"); // generated namespace
    int nbmax = -1;                             // index of the last chosen table

    // The chosen tables the run writes: those of tdn1 up to nbmax, in list order.
    QStringList chosenTables() const { return in.tdn1.mid(0, qMax(nbmax + 1, 0)); }
    // Whether `table` is one of them.
    bool isChosen(const QString& table)
    {
        if (chosenUpTo_ != nbmax || chosenCount_ != in.tdn1.size()) {
            const QStringList chosen = chosenTables();
            chosen_ = QSet<QString>(chosen.cbegin(), chosen.cend());
            chosenUpTo_ = nbmax;
            chosenCount_ = in.tdn1.size();
        }
        return chosen_.contains(table);
    }

    // The solution dialog pt(5) is shown: asked when it matters, not only at the start.
    bool solutionVisible() const { return host.solutionDialogShown().value_or(in.solutionVisible); }

    // Problems met during the run, one line each, shown under "End of Generation". A line
    // already recorded is not added again: one unopenable file or one failing query met by
    // several passes is told once.
    // Once the connection is gone, the reads that fail because of it record nothing: the
    // fault is told once instead.
    QStringList problems;
    void problem(const QString& text)
    {
        if (stopped())
            return;
        if (!recordedProblems.contains(text)) {
            recordedProblems.insert(text);
            problems.append(text);
        }
    }
    QSet<QString> recordedProblems;

    // Set when the connection could not be reopened; that problem is recorded, and the reads
    // that fail because of it do not record it again under another name.
    bool connectionLost = false;

    // The connection is gone: the run reads no more, and its files are not put in place.
    bool stopped() const { return catalogue.connectionFault().has_value(); }

    // The schema of the table each chosen name stands for, where the name is in several:
    // the one the bare name reaches, empty when it reaches none of them. A name not held
    // here is in one schema, or the catalogue could not tell which: its rows are read in any.
    QHash<QString, QString> reachedSchemas;
    // The schema whose keys, indexes and foreign keys of `table` the run reads: `chosen` (the
    // schema chosen with Select Schema, when the read takes it) when set, else the one the
    // name reaches; empty for any schema. None when the name reaches no table: nothing is read.
    std::optional<QString> schemaOf(const QString& table, const QString& chosen) const;
    // Whether a catalogue row of `table` in `schema` is of the table the run reads.
    bool readsTableIn(const QString& table, const QString& schema, const QString& chosen) const;

    // The chosen tables whose columns could not be read: their classes hold no column, so
    // no relation or join leads to or from them.
    QSet<QString> unreadableTables;

    // How the names of the connected database are written in the SQL the code runs; asked
    // of the catalogue once.
    const SqlNames& sqlNames()
    {
        if (!sqlNames_)
            sqlNames_ = SqlNames(catalogue.sqlDialect());
        return *sqlNames_;
    }
    std::optional<SqlNames> sqlNames_;

    // Every naming decision of the run (see run_names.h): the run's own, or the one the runs
    // of an action share (shareNames).
    RunNames& names()
    {
        if (!names_)
            names_ = std::make_shared<RunNames>();
        return *names_;
    }
    // The run names its tables with `names`, the value of the other runs of its action.
    void shareNames(std::shared_ptr<RunNames> names) { names_ = std::move(names); }

    // The identifier of each table in the code (see table_names.h): of every table the
    // connection lists and every chosen one, so that each run names a table alike.
    const TableIdentifiers& tableIdentifiers()
    {
        RunNames& run = names();
        if (!run.tablesDecided())
            run.decideTables(in.tables + in.tdn1);
        return run.tables();
    }

    // Where the run writes its files: beside their final names, put in place when the run
    // ends (by the run that owns them, placesOutput). Without it, files are written where
    // they go.
    platform::StagedFiles* output = nullptr;
    bool placesOutput = false;

private:
    std::shared_ptr<RunNames> names_;
    QSet<QString> chosen_; // chosenTables(), as they were for these two
    int chosenUpTo_ = -2;
    qsizetype chosenCount_ = -1;
};

// The pass over the chosen tables that every module writer of a run makes: each item of
// tdn1 up to nbmax, in list order, the progress bar raised by one and a yield before each.
void forEachChosenTable(RunContext& ctx, const std::function<void(const QString& table)>& writeTable);

// The run's closing message: "End of Generation" and, below it, one problem per line.
// A list longer than a message box shows starts with a count: "12 problems in 9 of 3,000
// tables" (`tables` are the run's; a line about a table starts with its name and ": ").
QString endOfGenerationText(const QStringList& problems, const QStringList& tables = {});

// Readies the folder a run writes into, before it writes: the folder is made and a
// temporary file is tried. (The temporary files that killed runs left for a name go when
// the run stages that name.)
// When the folder cannot be written, the run's one message names it with the reason and
// the run writes nothing (false). Only a run that stages its files and puts them in place
// does so: one inside another (a solution's) leaves it to the run that owns the output, and
// one that writes straight to the final names meets the folder file by file.
bool readyOutputFolder(RunContext& ctx, const QString& folder);
// The same for the folders of a run made of several: the message when one of them cannot
// be written, none when each can.
std::optional<QString> readyOutputFolders(const QStringList& folders);

// The message of a run stopped by its connection: what happened, where, and that no file
// was replaced.
QString connectionFaultText(const QString& fault);

// Ends a run's writing: when the run owns its output, its files are put in place (a
// problem for each that cannot be), or dropped when the connection is gone. Returns the
// run's closing message, the fault's or "End of Generation" with the problems.
QString finishRun(RunContext& ctx);

} // namespace generators
