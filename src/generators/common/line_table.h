#pragma once
// The one engine that writes a table of generated lines.
//
// A table is a raw-string block (see template.h) declared with the placeholders and the
// row sets its lines may name. A line that starts with a tag "[name]" is written once per
// row of the row set `name`, each row adding its own placeholders ahead of the table's
// values; a condition is a row set of zero or one row, and "[!name]" writes its line once
// when the set is empty. Tags in a row nest: "[a][b]" writes the line for every row of a
// and, within each, every row of b. An untagged line is written once.
//
// A row set may be fetched when its first line is due, so that a catalogue read comes
// after the lines above it, as the file is written in order; it is fetched at most once
// each time the table is written.
//
// A tag with no row set, or a lower-case "<name>" with no value, is an error of the
// program, not of the database: the line is left out and the error is recorded as a
// problem of the run, so it is shown under "End of Generation" in every build.

#include "generators/common/member_names.h"
#include "generators/common/module_file.h"
#include "generators/common/run_names.h"
#include "generators/common/sql_names.h"
#include "generators/common/table_names.h"
#include "generators/common/template.h"

#include <QList>
#include <functional>
#include <initializer_list>

namespace generators
{

// One row's placeholders per entry.
using RowSet = QList<Placeholders>;

struct LineTable {
    QStringView id;                  // names the table in an error and in the template check
    QList<QStringView> placeholders; // every placeholder its lines may name, per-row ones too
    QList<QStringView> rowSets;      // every tag its lines may start with, without "!"
    QStringView text;                // the raw-string block, a constant: read once
};

class RowSets
{
public:
    RowSets() = default;
    RowSets(std::initializer_list<std::pair<QString, RowSet>> sets);

    RowSets& add(const QString& tag, RowSet rows);
    // Asked for when the first line tagged `tag` is due, once per table written.
    RowSets& addFetched(const QString& tag, std::function<RowSet()> fetch);

    struct Entry {
        QString tag;
        RowSet rows;
        std::function<RowSet()> fetch;
    };
    const QList<Entry>& entries() const { return entries_; }

private:
    QList<Entry> entries_;
};

// A row set of one empty row when `condition` holds, else an empty one.
RowSet when(bool condition);

// One row per name, each giving the name under the placeholder `key`.
RowSet rowsOf(const QString& key, const QStringList& names);

// One row per field: <column> its name and <type> the word `typeWord` gives its type.
// A column told apart from another, or from one of `fixed` (the class's own members; see
// member_names.h), gives its member name under <column>#.
RowSet fieldRows(const QList<platform::ado::Field>& fields, QString (*typeWord)(int adoType),
                 const QStringList& fixed = fixedMembers());

// The same, the members as `members` names them (see run_names.h).
RowSet fieldRows(const QList<platform::ado::Field>& fields, QString (*typeWord)(int adoType),
                 const ColumnMembers& members);

// One row per column of a table's whole column list, <column> its name.
RowSet columnNameRows(const QStringList& names, const QStringList& fixed = fixedMembers());
RowSet columnNameRows(const QStringList& names, const ColumnMembers& members);

// The same rows, each with <comma> the list comma of its place (see listComma).
RowSet withListComma(RowSet rows);

// How table and column names go into the lines: as they are, or as VB.NET code needs them
// (a name that is a keyword in brackets where it makes a word of the code; see vb_names.h).
enum class NameSyntax { asWritten, vbNet };

// What a name placeholder's value becomes in the lines of one kind of file. "<table>" is an
// identifier of the file's language: a VB.NET one (a keyword bracketed where it stands as a
// word of code), the same in a page's markup (control ids, class names), or one that starts
// with a letter (VB6 class modules, Oracle packages). An SQL name inside a VB string
// literal has its double quotes doubled. "<table:sql>" is the name in the SQL
// the code runs (see sql_names.h), "<table:text>" the name as it is (a field read by name, a
// message), "<table:ora>" the identifier an Oracle package gives it. "<project:id>" makes a
// VB identifier of any value (a project name taken from a file's name), in every file. A row may give a
// name's identifier itself under "<name>#" (a member told apart from another; see member_names.h).
enum class IdentifierRule { asWritten, vbNet, vbMarkup, vb6, oracle };
struct NameForms {
    IdentifierRule identifiers = IdentifierRule::asWritten;
    const SqlNames* sql = nullptr; // none: SQL names as they are
    // The identifiers of the run's tables, for <table>, <parent>, <child>, <owner>, <source>
    // and <grid> (see table_names.h); none: each table's own.
    const TableIdentifiers* tables = nullptr;
    // The member names of the columns of a file's one table, where told apart, for a
    // <column> whose row gives none.
    const QHash<QString, QString>* columns = nullptr;
    // The run's naming decisions, where each name's forms are looked up; none: derived.
    RunNames* names = nullptr;
};

// Hands every written line to `emitLine` in order and every error to `reportError`.
void expandLineTable(const LineTable& table, const Placeholders& values, const RowSets& rows,
                     const std::function<void(const QString& line)>& emitLine,
                     const std::function<void(const QString& error)>& reportError,
                     NameSyntax syntax = NameSyntax::asWritten);

// The lines as written, for callers that collect lines; errors are added to `errors`.
QStringList expandLineTable(const LineTable& table, const Placeholders& values, const RowSets& rows,
                            QStringList& errors, NameSyntax syntax = NameSyntax::asWritten);
QStringList expandLineTable(const LineTable& table, const Placeholders& values, const RowSets& rows,
                            QStringList& errors, const NameForms& forms);
void expandLineTable(const LineTable& table, const Placeholders& values, const RowSets& rows,
                     const std::function<void(const QString& line)>& emitLine,
                     const std::function<void(const QString& error)>& reportError, const NameForms& forms);

// The name forms of the lines of `file`.
NameForms nameFormsOf(ModuleFile& file);

// Writes the lines to the file, in the name syntax of the file's kind; errors become
// problems of the file's run.
void writeLineTable(ModuleFile& file, const LineTable& table, const Placeholders& values = {},
                    const RowSets& rows = {});

// What one template line names: its leading tags (a "!" kept) and its placeholders.
struct LineNames {
    QList<QStringView> tags;
    QList<QStringView> placeholders;
};
LineNames namesOf(QStringView line);

} // namespace generators
