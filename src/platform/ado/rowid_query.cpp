/*
 * Builds the SQL text for reading a table by rowid. The condition, order and table come from
 * rowidQuery, and each method joins them through whereClause and orderClause. Every query but
 * describing and rowsOf ends its order with the rowid, so no two rows tie.
 */
#include "platform/ado/rowid_query.h"

namespace platform::ado
{

namespace
{

// The condition is parenthesised so that an "or" in it cannot bind with the rowid term: "a=1 or
// b=2" and "_rowid_ > 5" give " where (a=1 or b=2) and _rowid_ > 5". With both empty, there is no
// clause at all.
QString whereClause(const QString& condition, const QString& more)
{
    QStringList terms;
    if (!condition.isEmpty())
        terms << QLatin1Char('(') + condition + QLatin1Char(')');
    if (!more.isEmpty())
        terms << more;
    return terms.isEmpty() ? QString() : QStringLiteral(" where ") + terms.join(QStringLiteral(" and "));
}

QString orderClause(const QString& order)
{
    // The rowid always comes last, so rows tied on the query's order come in the same order at
    // every read: "name" gives " order by name, _rowid_".
    return QStringLiteral(" order by ") + (order.isEmpty() ? QString() : order + QStringLiteral(", ")) +
           QStringLiteral("_rowid_");
}

} // namespace

QString RowidQuery::describing() const
{
    // The order too: a query the database refuses is refused here, before any row is read.
    return QStringLiteral("SELECT _rowid_, * from ") + table + whereClause(condition, {}) +
           (order.isEmpty() ? QString() : QStringLiteral(" order by ") + order) + QStringLiteral(" LIMIT 0");
}

QString RowidQuery::window(qint64 first, int count) const
{
    return QStringLiteral("SELECT _rowid_, * from ") + table + whereClause(condition, {}) +
           orderClause(order) + QStringLiteral(" LIMIT %1 OFFSET %2").arg(count).arg(first);
}

QString RowidQuery::after(std::optional<qint64> rowid, int count) const
{
    // Ordered by rowid alone, so "_rowid_ > N" picks up just after the last row of the previous
    // block.
    const QString more = rowid ? QStringLiteral("_rowid_ > %1").arg(*rowid) : QString();
    return QStringLiteral("SELECT _rowid_, * from ") + table + whereClause(condition, more) +
           orderClause({}) + QStringLiteral(" LIMIT %1").arg(count);
}

QString RowidQuery::rowids(std::optional<qint64> after) const
{
    const QString more = after ? QStringLiteral("_rowid_ > %1").arg(*after) : QString();
    return QStringLiteral("SELECT _rowid_ from ") + table + whereClause(condition, more) + orderClause(order);
}

QString RowidQuery::present() const
{
    return QStringLiteral("SELECT _rowid_ from ") + table + orderClause({});
}

QString RowidQuery::rowsOf(const std::vector<qint64>& rowids) const
{
    QString list;
    for (const qint64 rowid : rowids) {
        if (!list.isEmpty())
            list += QLatin1Char(',');
        list += QString::number(rowid);
    }
    return QStringLiteral("SELECT _rowid_, * from ") + table + QStringLiteral(" where _rowid_ in (") + list +
           QLatin1Char(')');
}

std::optional<RowidQuery> rowidQuery(const TableQuery& query)
{
    // Rows read by rowid are read whole: a query of some columns is read as it is.
    if (!query.columns.isEmpty() || query.table.inSql.isEmpty())
        return std::nullopt;
    return RowidQuery{query.table.inSql, query.condition(), query.ordering()};
}

} // namespace platform::ado
