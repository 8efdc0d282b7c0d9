/*
 * Computes each naming decision of a run once and then returns it by reference. Column members are
 * kept per table in a list inside a deque. Identifiers and SQL names are kept in deques, and each
 * is found through a hash of pointers. A deque grown at its end and a std::list never move their
 * elements, so every returned reference stays valid for the value's lifetime.
 */
#include "generators/common/run_names.h"

#include "generators/common/vb_names.h"

#include <algorithm>

namespace generators
{

namespace
{

QString nameOf(const platform::ado::Field& field)
{
    return field.name;
}

QString nameOf(const QString& name)
{
    return name;
}

template <typename Columns> bool sameNames(const QStringList& names, const Columns& columns)
{
    // The four-iterator std::equal also requires equal lengths, so a column list that is longer or
    // shorter than the kept names never matches.
    return std::equal(names.cbegin(), names.cend(), columns.cbegin(), columns.cend(),
                      [](const QString& name, const auto& column) { return name == nameOf(column); });
}

QList<platform::ado::Field> fieldsOf(const QList<platform::ado::Field>& fields)
{
    return fields;
}

QList<platform::ado::Field> fieldsOf(const QStringList& names)
{
    return fieldsNamed(names);
}

// The members kept for `table` that were decided over these columns and `fixed`, or new ones.
template <typename Columns>
const ColumnMembers& keptOrNew(std::list<ColumnMembers>& kept, const Columns& columns,
                               const QStringList& fixed)
{
    for (const ColumnMembers& members : kept) {
        // A kept set matches only when it has the same fixed members and the same column names in
        // the same order; otherwise a new set is named and appended.
        if (members.fixed == fixed && sameNames(members.names, columns))
            return members;
    }
    return kept.emplace_back(columnMembersOf(fieldsOf(columns), fixed));
}

} // namespace

const ColumnMembers& RunNames::columns(const QString& table, const QList<platform::ado::Field>& fields,
                                       const QStringList& fixed)
{
    return keptOrNew(kept(table), fields, fixed);
}

const ColumnMembers& RunNames::columns(const QString& table, const QStringList& names,
                                       const QStringList& fixed)
{
    return keptOrNew(kept(table), names, fixed);
}

std::list<ColumnMembers>& RunNames::kept(const QString& table)
{
    // operator[] inserts a null pointer for a table not seen before, and that pointer is then set
    // to a fresh empty list.
    std::list<ColumnMembers>*& kept = columns_[table];
    if (!kept)
        kept = &columnLists_.emplace_back();
    return *kept;
}

NameIdentifiers identifiersOf(const QString& name)
{
    QString vb = vbIdentifier(name);
    const bool keyword = isVbKeyword(vb);
    return {std::move(vb), letterFirstIdentifier(name), keyword};
}

const NameIdentifiers& RunNames::identifiers(const QString& name)
{
    // Asked for every name a line writes: the common case, a name decided before, is a find.
    if (const auto kept = identifiers_.constFind(name); kept != identifiers_.cend())
        return **kept;
    const NameIdentifiers*& found = identifiers_[name];
    if (!found)
        found = &identifierList_.emplace_back(identifiersOf(name));
    return *found;
}

const QString& RunNames::sql(const SqlNames& sql, const QString& name)
{
    // Kept by name alone: the SqlNames passed on the first request for a name decides it, and
    // those passed later for that name are not consulted.
    if (const auto kept = sql_.constFind(name); kept != sql_.cend())
        return **kept;
    const QString*& found = sql_[name];
    if (!found)
        found = &sqlList_.emplace_back(sql.name(name));
    return *found;
}

const QHash<QString, QString>& RunNames::joinClasses(const std::function<QHash<QString, QString>()>& decide)
{
    // Later calls return the first result and never call their own callback.
    if (!joinClasses_)
        joinClasses_ = decide();
    return *joinClasses_;
}

} // namespace generators
