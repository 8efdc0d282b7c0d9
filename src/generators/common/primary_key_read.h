#pragma once
// The primary-key read of a generator run: the key columns of a table in the order of
// the rowset. A rowset that cannot be read gives none and is recorded as a problem.

#include "generators/common/run_context.h"

#include <QStringList>

namespace generators
{

// `chosenSchema` (or, without it, the schema the name reaches when it is in several)
// restricts the rowset; else the table of that name is read in every schema. A name that
// reaches no table has no key.
QStringList readPrimaryKey(RunContext& ctx, const QString& table, const QString& chosenSchema);

} // namespace generators
