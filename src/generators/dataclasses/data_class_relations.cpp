/*
 * Writes a data class's relation properties and its constructor. For each parent key, a read-only
 * property loads the parent object by copying key columns from this object. For each child key, a
 * property lists the children through a filled example object. The [key] lines repeat once per
 * column pair from keyRows. writeConstructors writes Init with one ByVal parameter and one
 * assignment per column, then ends the class.
 */
#include "generators/dataclasses/data_class_relations.h"

#include "generators/dataclasses/net_type.h"

namespace generators::dataclasses
{

namespace
{

// The [key] line is written once per row of the key set, so a two-column key copies two columns
// before Get<parent> runs.
const LineTable kParentProperty{
    u"parent property", {u"parent", u"member", u"pk_column", u"fk_column"}, {u"key"}, uR"(
    Public ReadOnly Property <member>() As <parent>
        Get
            If Not IsDirty.<member> Then
                z_<member> = New <parent>
[key]                z_<member>.<pk_column> = z_<fk_column>
                z_<member> = Get<parent>(z_<member>)
            End If
            Return z_<member>
        End Get
    End Property
)"};

const LineTable kChildProperty{
    u"child property", {u"child", u"member", u"pk_column", u"fk_column"}, {u"key"}, uR"(
    Public ReadOnly Property <member>() As ArrayList
        Get
            If Not IsDirty.<member> Then
                Dim y_<child> As <child>
                y_<child> = New <child>
[key]                y_<child>.<fk_column> = z_<pk_column>
                z_<member> = List<child>(y_<child>)
            End If
            Return z_<member>
        End Get
    End Property
)"};

// A continuation of Init's parameters starts with 19 blanks, one fewer than the head.
const LineTable kConstructors{
    u"constructors", {u"head", u"column", u"type", u"tail"}, {u"no parameters", u"parameter", u"column"}, uR"(
#End Region

#Region <dq>Constructeurs<dq>
[no parameters]    Public Sub Init()
[parameter]<head> ByVal <column> As <type><tail>
[column]        z_<column> = <column>
    End Sub
#End Region

End Class

)"};

// Four blanks and "Public Sub Init(" make 20 characters. The 19 blanks of kContinuationHead, plus
// the blank that starts " ByVal", line the next parameter up under the first.
const QString kParameterHead = QStringLiteral("    Public Sub Init(");
const QString kContinuationHead = QString(19, QLatin1Char(' '));

// The column pairs of one key, in work-list order; a pair equal to the one just before it
// (the two copies of one key) gives no second line. Each column takes its member name in its
// own table's class, `parentMembers` or `childMembers`, where told apart.
RowSet keyRows(const FkWorkList& rows, const KeyRelation& key, const QHash<QString, QString>& parentMembers,
               const QHash<QString, QString>& childMembers)
{
    RowSet keys;
    QString lastPk, lastFk;
    for (const int j : key.entries) {
        const QString& pk = rows.pk_col.at(j);
        const QString& fk = rows.pf_col.at(j);
        // Rows are dropped only when repeated back to back. Entries giving (ID, OrderID) twice in
        // a row yield one row, but the same pair coming again after a different pair yields a
        // second. The isEmpty check keeps the first pair even when both its columns are empty,
        // which would equal the empty lastPk and lastFk.
        if (!keys.isEmpty() && pk == lastPk && fk == lastFk)
            continue;
        keys.append({{QStringLiteral("pk_column"), pk}, {QStringLiteral("fk_column"), fk}});
        // The pk column is looked up in parentMembers' table and the fk column in childMembers'
        // table. An entry is added only for a column found there.
        if (parentMembers.contains(pk))
            keys.last().append({QStringLiteral("pk_column#"), parentMembers.value(pk)});
        if (childMembers.contains(fk))
            keys.last().append({QStringLiteral("fk_column#"), childMembers.value(fk)});
        lastPk = pk;
        lastFk = fk;
    }
    return keys;
}

} // namespace

void writeRelationProperties(ModuleFile& file, const FkWorkList& rows, const QString& table,
                             const KeyRelations& relations, const ColumnMembersOf& membersOf)
{
    const QHash<QString, QString>& own = membersOf(table);
    // For a parent relation, the other table holds the primary key and this one the foreign key,
    // so the member maps are passed in that order. For children, the order is reversed.
    for (const KeyRelation& parent : relations.parents)
        writeLineTable(file, kParentProperty,
                       {{QStringLiteral("parent"), parent.other}, {QStringLiteral("member"), parent.member}},
                       {{QStringLiteral("key"), keyRows(rows, parent, membersOf(parent.other), own)}});
    for (const KeyRelation& child : relations.children)
        writeLineTable(file, kChildProperty,
                       {{QStringLiteral("child"), child.other}, {QStringLiteral("member"), child.member}},
                       {{QStringLiteral("key"), keyRows(rows, child, own, membersOf(child.other))}});
}

void writeConstructors(ModuleFile& file, const QList<platform::ado::Field>& columns,
                       const ColumnMembers& members)
{
    RowSet parameters = columnRows(columns, members);
    for (qsizetype k = 0; k < parameters.size(); ++k) {
        // With columns A and B, the lines read "    Public Sub Init( ByVal A As …, _" and then 19
        // blanks and " ByVal B As …)". A single column gets the head and ")" on one line.
        parameters[k].append({QStringLiteral("head"), k == 0 ? kParameterHead : kContinuationHead});
        parameters[k].append({QStringLiteral("tail"),
                              k == parameters.size() - 1 ? QStringLiteral(")") : QStringLiteral(", _")});
    }
    // Without columns Init still needs its head, or "End Sub" would stand alone.
    writeLineTable(file, kConstructors, {},
                   {{QStringLiteral("no parameters"), when(columns.isEmpty())},
                    {QStringLiteral("parameter"), parameters},
                    {QStringLiteral("column"), columnRows(columns, members)}});
}

QList<const LineTable*> relationLineTables()
{
    return {&kParentProperty, &kChildProperty, &kConstructors};
}

} // namespace generators::dataclasses
