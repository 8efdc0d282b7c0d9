#include "platform/ado/rowid_query.h"

namespace platform::ado
{

namespace
{

const QString kSelectAll = QStringLiteral("SELECT * from ");

// The length of the table name at the start of `text`: its parts, bare or quoted (the
// quote doubled inside), joined by dots; 0 when there is none.
qsizetype tableNameLength(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size()) {
        const QChar open = text[at];
        const QChar close = open == QLatin1Char('[') ? QLatin1Char(']') : open;
        if (open == QLatin1Char('"') || open == QLatin1Char('`') || open == QLatin1Char('[')) {
            qsizetype end = at + 1;
            for (;;) {
                end = text.indexOf(close, end);
                if (end < 0)
                    return 0;
                if (close != QLatin1Char(']') && end + 1 < text.size() && text[end + 1] == close) {
                    end += 2;
                    continue;
                }
                break;
            }
            at = end + 1;
        } else {
            const qsizetype start = at;
            while (at < text.size() && !text[at].isSpace() && text[at] != QLatin1Char('.') &&
                   text[at] != QLatin1Char('"') && text[at] != QLatin1Char('`') &&
                   text[at] != QLatin1Char('['))
                ++at;
            if (at == start)
                return 0;
        }
        if (at < text.size() && text[at] == QLatin1Char('.'))
            ++at;
        else
            break;
    }
    return at;
}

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

std::optional<RowidQuery> rowidQuery(const QString& sql)
{
    if (!sql.startsWith(kSelectAll))
        return std::nullopt;
    const QString rest = sql.mid(kSelectAll.size());
    const qsizetype length = tableNameLength(rest);
    if (length == 0)
        return std::nullopt;
    RowidQuery query;
    query.table = rest.left(length);
    const QString tail = rest.mid(length);
    static const QString where = QStringLiteral(" where ");
    static const QString orderBy = QStringLiteral(" order by ");
    if (tail.startsWith(where) && tail.size() > where.size())
        query.condition = tail.mid(where.size());
    else if (tail.startsWith(orderBy) && tail.size() > orderBy.size())
        query.order = tail.mid(orderBy.size());
    else if (!tail.isEmpty())
        return std::nullopt;
    return query;
}

} // namespace platform::ado
