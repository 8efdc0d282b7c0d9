/*
 * Gives each member of a generated class a name that no other member's name matches, comparing
 * identifiers by case folding. MemberNames keeps two folded sets: the member identifiers taken,
 * and the letter-first identifiers of the names and members taken. A name is free only when it is
 * in neither set. columnMembers reserves the fixed members first, then adds the columns in order,
 * numbering any column that clashes. toldApartColumns pairs that result with the columns by index
 * and keeps the columns whose member is not their identifier.
 */
#include "generators/common/member_names.h"

#include "generators/common/vb_names.h"

namespace generators
{

namespace
{

QString folded(const QString& identifier)
{
    return identifier.toCaseFolded();
}

} // namespace

void MemberNames::reserve(const QStringList& identifiers)
{
    for (const QString& identifier : identifiers)
        take(identifier, identifier);
}

bool MemberNames::holds(const QString& identifier) const
{
    return taken_.contains(folded(identifier));
}

bool MemberNames::isFree(const QString& name) const
{
    return !holds(vbIdentifier(name)) && !letterFirst_.contains(folded(letterFirstIdentifier(name)));
}

void MemberNames::take(const QString& name, const QString& member)
{
    taken_.insert(folded(member));
    letterFirst_.insert(folded(letterFirstIdentifier(name)));
    // When the member differs from the name's own identifier, its letter-first form is recorded as
    // well, so a later name mapping to either form is not free.
    if (member != vbIdentifier(name))
        letterFirst_.insert(folded(letterFirstIdentifier(member)));
}

QString MemberNames::add(const QString& name, const QStringList& keyColumns)
{
    QString member = vbIdentifier(name);
    if (!isFree(name)) {
        for (const QString& column : keyColumns)
            member += QLatin1Char('_') + vbIdentifier(column);
        // The name itself is taken, whatever its identifier reads as on its own.
        const QString taken = vbIdentifier(name);
        const QString base = member;
        // Without key columns, base equals the name's identifier, so the first name tried already
        // has a number: a clashing X becomes X_2, then X_3. With key column Id it becomes X_Id,
        // and gets a number only if X_Id is held.
        for (int n = 2; member == taken || !isFree(member); ++n)
            member = base + QLatin1Char('_') + QString::number(n);
    }
    take(name, member);
    return member;
}

QStringList fixedMembers(bool storedProcedures)
{
    QStringList fixed{QStringLiteral("WhereClause"), QStringLiteral("OrderClause"), QStringLiteral("IsDirty"),
                      QStringLiteral("Init"), QStringLiteral("bool")};
    if (storedProcedures)
        fixed.append(QStringLiteral("rowid"));
    return fixed;
}

QStringList columnMembers(const QList<platform::ado::Field>& columns, const QStringList& fixed)
{
    MemberNames names;
    names.reserve(fixed);
    QStringList members;
    for (const platform::ado::Field& column : columns) {
        if (names.isFree(column.name)) {
            members.append(names.add(column.name));
            continue;
        }
        // A column told apart by the number of its identifier's appearance: Order_Date_2.
        const QString identifier = vbIdentifier(column.name);
        QString member;
        // The empty member forces the first pass. The second column whose identifier matches an
        // earlier one in any case gets _2, and the number rises while the result is held.
        for (int n = 2; member.isEmpty() || !names.isFree(member); ++n)
            member = identifier + QLatin1Char('_') + QString::number(n);
        members.append(names.add(member));
    }
    return members;
}

QHash<QString, QString> toldApartColumns(const QList<platform::ado::Field>& columns, const QStringList& fixed)
{
    const QStringList members = columnMembers(columns, fixed);
    QHash<QString, QString> apart;
    for (qsizetype k = 0; k < columns.size(); ++k) {
        // Columns and members line up by index. A repeated column name keeps the last member
        // inserted.
        if (members.at(k) != vbIdentifier(columns.at(k).name))
            apart.insert(columns.at(k).name, members.at(k));
    }
    return apart;
}

} // namespace generators
