#pragma once
// What the Data Browser asks of a table, as one value: the table, its columns, a filter, a
// range and an order. Every reader takes it as it is: a driver is sent the SQL text it renders
// (sql()), the SQLite reader that reads in pauses its condition and order as text, the reader
// of Access files its parts. No reader reads SQL text back into parts.

#include <QString>
#include <QStringList>
#include <optional>

namespace platform::ado
{

// A name as the catalogue gives it, and as the query's SQL writes it (in the driver's quotes
// where it needs them: DataControl::tableInSql, columnInSql).
struct SqlName {
    SqlName() = default;
    // A name written as it is.
    SqlName(const QString& written) : name(written), inSql(written) {}
    SqlName(const QString& name, const QString& inSql) : name(name), inSql(inSql) {}
    QString name, inSql;
};

// How a range bound is written, by the column's type: a number bare, a text in quotes, a
// date, a time of day or a timestamp in the driver's escape for it.
enum class RangeKind { None, Number, Text, Date, Time, Timestamp };

struct TableQuery {
    // A filter: the column's values LIKE a pattern ('%' any run, '_' any one character), or
    // equal to a value.
    struct Filter {
        SqlName column;
        bool like = false;
        QString value; // the pattern or the value, as typed
    };
    // Rows whose value lies between the bounds, both included; an empty bound is none.
    struct Range {
        SqlName column;
        RangeKind kind = RangeKind::None;
        QString from, to;
        // The column holds single-precision numbers: a bound is compared as the single it
        // rounds to.
        bool singlePrecision = false;
    };
    struct Order {
        SqlName column;
        bool descending = false;
    };

    SqlName table;
    QStringList columns; // as the SQL writes them; empty for every column
    std::optional<Filter> filter;
    std::optional<Range> range;
    std::optional<Order> order;

    // The statement: "SELECT * from <table>[ where <condition>][ order by <ordering>]".
    QString sql() const;
    // What follows " where ", empty when no row is left out.
    QString condition() const;
    // What follows " order by ", empty when none.
    QString ordering() const;
    // The same query without its order (a count's).
    TableQuery unordered() const;
};

// The text between the quotes of a string literal: every quote doubled.
QString sqlString(const QString& value);

// A range bound as the SQL writes it; a number bound that reads as no number goes in as a
// string literal, for the database to compare or refuse.
QString boundLiteral(RangeKind kind, const QString& bound, bool singlePrecision);

} // namespace platform::ado
