/*
 * Writes the VB.NET DAL module, whose members build SQL text at run time from the dirty properties
 * of table objects. writeDataAccessModule writes the head with Get_Connection, then writes four
 * members for each chosen table: reader, delete, update and insert. writeMember fills one line
 * table; its column rows come from memberColumns, which discovers the table's columns and gives
 * each one its SET, literal and criterion SQL. A column the database cannot compare goes to the
 * refused rows rather than the filters. After each member's lines, writeDalCommandRun appends the
 * code that runs the command of the given kind.
 */
#include "generators/vbnet/data_access_writer.h"

#include "generators/common/column_discovery.h"
#include "generators/common/dal_command.h"
#include "generators/common/member_names.h"
#include "generators/common/sql_literal.h"
#include "generators/common/vb_names.h"

#include <optional>

namespace generators::vbnet
{

namespace
{

// Every value goes into the generated SQL as sql_literal.h writes it: text between single
// quotes through Replace(value, "'", "''"), so a quote inside a value cannot end the
// literal, and a criterion holding Nothing as IS NULL. A criterion on a column the database
// cannot compare stops the member with an error naming the column, before anything runs.
// The members that run a statement close their connection once it has run.

const LineTable kHead{
    u"data access head", {u"net_ns", u"net_prefix", u"prefix", u"cnxstr", u"namespace"}, {}, uR"(
Imports System.Data.<net_ns>
Imports System.Configuration
    'Define in your Web Config <prefix>cnxstr as
    'ConnectionString = "<cnxstr>"

NameSpace <namespace>
Public Class DAL

    'General Connection Function
    Public Shared Function Get_Connection() As <net_ns>.<net_prefix>Connection
        Dim My_Cnx As <net_ns>.<net_prefix>Connection
        My_Cnx = New <net_ns>.<net_prefix>Connection()
        My_Cnx.ConnectionString = ConfigurationSettings.AppSettings("<prefix>cnxstr")
        My_Cnx.Open()
        Return My_Cnx
    End Function

    'For each Table :
    '    Function Get<Table>Reader(<TableClass>) as IDataReader
    '        <TableClass> contains fields to build where clause in select statement
    '        IDataReader returns selected rows
    '    Sub Del<Table>(<TableClass>)
    '        <TableClass> contains fields to build where clause in delete statement
    '    Sub Update<Table>(<TableClass1, TableClass2>)
    '        <TableClass1> contains fields to update
    '        <TableClass2> contains fields to build where clause in update statement
    '    Sub Insert<Table>(<TableClass>)
    '        <TableClass> contains fields to populate in insert statement
)"};

// The reader and the delete pick their rows by the same where clause; only the reader
// orders them.
const LineTable kSelection{u"data access selection",
                           {u"table", u"net_prefix", u"column", u"criterion", u"refusal"},
                           {u"filter", u"refused", u"read"},
                           uR"(
[read]    Public Shared Function Get<table>Reader(ByVal z_<table> as <table>) As IDataReader
[!read]    Public Shared Sub Del<table>(ByVal z_<table> as <table>)
[refused]        If z_<table>.IsDirty.<column> then Throw New NotSupportedException(<dq><refusal><dq>)
        Dim cnx As <net_prefix>Connection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
[read]        z_sql = "select * from <table:sql>"
[!read]        z_sql = "Delete from <table:sql>"
[filter]        If z_<table>.IsDirty.<column> then z_sql = z_sql & z_sep & "<column:sql><criterion>: z_sep = " and "
        if not z_<table>.WhereClause Is Nothing then 
            z_sql = z_sql & z_sep & z_<table>.WhereClause
        End If 
[read]        if Not z_<table>.OrderClause Is Nothing then  z_sql = z_sql & " order by " & z_<table>.OrderClause
        Dim cmd As New <net_prefix>Command(z_sql, cnx)
)"};

// The SET list starts with an empty separator and joins terms with ", ". z_sep is then reset to "
// where ", so the first criterion opens the where clause. SET values read update_<table>, and
// criteria and refusals read where_<table>.
const LineTable kUpdate{u"data access update",
                        {u"table", u"net_prefix", u"column", u"set", u"criterion", u"refusal"},
                        {u"column", u"filter", u"refused"},
                        uR"(
    Public Shared Sub Update<table>(ByVal update_<table> as <table>, ByVal where_<table> as <table>)
[refused]        If where_<table>.IsDirty.<column> then Throw New NotSupportedException(<dq><refusal><dq>)
        Dim cnx As <net_prefix>Connection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = ""
        z_sql = "update <table:sql> set "
[column]        If update_<table>.IsDirty.<column> then z_sql = z_sql & z_sep & "<column:sql>=<set>: z_sep = ", "
        z_sep = " where "
[filter]            If where_<table>.IsDirty.<column> then z_sql = z_sql & z_sep & "<column:sql><criterion>: z_sep = " and "
        if not where_<table>.WhereClause Is Nothing then 
            z_sql = z_sql & z_sep & where_<table>.WhereClause
        End If 
        Dim cmd As New <net_prefix>Command(z_sql, cnx)
)"};

// Both loops test the same IsDirty flags in the same column order, so the n-th name in the column
// list pairs with the n-th selected value. The select ends with the run's from_dual text.
const LineTable kInsert{
    u"data access insert", {u"table", u"net_prefix", u"from_dual", u"column", u"literal"}, {u"column"}, uR"(
    Public Shared Sub Insert<table>(ByVal z_<table> as <table>)
        Dim cnx As <net_prefix>Connection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = ""
        z_sql = "insert into <table:sql>("
[column]        If z_<table>.IsDirty.<column> then z_sql = z_sql & z_sep & "<column:sql>": z_sep = ", "
        z_sql = z_sql & ") select "
            z_sep = ""
[column]        If z_<table>.IsDirty.<column> then z_sql = z_sql & z_sep & <literal>: z_sep = ", "
        z_sql = z_sql & "<from_dual>"
        Dim cmd As New <net_prefix>Command(z_sql, cnx)
)"};

// The columns of one member, each with the SQL its lines write for it: <set> and <literal>
// from the object `update_<table>` or `z_<table>`, <criterion> from `match` (every column);
// the columns that filter, and those the database cannot compare.
struct MemberColumns {
    // `columns` holds every column. `filters` and `refused` split the same rows by whether the
    // database can compare the column.
    RowSet columns, filters, refused;
};

// `match` is the object prefix the criteria read ("z_" or "where_"). SET terms always read
// "update_" and literals always read "z_".
MemberColumns memberColumns(RunContext& ctx, const QString& table, bool withRowLimit, const QString& match)
{
    const LiteralSyntax syntax = ctx.catalogue.literalSyntax();
    const QString dbms = ctx.catalogue.dbmsName();
    const QList<platform::ado::Field> fields =
        discoverColumns(ctx, DataControlId::data3, table, withRowLimit);
    // The rows name each column's member as every writer does; the literals read it.
    const QStringList fixed = fixedMembers(ctx.in.ps);
    // These rows need no type word, so the type function gives "" for every code.
    RowSet named = fieldRows(
        fields, [](int) { return QString(); }, fixed);
    // The same member names the rows carry, in field order, used to build the property paths the
    // SQL tails read.
    const QStringList members = columnMembers(fields, fixed);
    MemberColumns rows;
    for (qsizetype k = 0; k < fields.size(); ++k) {
        const platform::ado::Field& field = fields.at(k);
        const auto property = [&](const QString& object) {
            // For an object "update_", table identifier Emp and member Name, this gives
            // "update_Emp.Name".
            return object + ctx.tableIdentifiers().of(table) + QLatin1Char('.') + members.at(k);
        };
        Placeholders row = named.at(k);
        row.append(
            {{QStringLiteral("set"), sqlSetTail(field.type, property(QStringLiteral("update_")), syntax)},
             {QStringLiteral("literal"), sqlLiteral(field.type, property(QStringLiteral("z_")), syntax)},
             {QStringLiteral("criterion"), sqlCriterionTail(field.type, property(match), syntax)},
             {QStringLiteral("refusal"), criterionRefusal(table, field.name)}});
        (lacksEquality(field.type, dbms) ? rows.refused : rows.filters).append(row);
        // Every column also goes to `columns`, whichever way the split went.
        rows.columns.append(row);
    }
    return rows;
}

// Each member runs its own discovery query; only the insert's carries no row_limit. The
// filters of the update's where clause are those of `where_<table>`.
void writeMember(RunContext& ctx, ModuleFile& file, const LineTable& member, const QString& table,
                 bool withRowLimit, DalCommand command, RowSets rows = {})
{
    // from_dual is given to every member; only kInsert's lines use it.
    const Placeholders values{{QStringLiteral("table"), table},
                              {QStringLiteral("net_prefix"), ctx.in.net_prefix},
                              {QStringLiteral("from_dual"), ctx.in.from_dual}};
    // The member is told apart by the address of its table: only kUpdate's criteria read
    // where_<table>.
    const QString match = &member == &kUpdate ? QStringLiteral("where_") : QStringLiteral("z_");
    // Holds the result of fetch(), so the column, filter and refused sets of one member share one
    // memberColumns call and one discovery.
    std::optional<MemberColumns> fetched;
    const auto fetch = [&] {
        if (!fetched)
            fetched = memberColumns(ctx, table, withRowLimit, match);
        return *fetched;
    };
    // Row sets passed in `rows`, such as [read], are kept. The three fetched sets are added beside
    // them.
    writeLineTable(file, member, values,
                   rows.addFetched(QStringLiteral("column"), [&] { return fetch().columns; })
                       .addFetched(QStringLiteral("filter"), [&] { return fetch().filters; })
                       .addFetched(QStringLiteral("refused"), [&] { return fetch().refused; }));
    // Reader members return the reader; the others run the statement and close the connection.
    writeDalCommandRun(file, ctx.in.net_prefix, command);
}

} // namespace

void writeDataAccessModule(RunContext& ctx)
{
    ModuleFile file(ctx, kPreviewDataAccess);
    // The module file is opened for output, so an earlier module is written over.
    file.openModule(platform::OpenMode::Output);
    writeLineTable(file, kHead,
                   {{QStringLiteral("net_ns"), ctx.in.net_ns},
                    {QStringLiteral("net_prefix"), ctx.in.net_prefix},
                    {QStringLiteral("prefix"), ctx.in.dbn},
                    {QStringLiteral("cnxstr"), ctx.in.cnxstr},
                    {QStringLiteral("namespace"), ctx.ns}});
    forEachChosenTable(ctx, [&](const QString& table) {
        // With [read] set, kSelection writes Get<table>Reader with its select and order by.
        writeMember(ctx, file, kSelection, table, true, DalCommand::Reader,
                    {{QStringLiteral("read"), when(true)}});
        // The same template with [read] empty writes Del<table>, which uses the same where clause
        // as the reader.
        writeMember(ctx, file, kSelection, table, true, DalCommand::StatementThenClose,
                    {{QStringLiteral("read"), when(false)}});
        // The update runs its own discovery with the row limit, as the reader and delete do.
        writeMember(ctx, file, kUpdate, table, true, DalCommand::StatementThenClose);
        // The insert's discovery is the only one without the row limit.
        writeMember(ctx, file, kInsert, table, false, DalCommand::StatementThenClose);
    });
    file.close();
}

// Every line table this file writes, in writing order.
QList<const LineTable*> dataAccessLineTables()
{
    return {&kHead, &kSelection, &kUpdate, &kInsert};
}

} // namespace generators::vbnet
