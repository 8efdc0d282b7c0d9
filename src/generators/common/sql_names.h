#pragma once
// Table and column names in the SQL the generated code runs. A name stays as it is, and is
// quoted in the connected database's own quoting (its driver's identifier quote, brackets
// for Access) only where that database would not read it bare as exactly that name: a
// character other than an ASCII letter, a digit or '_', a leading digit, a word that
// database itself reserves, and a letter of the other case where it folds bare names to one
// (PostgreSQL to lower case). Every other name is written bare, as it always was.

#include "platform/kinds/kind.h"

#include <QString>

namespace generators
{

// The kind of database the names are written for: its dialect holds its reserved words,
// the case it folds bare names to and its quoting.
using SqlKind = platform::kinds::KindId;

// What a connection says of its SQL: its kind and its driver's identifier quote.
struct SqlDialect {
    SqlKind kind = SqlKind::other;
    QString quote; // the driver's identifier quote character; '"' when it gives none
};

// Whether `word` (any case) is reserved by the SQL of `kind`: a bare name of that word
// would be read as the word.
bool isSqlReservedWord(SqlKind kind, const QString& word);

class SqlNames
{
public:
    // Names written as they are (no database known).
    SqlNames() = default;
    explicit SqlNames(SqlDialect dialect);

    // Whether the database would not read `name` bare as exactly that name.
    bool needsQuotes(const QString& name) const;
    // The name as the SQL text holds it.
    QString name(const QString& name) const;
    // A select term's alias made of `prefix` and a column's name: quoted as a whole where
    // the column's name needs it, bare as before where it does not.
    QString alias(const QString& prefix, const QString& column) const;

private:
    QString quoted(const QString& name) const;

    bool known_ = false;
    SqlDialect dialect_;
};

} // namespace generators
