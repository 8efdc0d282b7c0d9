/*
 * Writes one join class per key from a chosen child to a parent, through forEachJoin without a row
 * limit. Each column of both tables gets a private field, a Boolean IsDirty flag and a public
 * property; the child's members take the child's name as prefix and the parent's take the
 * parent's. Where a parent member would clash with a child's, parentMembersApart renames it. The
 * class head, the properties and the closing IsDirty property are written in that order.
 */
#include "generators/dataclasses/join_classes_writer.h"

#include "generators/dataclasses/join_pass.h"
#include "generators/dataclasses/net_type.h"

namespace generators::dataclasses
{

namespace
{

const LineTable kJoinClass{u"join class",
                           {u"join", u"child", u"parent", u"column", u"type"},
                           {u"child column", u"parent column"},
                           uR"(
Public Class <join>
[child column]    Private z_<child>_<column> As <type>
[parent column]    Private z_<parent>_<column> As <type>
    Public Structure IsDirty_<join>
[child column]        Public <child>_<column> As Boolean
[parent column]        Public <parent>_<column> As Boolean
    End Structure
    Private z_bool as IsDirty_<join>
)"};

// Written once per column; <owner> is the child for the child's columns and the parent
// for the parent's.
const LineTable kJoinProperty{u"join property", {u"owner", u"column", u"type"}, {}, uR"(
    Public Property <owner>_<column>() As <type>
        Get
            Return z_<owner>_<column>
        End Get
        Set(ByVal Value As <type>)
            z_bool.<owner>_<column> = True
            z_<owner>_<column> = Value
        End Set
    End Property
)"};

const LineTable kJoinClassEnd{u"join class end", {u"join", u"child", u"parent"}, {}, uR"(
    Public ReadOnly Property IsDirty() As IsDirty_<join>
        Get
            Return z_bool
        End Get
    End Property
End Class
)"};

void writeJoinProperties(ModuleFile& file, const QString& owner, const RowSet& columns)
{
    // Each row is taken by value, so adding owner leaves the caller's row set untouched.
    for (Placeholders column : columns) {
        column.append({QStringLiteral("owner"), owner});
        // The property's setter marks the column's IsDirty flag before it stores the value.
        writeLineTable(file, kJoinProperty, column);
    }
}

} // namespace

void writeJoinClasses(RunContext& ctx, ModuleFile& file)
{
    forEachJoin(ctx, file, /*withRowLimit=*/false, [&](const JoinPair& join) {
        const Placeholders names{{QStringLiteral("join"), join.name},
                                 {QStringLiteral("child"), join.child},
                                 {QStringLiteral("parent"), join.parent}};
        const RowSet childColumns = columnRows(join.childColumns);
        // Named against the child's rows, so a key from a table to itself does not give two
        // members the same <table>_<column>.
        const RowSet parentColumns = parentMembersApart(join, childColumns, columnRows(join.parentColumns));
        writeLineTable(file, kJoinClass, names,
                       {{QStringLiteral("child column"), childColumns},
                        {QStringLiteral("parent column"), parentColumns}});
        writeJoinProperties(file, join.child, childColumns);
        writeJoinProperties(file, join.parent, parentColumns);
        writeLineTable(file, kJoinClassEnd, names);
    });
}

QList<const LineTable*> joinClassLineTables()
{
    // The section head is written by forEachJoin but listed here among this writer's tables.
    return {&kJoinSectionHead, &kJoinClass, &kJoinProperty, &kJoinClassEnd};
}

} // namespace generators::dataclasses
