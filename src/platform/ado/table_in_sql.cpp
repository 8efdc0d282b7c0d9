#include "platform/ado/ado.h"
#include "platform/kinds/kind.h"

#include <algorithm>

namespace platform::ado
{

namespace
{

QString quotedName(const QString& name, const QString& identifierQuote)
{
    const QString q = identifierQuote.trimmed().isEmpty() ? QStringLiteral("\"") : identifierQuote.trimmed();
    return q + QString(name).replace(q, q + q) + q;
}

// Whether the database reads a plain identifier written without quotes as this name.
bool keepsItsCase(const QString& identifier, UnquotedCase unquoted)
{
    switch (unquoted) {
    case UnquotedCase::Upper:
        return identifier == identifier.toUpper();
    case UnquotedCase::Lower:
        return identifier == identifier.toLower();
    case UnquotedCase::AsWritten:
        break;
    }
    return true;
}

// A plain identifier the database reads back as this name, not as an SQL word.
bool standsBare(const QString& identifier, UnquotedCase unquoted, const platform::kinds::Kind* kind)
{
    return keepsItsCase(identifier, unquoted) && !isReservedWord(identifier, kind);
}

// A name the database may read bare: the characters every kind reads in a bare name, not
// starting with a digit.
bool plainIdentifier(QStringView name)
{
    return !name.isEmpty() && !name.front().isDigit() &&
           std::all_of(name.begin(), name.end(), platform::kinds::Dialect::standsBare);
}

} // namespace

QString tableInSql(const QString& table, const QString& identifierQuote, UnquotedCase unquoted,
                   const platform::kinds::Kind* kind)
{
    // A dotted owner.table name counts as plain where each part is.
    if (table.isEmpty())
        return table;
    QStringList parts = table.split(QLatin1Char('.'));
    if (!std::all_of(parts.begin(), parts.end(), [](const QString& part) { return plainIdentifier(part); }))
        return quotedName(table, identifierQuote);
    for (QString& part : parts) {
        if (!standsBare(part, unquoted, kind))
            part = quotedName(part, identifierQuote);
    }
    return parts.join(QLatin1Char('.'));
}

QString columnInSql(const QString& column, const QString& identifierQuote, UnquotedCase unquoted,
                    const platform::kinds::Kind* kind)
{
    if (column.isEmpty() || (plainIdentifier(column) && standsBare(column, unquoted, kind)))
        return column;
    return quotedName(column, identifierQuote);
}

} // namespace platform::ado
