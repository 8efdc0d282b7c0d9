/*
 * Writes the data classes module: a head carrying the namespace, then one class per chosen table,
 * in the chosen tables' order. Every table's columns are discovered up front and kept by name,
 * because a class's relation properties name another class's key columns by that class's members.
 * For each table the key relations are built, limited to chosen tables, and any renamed members
 * are reported. The class is then written in order: fields and the IsDirty structure, column
 * properties, relation properties, and the constructors that close it.
 */
#include "generators/dataclasses/data_classes_writer.h"

#include "generators/common/column_discovery.h"
#include "generators/common/member_names.h"
#include "generators/dataclasses/data_class_properties.h"
#include "generators/dataclasses/data_class_relations.h"
#include "generators/dataclasses/fk_work_list.h"
#include "generators/dataclasses/net_type.h"

namespace generators::dataclasses
{

namespace
{

// Two of the comment lines end in one blank; <TableClass> is text of the comment.
const LineTable kModuleHead{u"data classes head", {u"ns"}, {}, uR"(
NameSpace <ns>
    'For each Table :
    '    A Class with one property for each field of the table 
    '    A WhereClause string to add a string after the build-in 'where clause' string
    '      based on equality of properties values 
    '    A 'IsDirty' Structure, to remember if each property has been set or not
    '    An OrderClause string to add a string after the SQL statement if needed
    '    A <TableClass> or an ArrayList of <TableClass> for each Foreign Key, according to the direction of the Foreign Key
)"};

// The order clause comment ends in one blank.
const LineTable kClassMembers{u"data class members",
                              {u"table", u"column", u"type", u"parent", u"child", u"member"},
                              {u"ps", u"column", u"linked", u"parent", u"child"},
                              uR"(
Public Class <table>
[ps]    Private z_rowid As String
[column]    Private z_<column> As <type>
    'Where Clause to use in place of properties 'equality test', without Where keyword
    Private z_WhereClause As String
    'Order Clause, without Order By keyword 
    Private z_OrderClause As String
[linked]    'Foreign Keys
[parent]    Private z_<member> As <parent>
[child]    Private z_<member> As ArrayList
    Public Structure IsDirty_<table>
[ps]        Public rowid As Boolean
[column]        Public <column> As Boolean
[parent]        Public <member> As Boolean
[child]        Public <member> As Boolean
    End Structure
    Private z_bool as IsDirty_<table>
)"};

// One row per key: the other table under `key` and the member's name.
RowSet memberRows(const QString& key, const QList<KeyRelation>& keys)
{
    // One row per relation, filling the [parent] or [child] lines of kClassMembers: with key
    // "parent", a relation whose other is Orders and whose member is Orders gives {parent: Orders,
    // member: Orders}, written as the field z_Orders As Orders and the IsDirty flag Orders.
    RowSet rows;
    for (const KeyRelation& relation : keys)
        rows.append({{key, relation.other}, {QStringLiteral("member"), relation.member}});
    return rows;
}

} // namespace

void writeDataClasses(RunContext& ctx, ModuleFile& file)
{
    writeLineTable(file, kModuleHead, {{QStringLiteral("ns"), ctx.ns}});

    // Every class's columns are read first, in the tables' order: a relation property names
    // the other class's key columns by their members there.
    const QStringList fixed = fixedMembers(ctx.in.ps);
    // Keyed by table, so a table the chosen list names more than once is discovered only once, and
    // membersOf can reach any chosen table's columns.
    QHash<QString, QList<platform::ado::Field>> columnsOf;
    for (const QString& table : ctx.chosenTables()) {
        if (!columnsOf.contains(table))
            columnsOf.insert(table,
                             discoverColumns(ctx, DataControlId::data3, table, /*withRowLimit=*/false));
    }
    // Captures columnsOf by reference, so it is only usable during this call;
    // writeRelationProperties uses it to look up another table's column members by that table's
    // name.
    const auto membersOf = [&](const QString& table) -> const QHash<QString, QString>& {
        return ctx.names().columns(table, columnsOf.value(table), fixed).apart;
    };

    forEachChosenTable(ctx, [&](const QString& table) {
        const QList<platform::ado::Field> columns = columnsOf.value(table);
        // The same lookup membersOf makes, here taken whole for this table's own class.
        const ColumnMembers& members = ctx.names().columns(table, columns, fixed);
        // dataClassRelations drops parents and children that have no class in this module, so no
        // relation property names a class that is not written.
        const KeyRelations relations =
            keyRelations(ctx.fk_rows, table, dataClassRelations(ctx, table), members);
        reportRenamedMembers(ctx, table, relations);

        // The [ps] and [linked] lines hang on ctx.in.ps and relations.linked through when;
        // [column], [parent] and [child] repeat once per row of their row sets.
        writeLineTable(file, kClassMembers, {{QStringLiteral("table"), table}},
                       {{QStringLiteral("ps"), when(ctx.in.ps)},
                        {QStringLiteral("column"), columnRows(columns, members)},
                        {QStringLiteral("linked"), when(relations.linked)},
                        {QStringLiteral("parent"), memberRows(QStringLiteral("parent"), relations.parents)},
                        {QStringLiteral("child"), memberRows(QStringLiteral("child"), relations.children)}});
        // The order here is the order inside the class: column properties, then relation
        // properties, then the constructors that end it.
        writeDataClassProperties(file, table, columns, ctx.in.ps);
        writeRelationProperties(file, ctx.fk_rows, table, relations, membersOf);
        writeConstructors(file, columns, members);
        // Hands control to the host once per table written.
        ctx.host.yield();
    });
}

// Both line tables this file writes, head first.
QList<const LineTable*> dataClassLineTables()
{
    return {&kModuleHead, &kClassMembers};
}

} // namespace generators::dataclasses
