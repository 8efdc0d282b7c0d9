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
        taken_.insert(folded(identifier));
}

bool MemberNames::holds(const QString& identifier) const
{
    return taken_.contains(folded(identifier));
}

QString MemberNames::add(const QString& name, const QStringList& keyColumns)
{
    QString member = vbIdentifier(name);
    if (holds(member)) {
        for (const QString& column : keyColumns)
            member += QLatin1Char('_') + vbIdentifier(column);
        const QString base = member;
        for (int n = 2; holds(member); ++n)
            member = base + QLatin1Char('_') + QString::number(n);
    }
    taken_.insert(folded(member));
    return member;
}

QStringList fixedMembers()
{
    return {QStringLiteral("WhereClause"), QStringLiteral("OrderClause"), QStringLiteral("IsDirty"),
            QStringLiteral("Init"), QStringLiteral("bool")};
}

QStringList columnMembers(const QList<platform::ado::Field>& columns)
{
    MemberNames names;
    names.reserve(fixedMembers());
    QStringList members;
    for (const platform::ado::Field& column : columns) {
        const QString identifier = vbIdentifier(column.name);
        QString member = identifier;
        // A column told apart by the number of its identifier's appearance: Order_Date_2.
        for (int n = 2; names.holds(member); ++n)
            member = identifier + QLatin1Char('_') + QString::number(n);
        members.append(names.add(member));
    }
    return members;
}

} // namespace generators
