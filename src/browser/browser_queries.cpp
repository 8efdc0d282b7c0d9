#include "browser/browser_queries.h"

#include "platform/ado/ado.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>

namespace browser
{

namespace
{

QString selectAll(const QString& table)
{
    return QStringLiteral("SELECT * from ") + table;
}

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

} // namespace

bool singlePrecision(const QString& typeCode)
{
    return typeCode == QString::number(platform::ado::adSingle);
}

RangeKind rangeKind(const QString& typeCode)
{
    using namespace platform::ado;
    bool isNumber = false;
    const int code = typeCode.toInt(&isNumber);
    if (!isNumber || typeCode != QString::number(code))
        return RangeKind::None;
    if (isNumericType(code))
        return RangeKind::Number;
    switch (code) {
    case adChar:
    case adWChar:
    case adVarChar:
    case adLongVarChar:
    case adVarWChar:
    case adLongVarWChar:
        return RangeKind::Text;
    // A date column is compared with a date: where dates are kept as text, a timestamp
    // bound would leave out the first day of the range.
    case adDBDate:
        return RangeKind::Date;
    // A time of day is compared with a time: databases refuse to compare it with a
    // timestamp.
    case adDBTime:
        return RangeKind::Time;
    case adDate:
    case adDBTimeStamp:
        return RangeKind::Timestamp;
    default:
        return RangeKind::None;
    }
}

QString sqlString(const QString& value)
{
    QString text = value;
    return text.replace(QLatin1Char('\''), QStringLiteral("''"));
}

QString openQuery(const QString& table)
{
    return selectAll(table);
}

QString sortQuery(const QString& table, const QString& column, bool descending)
{
    return selectAll(table) + QStringLiteral(" order by ") + column +
           (descending ? QStringLiteral(" desc") : QStringLiteral(" asc"));
}

QString filterQuery(const QString& table, const QString& column, const QString& value, int kind)
{
    QString condition;
    switch (kind) {
    case BeginWith:
        condition = QStringLiteral(" like ") + quoted(value + QLatin1Char('%'));
        break;
    case EndWith:
        condition = QStringLiteral(" like ") + quoted(QLatin1Char('%') + value);
        break;
    case Contain:
        condition = QStringLiteral(" like ") + quoted(QLatin1Char('%') + value + QLatin1Char('%'));
        break;
    case Equal:
        condition = QStringLiteral(" = ") + quoted(value);
        break;
    default:
        return selectAll(table);
    }
    return selectAll(table) + QStringLiteral(" where ") + column + condition;
}

QString rangeQuery(const QString& table, const QString& column, RangeKind kind, const QString& from,
                   const QString& to, bool singlePrecision)
{
    QString query = selectAll(table);
    if (kind == RangeKind::None)
        return query;
    QString joiner = QStringLiteral(" where ");
    const auto append = [&](const QString& bound, const char* comparison) {
        if (bound.isEmpty())
            return;
        query += joiner + column + QLatin1String(comparison) + boundLiteral(kind, bound, singlePrecision);
        joiner = QStringLiteral(" and ");
    };
    append(from, " >= ");
    append(to, " <= ");
    return query;
}

} // namespace browser
