/*
 * Gives each table a distinct identifier by passing every table to one MemberNames in an order
 * fixed by the names. For each table that did not keep its plain vbIdentifier, it records which
 * earlier table took that identifier.
 */
#include "generators/common/table_names.h"

#include "generators/common/member_names.h"
#include "generators/common/vb_names.h"

#include <algorithm>

namespace generators
{

TableIdentifiers::TableIdentifiers(const QStringList& tables)
{
    QStringList ordered = tables;
    ordered.removeDuplicates();
    // Names that are their own identifiers first, so that they keep them; then by name.
    std::sort(ordered.begin(), ordered.end(), [](const QString& a, const QString& b) {
        const bool plainA = vbIdentifier(a) == a, plainB = vbIdentifier(b) == b;
        // Plain names sort before the rest; ties within each group fall back to string order.
        if (plainA != plainB)
            return plainA;
        return a < b;
    });
    MemberNames names;
    // Folded identifier, and folded letter-first identifier -> the table that holds it.
    QHash<QString, QString> firstOf, firstByLetter;
    for (const QString& table : ordered) {
        // MemberNames hands each table its identifier in sorted order, so a plain name added first
        // keeps its vbIdentifier.
        const QString identifier = names.add(table);
        identifiers_.insert(table, identifier);
        const QString wanted = vbIdentifier(table).toCaseFolded();
        const QString letterFirst = letterFirstIdentifier(table).toCaseFolded();
        if (identifier == vbIdentifier(table)) {
            firstOf.insert(wanted, table);
            firstByLetter.insert(letterFirst, table);
        } else {
            // Looks up the folded vbIdentifier first, then the folded letter-first identifier; the
            // result is empty when neither was taken.
            apartFrom_.insert(table, firstOf.value(wanted, firstByLetter.value(letterFirst)));
        }
    }
}

QString TableIdentifiers::of(const QString& table) const
{
    const auto found = identifiers_.constFind(table);
    // A table outside the constructed list gets its plain vbIdentifier.
    return found == identifiers_.cend() ? vbIdentifier(table) : *found;
}

QString TableIdentifiers::toldApartFrom(const QString& table) const
{
    return apartFrom_.value(table);
}

QStringList TableIdentifiers::all() const
{
    // QHash gives its values in no set order.
    return identifiers_.values();
}

} // namespace generators
