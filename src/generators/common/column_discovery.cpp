#include "generators/common/column_discovery.h"
#include "platform/kinds/registry.h"

namespace generators
{

QString columnQuery(const QString& table, const QString& suffix, const QString& identifierQuote,
                    platform::ado::UnquotedCase unquoted, SqlKind kind)
{
    return QStringLiteral("SELECT * from ") +
           platform::ado::tableInSql(table, identifierQuote, unquoted, &platform::kinds::kindOf(kind)) +
           suffix;
}

namespace
{

QString discoveryQuery(RunContext& ctx, const QString& table, bool withRowLimit,
                       platform::ado::UnquotedCase unquoted = platform::ado::UnquotedCase::AsWritten)
{
    return columnQuery(table, withRowLimit ? ctx.in.row_limit : QString(), ctx.catalogue.identifierQuote(),
                       unquoted, ctx.catalogue.sqlDialect().kind);
}

} // namespace

void describeAhead(RunContext& ctx, const QStringList& tables, bool withRowLimit)
{
    QStringList queries;
    for (const QString& table : tables)
        queries.append(discoveryQuery(ctx, table, withRowLimit));
    ctx.catalogue.describeAhead(queries);
}

QList<platform::ado::Field> discoverColumns(RunContext& ctx, DataControlId control, const QString& table,
                                            bool withRowLimit)
{
    QString query = discoveryQuery(ctx, table, withRowLimit);
    ColumnList result = ctx.catalogue.columns(control, query);
    // Where the database folds a bare name to lower case (PostgreSQL), a name with capitals is
    // read by its quoted name, whether the bare name reaches no table or another one (ab
    // beside AB).
    if (platform::kinds::kindOf(ctx.catalogue.sqlDialect().kind).dialect.folding ==
            platform::ado::UnquotedCase::Lower &&
        table != table.toLower() && !ctx.stopped()) {
        const QString quoted = discoveryQuery(ctx, table, withRowLimit, platform::ado::UnquotedCase::Lower);
        if (quoted != query) {
            if (ColumnList retried = ctx.catalogue.columns(control, quoted); retried.ok) {
                query = quoted;
                result = retried;
            }
        }
    }
    if (!result.ok) {
        ctx.unreadableTables.insert(table);
        ctx.problem(QStringLiteral("%1: column query \"%2\" failed (%3)").arg(table, query, result.error));
        return {};
    }
    // Drivers that describe a statement only once it has run were given that chance below;
    // a table that still shows no column is worth a line.
    if (result.columns.isEmpty()) {
        ctx.unreadableTables.insert(table);
        ctx.problem(QStringLiteral("%1: column query \"%2\" gives no columns").arg(table, query));
    }
    return result.columns;
}

} // namespace generators
