#pragma once
// The end of a data class: one read-only property per parent and per child table, the
// constructors region with Init, and "End Class".

#include "generators/common/line_table.h"
#include "generators/dataclasses/fk_work_list.h"

#include <functional>

namespace generators::dataclasses
{

// The column members told apart (see toldApartColumns) of a table's class, by its name.
using ColumnMembersOf = std::function<const QHash<QString, QString>&(const QString& table)>;

// The relation properties of `table`'s class: each key column is named by its member in
// its own table's class.
void writeRelationProperties(ModuleFile& file, const FkWorkList& rows, const QString& table,
                             const KeyRelations& relations, const ColumnMembersOf& membersOf);

// `members`: the members of the columns, named apart from the class's own (see
// member_names.h).
void writeConstructors(ModuleFile& file, const QList<platform::ado::Field>& columns,
                       const ColumnMembers& members);

// The line tables this writer writes.
QList<const LineTable*> relationLineTables();

} // namespace generators::dataclasses
