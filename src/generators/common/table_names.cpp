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
    QHash<QString, QString> firstOf; // folded identifier -> the table that holds it
    for (const Entry& entry : ordered) {
        const QString identifier = names.add(entry.table);
        identifiers_.insert(entry.table, identifier);
        byFolded_.insert(identifier.toCaseFolded(), identifier);
        if (identifier == entry.vb) {
            firstOf.insert(entry.vb.toCaseFolded(), entry.table);
        } else {
            apartFrom_.insert(entry.table, firstOf.value(entry.vb.toCaseFolded()));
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
