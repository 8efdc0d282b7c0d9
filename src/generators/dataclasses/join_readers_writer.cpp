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
// value cannot end the SQL literal; Nothing as IS NULL); a criterion on a column the
// database cannot compare stops the reader with an error naming it. <child_ref> and
// <parent_ref> name the two tables in the terms: their SQL names, or the aliases A and B
// that the from clause gives a table joined to itself (<child_alias>, <parent_alias>).
const LineTable kJoinReader{u"join reader",
                            {u"join", u"child", u"parent", u"net_prefix", u"sep", u"column", u"alias",
                             u"fk_column", u"pk_column", u"criterion", u"refusal", u"child_ref",
                             u"parent_ref", u"child_alias", u"parent_alias"},
                            {u"child column", u"parent column", u"key", u"child filter", u"parent filter",
                             u"child refused", u"parent refused"},
                            uR"(
    Public Shared Function Get<join>Reader(ByVal z_<join> as <join>) As IDataReader
[child refused]        If z_<join>.IsDirty.<child>_<column> then Throw New NotSupportedException(<dq><refusal><dq>)
[parent refused]        If z_<join>.IsDirty.<parent>_<column> then Throw New NotSupportedException(<dq><refusal><dq>)
        Dim cnx As <net_prefix>Connection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = <dq> where <dq>
        z_sql = <dq>select <dq>
[child column]        z_sql = z_sql & <dq><sep><child_ref>.<column:sql> AS <alias><dq>
[parent column]        z_sql = z_sql & <dq><sep><parent_ref>.<column:sql> AS <alias><dq>
        z_sql = z_sql & <dq> from <child:sql><child_alias>,<parent:sql><parent_alias><dq>
[key]        z_sql = z_sql & z_sep & <dq><child_ref>.<fk_column:sql>=<parent_ref>.<pk_column:sql><dq>: z_sep = <dq> and <dq>
[child filter]        If z_<join>.IsDirty.<child>_<column> then z_sql = z_sql & z_sep & <dq><child_ref>.<column:sql><criterion>: z_sep = <dq> and <dq>
[parent filter]        If z_<join>.IsDirty.<parent>_<column> then z_sql = z_sql & z_sep & <dq><parent_ref>.<column:sql><criterion>: z_sep = <dq> and <dq>
        Dim cmd As New <net_prefix>Command(z_sql, cnx)
)"};

// Select terms of both tables, each row with the separator its position calls for and the
// alias the join manager reads the column by (A_ for the child's, B_ for the parent's).
RowSet selectTerms(const SqlNames& sql, const QList<platform::ado::Field>& columns, qsizetype termsBefore,
                   const QString& aliasPrefix)
{
    RowSet rows = columnRows(columns);
    for (qsizetype k = 0; k < rows.size(); ++k) {
        rows[k].append({QStringLiteral("sep"), termsBefore + k == 0 ? QString() : QStringLiteral(", ")});
        // The alias stands in a VB string: a double quote of its quoting is doubled.
        rows[k].append({QStringLiteral("alias"), inVbString(sql.alias(aliasPrefix, columns.at(k).name))});
    }
    return rows;
}

// The criteria of one table's columns on the join object's properties `<table>_<column>`
// (`named` gives each column's member, as the join class names it): those the database
// compares, and those it cannot (see lacksEquality).
struct Criteria {
    RowSet filters, refused;
};

Criteria criteria(const QList<platform::ado::Field>& columns, const RowSet& named, const JoinPair& join,
                  const QString& table, const QString& identifier, RunContext& ctx)
{
    const LiteralSyntax syntax = ctx.catalogue.literalSyntax();
    const QString dbms = ctx.catalogue.dbmsName();
    Criteria rows;
    for (qsizetype k = 0; k < columns.size(); ++k) {
        const platform::ado::Field& field = columns.at(k);
        Placeholders row = named.at(k);
        const QString property =
            QStringLiteral("z_%1.%2_%3").arg(vbIdentifier(join.name), identifier, memberOf(row));
        row.append({QStringLiteral("criterion"), sqlCriterionTail(field.type, property, syntax)});
        row.append({QStringLiteral("refusal"), criterionRefusal(table, field.name)});
        (lacksEquality(field.type, dbms) ? rows.refused : rows.filters).append(row);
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
    forEachJoin(ctx, file, /*withRowLimit=*/true, [&](const JoinPair& join) {
        const bool self = join.selfReference();
        const auto sqlRef = [&](const QString& table) { return inVbString(ctx.sqlNames().name(table)); };
        const RowSet childNamed = columnRows(join.childColumns);
        const RowSet parentNamed = parentMembersApart(join, childNamed, columnRows(join.parentColumns));
        const Criteria child =
            criteria(join.childColumns, childNamed, join, join.child, join.childIdentifier, ctx);
        const Criteria parent =
            criteria(join.parentColumns, parentNamed, join, join.parent, join.parentIdentifier, ctx);
        writeLineTable(
            file, kJoinReader,
            {{QStringLiteral("join"), join.name},
             {QStringLiteral("child"), join.child},
             {QStringLiteral("parent"), join.parent},
             {QStringLiteral("net_prefix"), ctx.in.net_prefix},
             {QStringLiteral("child_ref"), self ? QStringLiteral("A") : sqlRef(join.child)},
             {QStringLiteral("parent_ref"), self ? QStringLiteral("B") : sqlRef(join.parent)},
             {QStringLiteral("child_alias"), self ? QStringLiteral(" A") : QString()},
             {QStringLiteral("parent_alias"), self ? QStringLiteral(" B") : QString()}},
            {{QStringLiteral("child column"),
              selectTerms(ctx.sqlNames(), join.childColumns, 0, QStringLiteral("A_"))},
             {QStringLiteral("parent column"), selectTerms(ctx.sqlNames(), join.parentColumns,
                                                           join.childColumns.size(), QStringLiteral("B_"))},
             {QStringLiteral("key"), joinTerms(ctx.fk_rows, join)},
             {QStringLiteral("child filter"), child.filters},
             {QStringLiteral("parent filter"), parent.filters},
             {QStringLiteral("child refused"), child.refused},
             {QStringLiteral("parent refused"), parent.refused}});
        writeDalCommandRun(file, ctx.in.net_prefix, DalCommand::Reader);
    });
}

QList<const LineTable*> joinReaderLineTables()
{
    return {&kJoinReader};
}

} // namespace generators::dataclasses
