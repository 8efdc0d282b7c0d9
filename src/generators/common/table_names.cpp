#include "generators/common/table_names.h"

#include "generators/common/member_names.h"
#include "generators/common/vb_names.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace generators
{

TableIdentifiers::TableIdentifiers(const QStringList& tables)
{
    // Each table's identifier, derived once: names that are their own identifiers first, so
    // that they keep them; then by name.
    struct Entry {
        QString table, vb;
        bool plain;
    };
    std::vector<Entry> ordered;
    ordered.reserve(std::size_t(tables.size()));
    QSet<QString> seen;
    for (const QString& table : tables) {
        if (seen.contains(table))
            continue;
        seen.insert(table);
        QString vb = vbIdentifier(table);
        const bool plain = vb == table;
        ordered.push_back({table, std::move(vb), plain});
    }
    std::sort(ordered.begin(), ordered.end(), [](const Entry& a, const Entry& b) {
        if (a.plain != b.plain)
            return a.plain;
        return a.table < b.table;
    });
    MemberNames names;
    // Folded identifier, and folded letter-first identifier -> the table that holds it.
    QHash<QString, QString> firstOf, firstByLetter;
    for (const Entry& entry : ordered) {
        const QString identifier = names.add(entry.table);
        identifiers_.insert(entry.table, identifier);
        byFolded_.insert(identifier.toCaseFolded(), identifier);
        const QString wanted = entry.vb.toCaseFolded();
        const QString letterFirst = letterFirstIdentifier(entry.table).toCaseFolded();
        if (identifier == entry.vb) {
            firstOf.insert(wanted, entry.table);
            firstByLetter.insert(letterFirst, entry.table);
        } else {
            apartFrom_.insert(entry.table, firstOf.value(wanted, firstByLetter.value(letterFirst)));
            apart_.insert(entry.table, identifier);
        }
    }
}

QString TableIdentifiers::of(const QString& table) const
{
    const auto found = identifiers_.constFind(table);
    return found == identifiers_.cend() ? vbIdentifier(table) : *found;
}

QString TableIdentifiers::toldApartFrom(const QString& table) const
{
    return apartFrom_.value(table);
}

const QString* TableIdentifiers::apart(const QString& table) const
{
    const auto found = apart_.constFind(table);
    return found == apart_.cend() ? nullptr : &*found;
}

QStringList TableIdentifiers::all() const
{
    return identifiers_.values();
}

QString TableIdentifiers::holding(const QString& identifier) const
{
    return byFolded_.value(identifier.toCaseFolded());
}

} // namespace generators
