#pragma once
// The identifier each table's class, module and methods take in generated code. Two tables
// whose names map to one identifier (Order Details and Order_Details, or ab and AB, which
// VB does not tell apart, or 1st and n1st, one name in VB6 and PL/SQL) would give two
// classes of one name; the member rule of member_names.h tells them apart. A table whose name is its
// identifier keeps it; the others follow in the order of their names, and a later one that would clash takes
// its identifier followed by '_' and a number. The order is fixed by the names alone, whatever order the
// database lists them in, so every run of one database names a table alike.

#include <QHash>
#include <QString>
#include <QStringList>

namespace generators
{

class TableIdentifiers
{
public:
    TableIdentifiers() = default;
    // The identifiers of `tables` (duplicates and order do not matter).
    explicit TableIdentifiers(const QStringList& tables);

    // The identifier of `table`: vbIdentifier of its name unless told apart.
    QString of(const QString& table) const;
    // The table whose identifier `table`'s would have been, where `table` was told apart
    // from it; empty when it was not.
    QString toldApartFrom(const QString& table) const;
    // Every table's identifier, for names that must differ from each (join classes).
    QStringList all() const;

private:
    QHash<QString, QString> identifiers_;
    QHash<QString, QString> apartFrom_;
};

} // namespace generators
