#pragma once
// Table and column names go into generated code as they are. A name holding a double
// quote (straight or curly) or a line break would end a string literal or a line early and turn the rest
// into code; a character the Windows-1252 files cannot hold would be written as '?'.
// A table with such a name is left out of the run. A name that is merely not a plain
// identifier (a blank, an apostrophe, a hyphen, a leading digit) is written in code as the
// identifier vb_names.h maps it to, and the run lists each such name with its identifier;
// a word the database's SQL reserves is quoted in the generated statements, and the run
// says so. A table name found in more than one schema is ambiguous, and the run says which
// of them it read.

#include "generators/common/run_context.h"

#include <QStringList>

namespace generators
{

enum class NameFit {
    plain,        // a plain identifier
    uncompilable, // no VB identifier: the code writes the identifier it maps to
    breaksCode,   // cannot be written into generated code at all
};

// How a name fits into generated code; `reason` says why it does not.
NameFit nameFit(const QString& name, QString* reason = nullptr);

// The chosen tables that the run writes, in their order. Each table's columns are read
// as the generators read them; every table left out, every name that will not compile
// and every ambiguous table name is recorded as a problem of the run.
QStringList tablesFitForCode(RunContext& ctx, const QStringList& tables, bool withRowLimit);

} // namespace generators
