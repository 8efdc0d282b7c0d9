#include "platform/ado/table_query.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>

namespace platform::ado
{

namespace
{

QString quoted(const QString& value)
{
    return QLatin1Char('\'') + sqlString(value) + QLatin1Char('\'');
}

// A numeric bound goes in bare when it reads as a number; anything else would be SQL of
// the user's making, so it goes in as a string literal for the database to compare or
// reject.
QString numberLiteral(const QString& bound, bool singlePrecision)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    if (!number.match(bound).hasMatch())
        return quoted(bound);
    if (!singlePrecision)
        return bound;
    // The database compares such a column with a number as a double, where the column's
    // 0.2 is not the double 0.2: the bound goes in as the value the column would hold for
    // it, in the digits that read back as exactly that double, and an exponent, so that
    // no database takes it for an exact decimal.
    QByteArray text = bound.trimmed().toLatin1();
    if (text.startsWith('+'))
        text.remove(0, 1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.cbegin(), text.cend(), value);
    if (error != std::errc() || end != text.cend() || !std::isfinite(value))
        return bound;
    return QString::number(double(value), 'e', 16);
}

} // namespace

QString sqlString(const QString& value)
{
    QString text = value;
    return text.replace(QLatin1Char('\''), QStringLiteral("''"));
}

QString boundLiteral(RangeKind kind, const QString& bound, bool singlePrecision)
{
    switch (kind) {
    case RangeKind::Number:
        return numberLiteral(bound, singlePrecision);
    case RangeKind::Text:
        return quoted(bound);
    case RangeKind::Date:
        return QStringLiteral("{d ") + quoted(bound) + QLatin1Char('}');
    case RangeKind::Time:
        return QStringLiteral("{t ") + quoted(bound) + QLatin1Char('}');
    case RangeKind::Timestamp: {
        static const QRegularExpression day(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
        const QString stamp = day.match(bound).hasMatch() ? bound + QStringLiteral(" 00:00:00") : bound;
        return QStringLiteral("{ts ") + quoted(stamp) + QLatin1Char('}');
    }
    case RangeKind::None:
        break;
    }
    return {};
}

QString TableQuery::condition() const
{
    QStringList terms;
    if (filter)
        terms.append(filter->column.inSql +
                     (filter->like ? QStringLiteral(" like ") : QStringLiteral(" = ")) +
                     quoted(filter->value));
    if (range && range->kind != RangeKind::None) {
        for (const auto& [bound, comparison] :
             {std::pair{&range->from, " >= "}, std::pair{&range->to, " <= "}}) {
            if (!bound->isEmpty())
                terms.append(range->column.inSql + QLatin1String(comparison) +
                             boundLiteral(range->kind, *bound, range->singlePrecision));
        }
    }
    return terms.join(QStringLiteral(" and "));
}

QString TableQuery::ordering() const
{
    if (!order)
        return {};
    return order->column.inSql + (order->descending ? QStringLiteral(" desc") : QStringLiteral(" asc"));
}

QString TableQuery::sql() const
{
    QString text = QStringLiteral("SELECT ") +
                   (columns.isEmpty() ? QStringLiteral("*") : columns.join(QStringLiteral(", "))) +
                   QStringLiteral(" from ") + table.inSql;
    if (const QString where = condition(); !where.isEmpty())
        text += QStringLiteral(" where ") + where;
    if (order)
        text += QStringLiteral(" order by ") + ordering();
    return text;
}

TableQuery TableQuery::unordered() const
{
    TableQuery query = *this;
    query.order.reset();
    return query;
}

} // namespace platform::ado
