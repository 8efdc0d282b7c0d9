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
        for (int n = 2; member.isEmpty() || !names.isFree(member); ++n)
            member = identifier + QLatin1Char('_') + QString::number(n);
        members.append(names.add(member));
    }
    return members;
}

QHash<QString, QString> toldApartColumns(const QList<platform::ado::Field>& columns, const QStringList& fixed)
{
    return columnMembersOf(columns, fixed).apart;
}

QList<platform::ado::Field> fieldsNamed(const QStringList& names)
{
    QList<platform::ado::Field> fields;
    fields.reserve(names.size());
    for (const QString& name : names)
        fields.append({name});
    return fields;
}

ColumnMembers columnMembersOf(const QList<platform::ado::Field>& columns, const QStringList& fixed)
{
    ColumnMembers members;
    members.fixed = fixed;
    members.members = columnMembers(columns, fixed);
    members.names.reserve(columns.size());
    members.apartAt.reserve(columns.size());
    for (qsizetype k = 0; k < columns.size(); ++k) {
        const QString& name = columns.at(k).name;
        const QString& member = members.members.at(k);
        members.names.append(name);
        members.apartAt.append(member != vbIdentifier(name));
        if (members.apartAt.last())
            members.apart.insert(name, member);
    }
    return members;
}

} // namespace generators
