#pragma once
// How the generated VB.NET takes a value from a data reader into a property.

#include "generators/common/line_table.h"

namespace generators
{

// The value a data reader gives for a column of the type `adoType`, `field` being the
// reader's item (as `rdr("Code")`), as its property takes it: a GUID as its text, a time
// (which readers give as a time span) as a Date on the first day.
QString readValue(int adoType, const QString& field);

// Rows of <column> and <read> (readValue of `rdr("<prefix><column>")`) for these fields,
// their members told apart from each other and from `fixed`.
RowSet readRows(const QList<platform::ado::Field>& fields, const QString& prefix = QString(),
                const QStringList& fixed = fixedMembers());
// The same, the members as the run names them (see run_names.h).
RowSet readRows(const QList<platform::ado::Field>& fields, const QString& prefix,
                const ColumnMembers& members);

} // namespace generators
