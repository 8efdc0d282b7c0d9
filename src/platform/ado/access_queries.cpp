#include "platform/ado/access_queries.h"

#include <QCollator>
#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace platform::ado
{

namespace
{

// How a column's values compare: as numbers, as points in time, or as text (Jet's text
// comparisons ignore case).
enum class ValueKind { Number, DateTime, Text };

ValueKind kindOf(int type)
{
    if (isNumericType(type) || type == adBoolean)
        return ValueKind::Number;
    if (type == adDate || type == adDBDate || type == adDBTimeStamp)
        return ValueKind::DateTime;
    return ValueKind::Text;
}

using Comparison = AccessCondition::Comparison;
using LiteralKind = AccessCondition::LiteralKind;

struct Literal {
    LiteralKind kind = LiteralKind::String;
    QString text;
};

// A condition ready to test rows with: the number, the moment or the pattern its literal
// reads as.
struct Condition {
    AccessCondition asked;
    ValueKind kind = ValueKind::Text;
    std::optional<double> number;
    std::optional<qint64> moment;
    std::optional<QTime> timeOfDay;
    QRegularExpression pattern;
};

int columnOf(const AccessTable& table, const QString& name)
{
    for (qsizetype i = 0; i < table.columns.size(); ++i) {
        if (table.columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// A range bound as the browser writes one: a number bound that reads as no number is a
// string, for the comparison to refuse.
Literal boundLiteralOf(RangeKind kind, const QString& bound)
{
    switch (kind) {
    case RangeKind::Number: {
        bool number = false;
        const double value = bound.trimmed().toDouble(&number);
        return {number && std::isfinite(value) ? LiteralKind::Number : LiteralKind::String, bound.trimmed()};
    }
    case RangeKind::Date:
        return {LiteralKind::Date, bound};
    case RangeKind::Time:
        return {LiteralKind::Time, bound};
    case RangeKind::Timestamp:
        return {LiteralKind::Timestamp, bound};
    case RangeKind::Text:
    case RangeKind::None:
        break;
    }
    return {LiteralKind::String, bound};
}

// Ticks of 100 ns in a day: a Date/Time Extended value holds its time to the tick.
constexpr qint64 kTicksADay = 864000000000;

// A moment as ticks of 100 ns from the first day of the calendar, from the forms the reader
// and the browser write ("yyyy-mm-dd", "yyyy-mm-dd hh:mm[:ss[.f…]]" with up to seven digits
// of a second, a "T" for the blank). Read digit by digit: a sort parses one per row.
std::optional<qint64> momentOf(QStringView text)
{
    text = text.trimmed();
    qsizetype at = 0;
    const auto number = [&](int digits) -> std::optional<int> {
        if (at + digits > text.size())
            return std::nullopt;
        int value = 0;
        for (int i = 0; i < digits; ++i) {
            const QChar c = text[at + i];
            if (!c.isDigit())
                return std::nullopt;
            value = value * 10 + c.digitValue();
        }
        at += digits;
        return value;
    };
    const auto separator = [&](std::initializer_list<char> allowed) {
        if (at >= text.size())
            return false;
        for (char c : allowed) {
            if (text[at] == QLatin1Char(c)) {
                ++at;
                return true;
            }
        }
        return false;
    };
    const auto year = number(4);
    if (!year || !separator({'-'}))
        return std::nullopt;
    const auto month = number(2);
    if (!month || !separator({'-'}))
        return std::nullopt;
    const auto day = number(2);
    if (!day)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    qint64 ticks = 0;
    if (at < text.size()) {
        if (!separator({' ', 'T'}))
            return std::nullopt;
        const auto hours = number(2);
        if (!hours || !separator({':'}))
            return std::nullopt;
        const auto minutes = number(2);
        if (!minutes || *hours > 23 || *minutes > 59)
            return std::nullopt;
        int seconds = 0;
        qint64 fraction = 0; // in ticks
        if (separator({':'})) {
            const auto s = number(2);
            if (!s || *s > 59)
                return std::nullopt;
            seconds = *s;
            if (separator({'.'})) {
                int digits = 0;
                for (qint64 unit = 1000000; at < text.size() && text[at].isDigit(); unit /= 10, ++at) {
                    if (++digits > 7)
                        return std::nullopt;
                    fraction += text[at].digitValue() * unit;
                }
                if (digits == 0)
                    return std::nullopt;
            }
        }
        if (at != text.size())
            return std::nullopt;
        ticks = ((qint64(*hours) * 60 + *minutes) * 60 + seconds) * 10000000 + fraction;
    }
    return date.toJulianDay() * kTicksADay + ticks;
}

// A number as Jet reads one, its Yes/No words included; "nan" and "inf" read as none.
std::optional<double> numberOf(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (ok)
        return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
        return 1;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0)
        return 0;
    return std::nullopt;
}

// The driver gives a Yes as 1; Jet writes it -1: both are true. A Single column holds its
// values in single precision, and the browser writes its bounds as the single they round
// to: both compare as the column holds them.
double normalised(double value, int type)
{
    if (type == adSingle)
        return double(float(value));
    return type == adBoolean && value != 0 ? 1 : value;
}

// A LIKE pattern: % any run, _ any one character, case ignored.
QRegularExpression likePattern(const QString& pattern)
{
    QString expression;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('%'))
            expression += QStringLiteral(".*");
        else if (c == QLatin1Char('_'))
            expression += QLatin1Char('.');
        else if (c.isHighSurrogate() && i + 1 < pattern.size() && pattern[i + 1].isLowSurrogate())
            // A character beyond the Basic Multilingual Plane is escaped whole, not by halves.
            expression += QRegularExpression::escape(pattern.mid(i++, 2));
        else
            expression += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

QCollator& textOrder()
{
    thread_local QCollator collator = [] {
        QCollator c{QLocale::c()};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

bool compared(int order, Comparison comparison)
{
    switch (comparison) {
    case Comparison::Equal:
        return order == 0;
    case Comparison::AtLeast:
        return order >= 0;
    case Comparison::AtMost:
        return order <= 0;
    case Comparison::Like:
        break;
    }
    return false;
}

// Whether a row's value meets the condition; an empty value (a null) meets none.
bool meets(const Condition& c, const QString& value)
{
    const int type = c.asked.type;
    const Comparison comparison = c.asked.comparison;
    if (comparison == Comparison::Like)
        return !value.isEmpty() && c.pattern.match(value).hasMatch();
    if (value.isEmpty())
        return false;
    switch (c.kind) {
    case ValueKind::Number: {
        const std::optional<double> v = numberOf(value);
        if (!v || !c.number)
            return false;
        const double a = normalised(*v, type), b = normalised(*c.number, type);
        return compared(a < b ? -1 : a > b ? 1 : 0, comparison);
    }
    case ValueKind::DateTime: {
        const std::optional<qint64> v = momentOf(value);
        if (!v)
            return false;
        if (c.timeOfDay) {
            const qint64 t = *v % kTicksADay, bound = c.timeOfDay->msecsSinceStartOfDay() * qint64(10000);
            return compared(t < bound ? -1 : t > bound ? 1 : 0, comparison);
        }
        if (!c.moment)
            return false;
        return compared(*v < *c.moment ? -1 : *v > *c.moment ? 1 : 0, comparison);
    }
    case ValueKind::Text:
        return compared(textOrder().compare(value, c.asked.literal), comparison);
    }
    return false;
}

// The condition `asked` made ready to test rows; nothing, with the reason, when its literal
// is none the column's type reads.
std::optional<Condition> prepared(const AccessCondition& asked, Status* refused)
{
    Condition c;
    c.asked = asked;
    c.kind = kindOf(asked.type);
    const QString& literal = asked.literal;
    if (asked.comparison == Comparison::Like) {
        c.pattern = likePattern(literal);
    } else if (c.kind == ValueKind::Number) {
        // Jet refuses to compare a number with a text that reads as none; no row is an answer.
        c.number = numberOf(literal);
        if (!c.number) {
            *refused = Status::failure(QStringLiteral("\"%1\" is not a number").arg(literal));
            return std::nullopt;
        }
    } else if (c.kind == ValueKind::DateTime) {
        if (asked.literalKind == LiteralKind::Time) {
            const QTime t = QTime::fromString(literal.trimmed(), QStringLiteral("HH:mm:ss"));
            if (t.isValid())
                c.timeOfDay = t;
        } else {
            c.moment = momentOf(literal);
        }
        // A bound that reads as no date matches nothing, as the database would refuse it.
        if (!c.moment && !c.timeOfDay) {
            *refused = Status::failure(QStringLiteral("\"%1\" is not a date").arg(literal));
            return std::nullopt;
        }
    }
    return c;
}

// The condition on the column `name` of `table`; nothing, with the reason, when the table has
// no such column or the column's type reads the literal as none.
std::optional<AccessCondition> conditionOf(const AccessTable& table, const QString& name,
                                           Comparison comparison, const Literal& literal, Status* refused)
{
    AccessCondition c;
    c.column = columnOf(table, name);
    if (c.column < 0) {
        *refused = Status::failure(QStringLiteral("the table %1 has no column %2").arg(table.name, name));
        return std::nullopt;
    }
    c.type = table.columns[c.column].type;
    c.comparison = comparison;
    c.literalKind = literal.kind;
    c.literal = literal.text;
    if (!prepared(c, refused))
        return std::nullopt;
    return c;
}

} // namespace

RowCursor::RowArrangement accessArrangement(int column, int type, bool descending)
{
    const ValueKind kind = kindOf(type);
    RowCursor::RowArrangement arrangement;
    arrangement.column = column;
    arrangement.order = [type, kind, descending](const QStringList& values) {
        std::vector<qsizetype> order(std::size_t(values.size()));
        std::iota(order.begin(), order.end(), 0);
        if (kind == ValueKind::Text) {
            // The collator's sort keys of the C locale keep the case ("Maß" before "groß"):
            // the order is that of its comparison, which ignores it, as the filters do.
            std::vector<QString> keys;
            keys.reserve(order.size());
            for (const QString& value : values)
                keys.push_back(value.toCaseFolded());
            std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
                const int c = keys[std::size_t(a)].compare(keys[std::size_t(b)]);
                return descending ? c > 0 : c < 0;
            });
        } else {
            // Wide enough for a moment to the tick, and for every double.
            std::vector<long double> keys;
            keys.reserve(order.size());
            for (const QString& value : values) {
                long double key = -std::numeric_limits<long double>::infinity();
                if (kind == ValueKind::Number) {
                    if (const auto v = numberOf(value))
                        key = normalised(*v, type);
                } else if (const auto v = momentOf(value)) {
                    key = static_cast<long double>(*v);
                }
                keys.push_back(key);
            }
            std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
                return descending ? keys[std::size_t(a)] > keys[std::size_t(b)]
                                  : keys[std::size_t(a)] < keys[std::size_t(b)];
            });
        }
        return order;
    };
    return arrangement;
}

RowCursor::RowTest accessRowTest(const QList<AccessCondition>& conditions)
{
    QList<Condition> ready;
    bool refused = false;
    for (const AccessCondition& asked : conditions) {
        Status reason;
        if (std::optional<Condition> c = prepared(asked, &reason))
            ready.append(std::move(*c));
        else
            refused = true;
    }
    return [ready = std::move(ready), refused](const QStringList& row) {
        return !refused && std::all_of(ready.begin(), ready.end(), [&](const Condition& c) {
            const int column = c.asked.column;
            return meets(c, column >= 0 && column < row.size() ? row[column] : QString());
        });
    };
}

Status planAccessQuery(const AccessTable& table, const TableQuery& query, AccessQueryPlan* plan)
{
    *plan = AccessQueryPlan();
    Status refused;
    const auto add = [&](const QString& column, Comparison comparison, const Literal& literal) {
        std::optional<AccessCondition> c = conditionOf(table, column, comparison, literal, &refused);
        if (c)
            plan->conditions.append(std::move(*c));
        return c.has_value();
    };
    if (const auto& f = query.filter;
        f &&
        !add(f->column.name, f->like ? Comparison::Like : Comparison::Equal, {LiteralKind::String, f->value}))
        return refused;
    if (const auto& r = query.range; r && r->kind != RangeKind::None) {
        for (const auto& [bound, comparison] :
             {std::pair{&r->from, Comparison::AtLeast}, std::pair{&r->to, Comparison::AtMost}}) {
            if (!bound->isEmpty() && !add(r->column.name, comparison, boundLiteralOf(r->kind, *bound)))
                return refused;
        }
    }
    if (query.order) {
        const QString& name = query.order->column.name;
        const int column = columnOf(table, name);
        if (column < 0)
            return Status::failure(QStringLiteral("the table %1 has no column %2").arg(table.name, name));
        plan->sortColumn = column;
        plan->sortType = table.columns[column].type;
        plan->descending = query.order->descending;
    }
    return {};
}

} // namespace platform::ado
