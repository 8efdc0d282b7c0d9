#pragma once
// The end of a data class: one read-only property per parent and per child table, the
// constructors region with Init, and "End Class".

#include "generators/common/line_table.h"
#include "generators/dataclasses/fk_work_list.h"

namespace generators::dataclasses
{

// The relation properties of a class whose columns told apart are `members` (see
// toldApartColumns): its own key columns are read through their members.
void writeRelationProperties(ModuleFile& file, const FkWorkList& rows, const KeyRelations& relations,
                             const QHash<QString, QString>& members);

// `fixed`: the class's own members (see member_names.h).
void writeConstructors(ModuleFile& file, const QList<platform::ado::Field>& columns,
                       const QStringList& fixed);

// The line tables this writer writes.
QList<const LineTable*> relationLineTables();

} // namespace generators::dataclasses
