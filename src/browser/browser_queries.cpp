/*
 * Builds the data browser's TableQuery values and picks how a range bound is written from a
 * column's type code. Every query starts from openQuery, which sets only the table, and sort,
 * filter and range each add one part to it. Type codes arrive as text and are matched against the
 * decimal form of the driver's type constants.
 */
#include "browser/browser_queries.h"

#include "platform/ado/ado.h"

namespace browser
{

bool singlePrecision(const QString& typeCode)
{
    return typeCode == QString::number(platform::ado::adSingle);
}

RangeKind rangeKind(const QString& typeCode)
{
    using namespace platform::ado;
    bool isNumber = false;
    const int code = typeCode.toInt(&isNumber);
    // Only the plain decimal form counts: "05" parses as 5 but differs from "5", so it gives no
    // bound.
    if (!isNumber || typeCode != QString::number(code))
        return RangeKind::None;
    // Numeric types are checked before the switch, so no number code can fall through to None.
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

TableQuery openQuery(const SqlName& table)
{
    TableQuery query;
    query.table = table;
    return query;
}

TableQuery sortQuery(const SqlName& table, const SqlName& column, bool descending)
{
    TableQuery query = openQuery(table);
    query.order = TableQuery::Order{column, descending};
    return query;
}

TableQuery filterQuery(const SqlName& table, const SqlName& column, const QString& value, int kind)
{
    TableQuery query = openQuery(table);
    // For the value "ab" the patterns are "ab%", "%ab" and "%ab%". The flag is set for these three
    // and cleared for Equal, which takes the value as typed.
    const QString any = QStringLiteral("%");
    switch (kind) {
    case BeginWith:
        query.filter = TableQuery::Filter{column, true, value + any};
        break;
    case EndWith:
        query.filter = TableQuery::Filter{column, true, any + value};
        break;
    case Contain:
        query.filter = TableQuery::Filter{column, true, any + value + any};
        break;
    case Equal:
        query.filter = TableQuery::Filter{column, false, value};
        break;
    default:
        // NoFilter or any other index leaves a plain open of the table.
        break;
    }
    return query;
}

TableQuery rangeQuery(const SqlName& table, const SqlName& column, RangeKind kind, const QString& from,
                      const QString& to, bool singlePrecision)
{
    TableQuery query = openQuery(table);
    // Only both bounds empty drops the range: with one empty bound the range is still made, with
    // that side empty.
    if (kind != RangeKind::None && !(from.isEmpty() && to.isEmpty()))
        query.range = TableQuery::Range{column, kind, from, to, singlePrecision};
    return query;
}

} // namespace browser
