/*
 * Decides per name whether the connected database needs that name quoted, using the dialect
 * registered for its kind. A default-constructed SqlNames never quotes anything. Quoting uses
 * brackets where the dialect asks for them, and otherwise the driver's quote character, doubled
 * inside the name.
 */
#include "generators/common/sql_names.h"

#include "platform/kinds/registry.h"

namespace generators
{

using platform::kinds::kindOf;

bool isSqlReservedWord(SqlKind kind, const QString& word)
{
    return kindOf(kind).dialect.isReserved(word);
}

SqlNames::SqlNames(SqlDialect dialect) : known_(true), dialect_(std::move(dialect))
{
    // A quote that is blank after trimming becomes a double quote. Only this constructor sets
    // known_, so only these names are ever quoted.
    dialect_.quote = dialect_.quote.trimmed();
    if (dialect_.quote.isEmpty())
        dialect_.quote = QStringLiteral("\"");
}

bool SqlNames::needsQuotes(const QString& name) const
{
    if (!known_ || name.isEmpty())
        return false;
    if (name.front().isDigit())
        return true;
    const platform::kinds::Dialect& dialect = kindOf(dialect_.kind).dialect;
    for (const QChar c : name) {
        if (!platform::kinds::Dialect::standsBare(c))
            return true;
        // A bare capital letter would be folded away on a lower-folding database, so it forces
        // quotes.
        if (dialect.folding == platform::ado::UnquotedCase::Lower && c >= u'A' && c <= u'Z')
            return true;
        if (dialect.folding == platform::ado::UnquotedCase::Upper && c >= u'a' && c <= u'z')
            return true;
    }
    // A name made only of allowed characters is still quoted when the dialect reserves it.
    return dialect.isReserved(name);
}

QString SqlNames::quoted(const QString& name) const
{
    if (kindOf(dialect_.kind).dialect.bracketQuotes)
        return QLatin1Char('[') + QString(name).replace(QLatin1Char(']'), QLatin1String("]]")) +
               QLatin1Char(']');
    const QString& q = dialect_.quote;
    return q + QString(name).replace(q, q + q) + q;
}

QString SqlNames::name(const QString& name) const
{
    return needsQuotes(name) ? quoted(name) : name;
}

QString SqlNames::alias(const QString& prefix, const QString& column) const
{
    // Only the column is checked; when it needs quotes, the prefix is quoted together with it as
    // one name.
    return needsQuotes(column) ? quoted(prefix + column) : prefix + column;
}

} // namespace generators
