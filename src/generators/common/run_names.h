#pragma once
// Every naming decision of a run, kept in one value: each table's identifier, the member
// names of each table's columns, and what each table or column name becomes in the code and
// in its SQL. Each is decided once, the first time it is asked for (the check of the chosen
// tables asks for all of them before the first file is written), and looked up by table and
// column afterwards. The runs of one action (a solution's data layer and each of its pages)
// share one value: they name the same tables over the same catalogue.

#include "generators/common/member_names.h"
#include "generators/common/sql_names.h"
#include "generators/common/table_names.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <list>
#include <optional>

namespace generators
{

// What one table or column name becomes in generated code.
struct NameIdentifiers {
    QString vb;          // vbIdentifier
    QString letterFirst; // letterFirstIdentifier
    bool vbKeyword;      // whether vb is a reserved word of Visual Basic
};
// The identifiers of `name`, derived.
NameIdentifiers identifiersOf(const QString& name);

class RunNames
{
public:
    // The identifiers of the run's tables, decided once over every table the connection
    // lists and every chosen one; each table's own identifier until then.
    bool tablesDecided() const { return tables_.has_value(); }
    void decideTables(const QStringList& tables) { tables_.emplace(tables); }
    const TableIdentifiers& tables() const { return tables_ ? *tables_ : none_; }

    // The members of `table`'s columns `fields` in a class that holds `fixed`. Kept by table;
    // a list of other columns for the same table (none in a run, whose columns are read once)
    // is named apart on its own.
    const ColumnMembers& columns(const QString& table, const QList<platform::ado::Field>& fields,
                                 const QStringList& fixed = fixedMembers());
    // The same for the columns named `names`.
    const ColumnMembers& columns(const QString& table, const QStringList& names,
                                 const QStringList& fixed = fixedMembers());

    // The identifiers of a name: vbIdentifier, letterFirstIdentifier and whether it is a VB
    // keyword.
    const NameIdentifiers& identifiers(const QString& name);

    // The name as the SQL text holds it (SqlNames::name), for the run's one database.
    const QString& sql(const SqlNames& sql, const QString& name);

    // The name of each join class of the run, by its key: `decide` gives them the first time
    // a pass over the joins asks, and every later pass reads the same.
    const QHash<QString, QString>& joinClasses(const std::function<QHash<QString, QString>()>& decide);

private:
    std::list<ColumnMembers>& kept(const QString& table);

    std::optional<TableIdentifiers> tables_;
    TableIdentifiers none_;
    // Each kept where it stays while the run adds others; the hashes point into them.
    std::deque<std::list<ColumnMembers>> columnLists_;
    QHash<QString, std::list<ColumnMembers>*> columns_; // by table
    std::deque<NameIdentifiers> identifierList_;
    QHash<QString, const NameIdentifiers*> identifiers_;
    std::deque<QString> sqlList_;
    QHash<QString, const QString*> sql_;
    std::optional<QHash<QString, QString>> joinClasses_;
};

} // namespace generators
