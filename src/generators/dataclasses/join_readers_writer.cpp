#include "generators/dataclasses/join_readers_writer.h"

#include "generators/common/dal_command.h"
#include "generators/common/member_names.h"
#include "generators/common/sql_literal.h"
#include "generators/common/vb_names.h"
#include "generators/dataclasses/join_pass.h"
#include "generators/dataclasses/net_type.h"

namespace generators::dataclasses
{

namespace
{

// <sep> is ", " before every select term but the first of the whole list. Filter values
// are written as sql_literal.h writes them (text through Replace, so that a quote inside a
// value cannot end the SQL literal); binary columns do not filter.
const LineTable kJoinReader{u"join reader",
                            {u"join", u"child", u"parent", u"net_prefix", u"sep", u"column", u"alias",
                             u"fk_column", u"pk_column", u"match"},
                            {u"child column", u"parent column", u"key", u"child filter", u"parent filter"},
                            uR"(
    Public Shared Function Get<join>Reader(ByVal z_<join> as <join>) As IDataReader
        Dim cnx As <net_prefix>Connection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = <dq> where <dq>
        z_sql = <dq>select <dq>
[child column]        z_sql = z_sql & <dq><sep><child:sql>.<column:sql> AS <alias><dq>
[parent column]        z_sql = z_sql & <dq><sep><parent:sql>.<column:sql> AS <alias><dq>
        z_sql = z_sql & <dq> from <child:sql>,<parent:sql><dq>
[key]        z_sql = z_sql & z_sep & <dq><child:sql>.<fk_column:sql>=<parent:sql>.<pk_column:sql><dq>: z_sep = <dq> and <dq>
[child filter]        If z_<join>.IsDirty.<child>_<column> then z_sql = z_sql & z_sep & <dq><child:sql>.<column:sql>=<match>: z_sep = <dq> and <dq>
[parent filter]        If z_<join>.IsDirty.<parent>_<column> then z_sql = z_sql & z_sep & <dq><parent:sql>.<column:sql>=<match>: z_sep = <dq> and <dq>
        Dim cmd As New <net_prefix>Command(z_sql, cnx)
)"};

// Select terms of both tables, each row with the separator its position calls for and the
// alias the join manager reads the column by (A_ for the child's, B_ for the parent's).
RowSet selectTerms(const SqlNames& sql, const QList<platform::ado::Field>& columns,
                   const ColumnMembers& members, qsizetype termsBefore, const QString& aliasPrefix)
{
    RowSet rows = columnRows(columns, members);
    for (qsizetype k = 0; k < rows.size(); ++k) {
        rows[k].append({QStringLiteral("sep"), termsBefore + k == 0 ? QString() : QStringLiteral(", ")});
        // The alias stands in a VB string: a double quote of its quoting is doubled.
        rows[k].append({QStringLiteral("alias"), inVbString(sql.alias(aliasPrefix, columns.at(k).name))});
    }
    return rows;
}

// The filter of each column but the binary ones, on the join object's property
// `<table>_<column>` (the column's member name, as the join class names it).
RowSet filterTerms(const QList<platform::ado::Field>& columns, const ColumnMembers& columnMembers,
                   const QString& join, const QString& table, const TableIdentifiers& tables,
                   LiteralSyntax syntax)
{
    const RowSet named = columnRows(columns, columnMembers);
    const QStringList& members = columnMembers.members;
    const QString object = QStringLiteral("z_%1.%2_").arg(vbIdentifier(join), tables.of(table));
    RowSet rows;
    for (qsizetype k = 0; k < columns.size(); ++k) {
        const platform::ado::Field& field = columns.at(k);
        if (isBinaryType(field.type))
            continue;
        const QString property = object + members.at(k);
        rows.append(named.at(k));
        rows.last().append({QStringLiteral("match"), sqlMatchTail(field.type, property, syntax)});
    }
    return rows;
}

// The work-list entries of the join's key, duplicates kept.
RowSet joinTerms(const FkWorkList& rows, const JoinPair& join)
{
    RowSet terms;
    for (const int j : join.keyEntries)
        terms.append({{QStringLiteral("fk_column"), rows.pf_col.at(j)},
                      {QStringLiteral("pk_column"), rows.pk_col.at(j)}});
    return terms;
}

} // namespace

void writeJoinReaders(RunContext& ctx, ModuleFile& file)
{
    const LiteralSyntax syntax = ctx.catalogue.literalSyntax();
    forEachJoin(ctx, file, /*withRowLimit=*/true, [&](const JoinPair& join) {
        writeLineTable(
            file, kJoinReader,
            {{QStringLiteral("join"), join.name},
             {QStringLiteral("child"), join.child},
             {QStringLiteral("parent"), join.parent},
             {QStringLiteral("net_prefix"), ctx.in.net_prefix}},
            {{QStringLiteral("child column"),
              selectTerms(ctx.sqlNames(), join.childColumns, *join.childMembers, 0, QStringLiteral("A_"))},
             {QStringLiteral("parent column"),
              selectTerms(ctx.sqlNames(), join.parentColumns, *join.parentMembers, join.childColumns.size(),
                          QStringLiteral("B_"))},
             {QStringLiteral("key"), joinTerms(ctx.fk_rows, join)},
             {QStringLiteral("child filter"), filterTerms(join.childColumns, *join.childMembers, join.name,
                                                          join.child, ctx.tableIdentifiers(), syntax)},
             {QStringLiteral("parent filter"), filterTerms(join.parentColumns, *join.parentMembers, join.name,
                                                           join.parent, ctx.tableIdentifiers(), syntax)}});
        writeDalCommandRun(file, ctx.in.net_prefix, DalCommand::Reader);
    });
}

QList<const LineTable*> joinReaderLineTables()
{
    return {&kJoinReader};
}

} // namespace generators::dataclasses
