#include "generators/dataclasses/join_readers_writer.h"

#include "generators/common/dal_command.h"
#include "generators/common/sql_literal.h"
#include "generators/dataclasses/join_pass.h"
#include "generators/dataclasses/net_type.h"

namespace generators::dataclasses
{

namespace
{

// <sep> is ", " before every select term but the first of the whole list. Filter values
// are written as sql_literal.h writes them (text through Replace, so that a quote inside a
// value cannot end the SQL literal); binary columns do not filter.
const LineTable kJoinReader{
    u"join reader",
    {u"child", u"parent", u"net_prefix", u"sep", u"column", u"fk_column", u"pk_column", u"match"},
    {u"child column", u"parent column", u"key", u"child filter", u"parent filter"},
    uR"(
    Public Shared Function Get<child>_<parent>Reader(ByVal z_<child>_<parent> as <child>_<parent>) As IDataReader
        Dim cnx As <net_prefix>Connection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = <dq> where <dq>
        z_sql = <dq>select <dq>
[child column]        z_sql = z_sql & <dq><sep><child>.<column> AS A_<column><dq>
[parent column]        z_sql = z_sql & <dq><sep><parent>.<column> AS B_<column><dq>
        z_sql = z_sql & <dq> from <child>,<parent><dq>
[key]        z_sql = z_sql & z_sep & <dq><child>.<fk_column>=<parent>.<pk_column><dq>: z_sep = <dq> and <dq>
[child filter]        If z_<child>_<parent>.IsDirty.<child>_<column> then z_sql = z_sql & z_sep & <dq><child>.<column>=<match>: z_sep = <dq> and <dq>
[parent filter]        If z_<child>_<parent>.IsDirty.<parent>_<column> then z_sql = z_sql & z_sep & <dq><parent>.<column>=<match>: z_sep = <dq> and <dq>
        Dim cmd As New <net_prefix>Command(z_sql, cnx)
)"};

// Select terms of both tables, each row with the separator its position calls for.
RowSet selectTerms(const QList<platform::ado::Field>& columns, qsizetype termsBefore)
{
    RowSet rows = columnRows(columns);
    for (qsizetype k = 0; k < rows.size(); ++k)
        rows[k].append({QStringLiteral("sep"), termsBefore + k == 0 ? QString() : QStringLiteral(", ")});
    return rows;
}

// The filter of each column but the binary ones, on the join object's property
// `<table>_<column>`.
RowSet filterTerms(const QList<platform::ado::Field>& columns, const QString& join, const QString& table,
                   LiteralSyntax syntax)
{
    RowSet rows;
    for (const platform::ado::Field& field : columns) {
        if (isBinaryType(field.type))
            continue;
        const QString property = QStringLiteral("z_%1.%2_%3").arg(join, table, field.name);
        rows.append({{QStringLiteral("column"), field.name},
                     {QStringLiteral("match"), sqlMatchTail(field.type, property, syntax)}});
    }
    return rows;
}

// Every work-list entry from the parent to the child, duplicates kept.
RowSet joinTerms(const FkWorkList& rows, const QString& parent, const QString& child)
{
    RowSet terms;
    for (const int j : rows.entriesWithChild(child)) {
        if (rows.pk_table.at(j) == parent)
            terms.append({{QStringLiteral("fk_column"), rows.pf_col.at(j)},
                          {QStringLiteral("pk_column"), rows.pk_col.at(j)}});
    }
    return terms;
}

} // namespace

void writeJoinReaders(RunContext& ctx, ModuleFile& file)
{
    const LiteralSyntax syntax = ctx.catalogue.literalSyntax();
    forEachJoin(ctx, file, /*withRowLimit=*/true, [&](const JoinPair& join) {
        const QString joinName = join.child + QLatin1Char('_') + join.parent;
        writeLineTable(
            file, kJoinReader,
            {{QStringLiteral("child"), join.child},
             {QStringLiteral("parent"), join.parent},
             {QStringLiteral("net_prefix"), ctx.in.net_prefix}},
            {{QStringLiteral("child column"), selectTerms(join.childColumns, 0)},
             {QStringLiteral("parent column"), selectTerms(join.parentColumns, join.childColumns.size())},
             {QStringLiteral("key"), joinTerms(ctx.fk_rows, join.parent, join.child)},
             {QStringLiteral("child filter"), filterTerms(join.childColumns, joinName, join.child, syntax)},
             {QStringLiteral("parent filter"),
              filterTerms(join.parentColumns, joinName, join.parent, syntax)}});
        writeDalCommandRun(file, ctx.in.net_prefix, DalCommand::Reader);
    });
}

QList<const LineTable*> joinReaderLineTables()
{
    return {&kJoinReader};
}

} // namespace generators::dataclasses
