/*
 * Writes a manager module per join key. Its Get function fills one join object from the first row
 * of DAL.Get<join>Reader; its List function builds an ArrayList with one object per row. Both read
 * the child's columns under the A_ prefix and the parent's under B_, skipping DBNull values. Get
 * uses the columns forEachJoin discovered for the pair. List uses a second discovery of both
 * tables, made here through data3 and data4 with the row limit.
 */
#include "generators/dataclasses/join_managers_writer.h"

#include "generators/common/column_discovery.h"
#include "generators/common/dal_reader.h"
#include "generators/common/value_reads.h"
#include "generators/dataclasses/join_pass.h"

namespace generators::dataclasses
{

namespace
{

// Get reads the columns of the join's own column queries; List reads those of a second
// pair of column queries.
const LineTable kJoinGet{u"join manager get",
                         {u"join", u"child", u"parent", u"column", u"read"},
                         {u"child column", u"parent column"},
                         uR"(
Public Module <join>Manager
    Public Function Get<join>(ByVal z_<join> as <join>) As <join>
        dim y_<join> as New <join>()
        Dim rdr As IDataReader
        Try
            rdr = DAL.Get<join>Reader(z_<join>)
            If rdr.Read() then
[child column]                If Not IsDBNull(rdr(<dq>A_<column:text><dq>)) Then y_<join>.<child>_<column>=<read>
[parent column]                If Not IsDBNull(rdr(<dq>B_<column:text><dq>)) Then y_<join>.<parent>_<column>=<read>
            Else
                'Throw New ApplicationException(<dq>No record found<dq>)
            End If
)"};

const LineTable kJoinGetReturn{u"join manager get return", {u"join", u"child", u"parent"}, {}, uR"(
        Return y_<join>
    End Function

)"};

const LineTable kJoinList{u"join manager list",
                          {u"join", u"child", u"parent", u"column", u"read"},
                          {u"listed child column", u"listed parent column"},
                          uR"(

    Public Function List<join>(ByVal z_<join> as <join>) As ArrayList
        dim liste as New ArrayList()
        Dim rdr As IDataReader
        dim y_<join> as <join>
        Try
            rdr = DAL.Get<join>Reader(z_<join>)
            While (rdr.Read())
                y_<join> = New <join>()
[listed child column]                If Not IsDBNull(rdr(<dq>A_<column:text><dq>)) Then y_<join>.<child>_<column>=<read>
[listed parent column]                If Not IsDBNull(rdr(<dq>B_<column:text><dq>)) Then y_<join>.<parent>_<column>=<read>
                liste.Add (y_<join>)
            End While
)"};

const LineTable kJoinListReturn{u"join manager list return", {}, {}, uR"(
        Return liste
    End Function

End Module

)"};

} // namespace

void writeJoinManagers(RunContext& ctx, ModuleFile& file)
{
    forEachJoin(ctx, file, /*withRowLimit=*/true, [&](const JoinPair& join) {
        // Discovered again for List, through the same data controls forEachJoin uses and with the
        // row limit.
        const auto listedChildColumns =
            discoverColumns(ctx, DataControlId::data3, join.child, /*withRowLimit=*/true);
        const auto listedParentColumns =
            discoverColumns(ctx, DataControlId::data4, join.parent, /*withRowLimit=*/true);
        // Shared by the Get and List templates and their return lines.
        const Placeholders values{{QStringLiteral("join"), join.name},
                                  {QStringLiteral("child"), join.child},
                                  {QStringLiteral("parent"), join.parent}};
        // Each half's rows, the parent's members named as the join class names them.
        const auto halves = [&](const QList<platform::ado::Field>& childColumns,
                                const QList<platform::ado::Field>& parentColumns) {
            // The child's rows are built first, so the parent's members are named apart from them
            // just as the join class names its properties; the assignments then reach properties
            // the class has.
            const RowSet child = readRows(childColumns, QStringLiteral("A_"));
            return std::pair{child,
                             parentMembersApart(join, child, readRows(parentColumns, QStringLiteral("B_")))};
        };
        // Get's rows, from the columns discovered for the pair.
        const auto [childRows, parentRows] = halves(join.childColumns, join.parentColumns);
        // If no row is read, Get's throw is commented out, so it returns a new join object with
        // nothing set.
        writeReaderUse(
            file, kJoinGet, kJoinGetReturn, values,
            {{QStringLiteral("child column"), childRows}, {QStringLiteral("parent column"), parentRows}});
        // List's rows, from the second discovery; the parent's members are named apart again
        // against this child set.
        const auto [listedChild, listedParent] = halves(listedChildColumns, listedParentColumns);
        writeReaderUse(file, kJoinList, kJoinListReturn, values,
                       {{QStringLiteral("listed child column"), listedChild},
                        {QStringLiteral("listed parent column"), listedParent}});
    });
}

// The four line tables, in the order each manager module is written.
QList<const LineTable*> joinManagerLineTables()
{
    return {&kJoinGet, &kJoinGetReturn, &kJoinList, &kJoinListReturn};
}

} // namespace generators::dataclasses
