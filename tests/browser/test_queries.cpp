/*
 * Checks the browser's query builders and its date and time helpers against fixed expected text,
 * one table-driven slot per helper. openQuery, sortQuery, filterQuery and rangeQuery each return a
 * TableQuery whose sql() renders the statement, and the rows compare that rendering string for
 * string. rangeKind and singlePrecision map a column's type code, given as text, to the kind of
 * bound a range box takes. rewriteDateBound, dateForQuery and timeForQuery take what a user typed
 * in a locale and return the form a box or a query uses, or the text unchanged when it reads as no
 * date or time. Every _data slot fills rows that Qt Test feeds one at a time to the slot of the
 * same name without the suffix.
 */
#include "browser/browser_queries.h"
#include "browser/date_bound.h"

#include <QTest>

using namespace browser;

// Qt Test runs each private slot in turn; a slot with a matching _data slot runs once per row that
// slot adds, with QFETCH reading that row's columns.
class BrowserQueriesTest : public QObject
{
    Q_OBJECT
private slots:
    // Each row builds its query here and stores only the rendered text, so a builder fault shows
    // up as a mismatch under that row's name.
    void queries_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected");
        const QString t = QStringLiteral("Customers");
        const QString c = QStringLiteral("Name");
        // The expected text shows the table name spliced in as given, with no quoting or brackets
        // added, even when it is empty.
        QTest::newRow("open") << openQuery(t).sql() << "SELECT * from Customers";
        QTest::newRow("open, no table") << openQuery(QString()).sql() << "SELECT * from ";
        QTest::newRow("sort asc") << sortQuery(t, c, false).sql()
                                  << "SELECT * from Customers order by Name asc";
        QTest::newRow("sort desc") << sortQuery(t, c, true).sql()
                                   << "SELECT * from Customers order by Name desc";
        QTest::newRow("sort, no column")
            << sortQuery(t, QString(), false).sql() << "SELECT * from Customers order by  asc";
        // The filter option picks the pattern: BeginWith appends %, EndWith prepends it, Contain
        // does both, Equal uses = with no wildcard, and NoFilter adds no where clause at all.
        QTest::newRow("begin with") << filterQuery(t, c, "Br", BeginWith).sql()
                                    << "SELECT * from Customers where Name like 'Br%'";
        QTest::newRow("end with") << filterQuery(t, c, "an", EndWith).sql()
                                  << "SELECT * from Customers where Name like '%an'";
        QTest::newRow("contain") << filterQuery(t, c, "ri", Contain).sql()
                                 << "SELECT * from Customers where Name like '%ri%'";
        QTest::newRow("equal") << filterQuery(t, c, "Ada", Equal).sql()
                               << "SELECT * from Customers where Name = 'Ada'";
        QTest::newRow("no option") << filterQuery(t, c, "Ada", NoFilter).sql() << "SELECT * from Customers";
        // An empty value still yields a like clause, so with BeginWith the pattern is just '%',
        // which in SQL matches every non-null value.
        QTest::newRow("empty value") << filterQuery(t, c, QString(), BeginWith).sql()
                                     << "SELECT * from Customers where Name like '%'";
        // Single quotes in the value are doubled inside the literal: O'Brien becomes 'O''Brien'.
        QTest::newRow("quote in value")
            << filterQuery(t, c, "O'Brien", Equal).sql() << "SELECT * from Customers where Name = 'O''Brien'";
        // The three quotes in 'x'' each double to give six, and the % signs go outside them:
        // '%''x''''%'.
        QTest::newRow("quotes in like") << filterQuery(t, c, "'x''", Contain).sql()
                                        << "SELECT * from Customers where Name like '%''x''''%'";

        const QString k = QStringLiteral("Id");
        // A bound that reads as a number goes in unquoted and spelled as typed (10.5, -1e3, .5); a
        // missing bound drops its half of the condition.
        QTest::newRow("number range") << rangeQuery(t, k, RangeKind::Number, "2", "10.5").sql()
                                      << "SELECT * from Customers where Id >= 2 and Id <= 10.5";
        QTest::newRow("number, only to") << rangeQuery(t, k, RangeKind::Number, QString(), "-1e3").sql()
                                         << "SELECT * from Customers where Id <= -1e3";
        QTest::newRow("number, only from") << rangeQuery(t, k, RangeKind::Number, ".5", QString()).sql()
                                           << "SELECT * from Customers where Id >= .5";
        // A single-precision column holds 0.2 as 0.2000000029802322...: the bounds are that value.
        QTest::newRow("single precision")
            << rangeQuery(t, k, RangeKind::Number, "0.1", "+.2", true).sql()
            << "SELECT * from Customers where Id >= 1.0000000149011612e-01 and Id <= 2.0000000298023224e-01";
        // With the single-precision flag each bound is trimmed, parsed, rounded to a float and
        // written back with 17 significant digits in exponent form: " 32.38 " gives
        // 3.2380001068115234e+01, while -1E3 is exact and gives -1.0000000000000000e+03.
        QTest::newRow("single precision, equal bounds")
            << rangeQuery(t, k, RangeKind::Number, " 32.38 ", "-1E3", true).sql()
            << "SELECT * from Customers where Id >= 3.2380001068115234e+01 and Id <= -1.0000000000000000e+03";
        // 1e39 lies beyond a float's range of about 3.4e38, so it is written as typed; "x" is no
        // number and becomes a quoted literal.
        QTest::newRow("single precision, beyond its range")
            << rangeQuery(t, k, RangeKind::Number, "1e39", "x", true).sql()
            << "SELECT * from Customers where Id >= 1e39 and Id <= 'x'";
        // A number bound that does not parse becomes one quoted string literal with its quotes
        // doubled, never SQL text of its own.
        QTest::newRow("number bound that is no number")
            << rangeQuery(t, k, RangeKind::Number, "0 or 1=1", "x'y").sql()
            << "SELECT * from Customers where Id >= '0 or 1=1' and Id <= 'x''y'";
        // Text bounds are always quoted, whatever they hold.
        QTest::newRow("text range") << rangeQuery(t, c, RangeKind::Text, "B", "O'Z").sql()
                                    << "SELECT * from Customers where Name >= 'B' and Name <= 'O''Z'";
        // Date bounds are wrapped in the ODBC escape {d '...'}, times in {t '...'} and timestamps
        // in {ts '...'}.
        QTest::newRow("date range")
            << rangeQuery(t, k, RangeKind::Date, "2003-12-31", "2004-01-05").sql()
            << "SELECT * from Customers where Id >= {d '2003-12-31'} and Id <= {d '2004-01-05'}";
        // A timestamp bound given as a date alone gets 00:00:00 appended.
        QTest::newRow("timestamp range")
            << rangeQuery(t, k, RangeKind::Timestamp, "2003-12-31", "2004-01-05 12:30:00").sql()
            << "SELECT * from Customers where Id >= {ts '2003-12-31 00:00:00'} and Id <= {ts '2004-01-05 "
               "12:30:00'}";
        QTest::newRow("time range")
            << rangeQuery(t, k, RangeKind::Time, "08:30:00", "22:15:00").sql()
            << "SELECT * from Customers where Id >= {t '08:30:00'} and Id <= {t '22:15:00'}";
        // A date bound that reads as no date still goes inside the escape as typed, with its quote
        // doubled: soon' becomes 'soon'''.
        QTest::newRow("date as typed") << rangeQuery(t, k, RangeKind::Date, "soon'", QString()).sql()
                                       << "SELECT * from Customers where Id >= {d 'soon'''}";
        // With both bounds empty, or with RangeKind::None whatever the bounds, the query has no
        // where clause.
        QTest::newRow("no bounds") << rangeQuery(t, k, RangeKind::Text, QString(), QString()).sql()
                                   << "SELECT * from Customers";
        QTest::newRow("no range kind")
            << rangeQuery(t, k, RangeKind::None, "1", "2").sql() << "SELECT * from Customers";
    }
    void queries()
    {
        QFETCH(QString, query);
        QFETCH(QString, expected);
        QCOMPARE(query, expected);
    }

    // The value the browser makes holds each name as the catalogue gives it, for the readers
    // that take its parts, beside the SQL form its text is rendered with.
    void valueParts()
    {
        // An SqlName pairs the name as the catalogue gives it with its SQL form; the rendered text
        // uses only the second.
        const SqlName table("Größe Tabelle", "[Größe Tabelle]"), column("a b", "\"a b\"");
        const TableQuery filtered = filterQuery(table, column, "x'y", Contain);
        QCOMPARE(filtered.table.name, QStringLiteral("Größe Tabelle"));
        QVERIFY(filtered.filter && filtered.filter->like);
        QCOMPARE(filtered.filter->column.name, QStringLiteral("a b"));
        // The stored value carries the added % signs but its quote is not doubled; doubling
        // happens only when condition() renders, giving 'x''y'.
        QCOMPARE(filtered.filter->value, QStringLiteral("%x'y%"));
        QCOMPARE(filtered.condition(), QStringLiteral("\"a b\" like '%x''y%'"));
        const TableQuery ranged = rangeQuery(table, column, RangeKind::Date, "2024-01-31", QString());
        // A range with one bound keeps the other empty; with both empty, rangeQuery sets no range
        // at all.
        QVERIFY(ranged.range && ranged.range->to.isEmpty());
        QCOMPARE(ranged.sql(),
                 QStringLiteral("SELECT * from [Größe Tabelle] where \"a b\" >= {d '2024-01-31'}"));
        QVERIFY(!rangeQuery(table, column, RangeKind::Date, QString(), QString()).range);
        const TableQuery sorted = sortQuery(table, column, true);
        // ordering() renders the column's SQL form and direction, and unordered() drops it, so its
        // text equals that of openQuery on the same table.
        QCOMPARE(sorted.ordering(), QStringLiteral("\"a b\" desc"));
        QCOMPARE(sorted.unordered().sql(), openQuery(table).sql());
    }

    // Codes are compared as text: each code listed maps to its kind, and any other text maps to
    // None.
    void rangeKinds_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("kind");
        const auto number = int(RangeKind::Number);
        const auto text = int(RangeKind::Text);
        const auto none = int(RangeKind::None);
        for (const char* code :
             {"2", "3", "4", "5", "6", "14", "16", "17", "18", "19", "20", "21", "131", "139"})
            QTest::newRow(code) << code << number;
        for (const char* code : {"129", "130", "200", "201", "202", "203"})
            QTest::newRow(code) << code << text;
        QTest::newRow("133") << "133" << int(RangeKind::Date);
        QTest::newRow("134") << "134" << int(RangeKind::Time);
        for (const char* code : {"7", "135"})
            QTest::newRow(code) << code << int(RangeKind::Timestamp);
        // Blanks around the code, a leading zero, an empty string or non-digits all give None, so
        // only the exact spelling of a code matches; each row name is put in quotes so the empty
        // code still gets a visible name.
        for (const char* code : {"", "0", "11", "72", "128", "204", "205", " 131", "131 ", "0131", "x"})
            QTest::newRow(qPrintable(QStringLiteral("'%1'").arg(QLatin1String(code)))) << code << none;
    }
    void rangeKinds()
    {
        QFETCH(QString, code);
        QFETCH(int, kind);
        QCOMPARE(int(rangeKind(code)), kind);
        // Among all the codes listed, singlePrecision holds for "4" alone.
        QCOMPARE(singlePrecision(code), code == QLatin1String("4"));
    }

    // rewriteDateBound reads a typed date in ISO form, in the locale's own short or long forms,
    // with month names, or with - or . separators, and writes it month first with two-digit month
    // and day, a four-digit year and the locale's separator.
    void dateBounds_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("rewritten");
        QTest::newRow("us, iso") << "en_US"
                                 << "2003-12-31"
                                 << "12/31/2003";
        QTest::newRow("us, own form") << "en_US"
                                      << "12/31/2003"
                                      << "12/31/2003";
        QTest::newRow("us, one digit") << "en_US"
                                       << "1/2/2003"
                                       << "01/02/2003";
        // Two-digit years are widened to four: 03 gives 2003, 45 gives 1945 and, in German, 29
        // gives 2029.
        QTest::newRow("us, two-digit year 03") << "en_US"
                                               << "12/31/03"
                                               << "12/31/2003";
        QTest::newRow("us, two-digit year 45") << "en_US"
                                               << "6/1/45"
                                               << "06/01/1945";
        // A time after the date is dropped from the rewritten bound.
        QTest::newRow("us, with a time") << "en_US"
                                         << "2024-05-01 10:00:00"
                                         << "05/01/2024";
        QTest::newRow("us, local with a time") << "en_US"
                                               << "5/1/2024 10:00 AM"
                                               << "05/01/2024";
        // February 30 is no date, so the text comes back unchanged, just as "soon" does.
        QTest::newRow("us, no such day") << "en_US"
                                         << "2/30/2003"
                                         << "2/30/2003";
        QTest::newRow("us, no date") << "en_US"
                                     << "soon"
                                     << "soon";
        QTest::newRow("us, blanks around") << "en_US"
                                           << " 2003-12-31 "
                                           << "12/31/2003";
        QTest::newRow("us, month name") << "en_US"
                                        << "December 31, 2003"
                                        << "12/31/2003";
        QTest::newRow("us, short month name") << "en_US"
                                              << "Dec 31, 2003"
                                              << "12/31/2003";
        QTest::newRow("us, dashes") << "en_US"
                                    << "12-31-2003"
                                    << "12/31/2003";
        QTest::newRow("us, dots") << "en_US"
                                  << "1.2.03"
                                  << "01/02/2003";
        // en_GB reads day first, yet the result is still written month first: 31/12/2003 gives
        // 12/31/2003.
        QTest::newRow("uk, day first") << "en_GB"
                                       << "31/12/2003"
                                       << "12/31/2003";
        QTest::newRow("uk, two-digit year") << "en_GB"
                                            << "31/12/03"
                                            << "12/31/2003";
        QTest::newRow("uk, long form") << "en_GB"
                                       << "Wednesday, 31 December 2003"
                                       << "12/31/2003";
        QTest::newRow("uk, not month first") << "en_GB"
                                             << "12/31/2003"
                                             << "12/31/2003";
        QTest::newRow("uk, month name") << "en_GB"
                                        << "31 December 2003"
                                        << "12/31/2003";
        QTest::newRow("uk, dashes") << "en_GB"
                                    << "31-12-2003"
                                    << "12/31/2003";
        // In de_DE the result uses the locale's dot, still month first: 31-12-2003 gives
        // 12.31.2003 and ISO 2003-01-05 gives 01.05.2003.
        QTest::newRow("german, dashes") << "de_DE"
                                        << "31-12-2003"
                                        << "12.31.2003";
        QTest::newRow("german, own separator") << "de_DE"
                                               << "31.12.2003"
                                               << "12.31.2003";
        QTest::newRow("german, iso") << "de_DE"
                                     << "2003-01-05"
                                     << "01.05.2003";
        QTest::newRow("german, two-digit year") << "de_DE"
                                                << "5.1.29"
                                                << "01.05.2029";
    }
    void dateBounds()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, rewritten);
        // QLocale is built from the locale name in the row, so the helper sees the same separators
        // and day order a user in that locale types.
        QCOMPARE(rewriteDateBound(typed, QLocale(locale)), rewritten);
    }

    // What the query takes from a date box: the date in ISO form, read in the box's locale.
    void datesForQuery_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("forQuery");
        // The same "5/2" reads month first in en_US and day first in de_DE, giving 2024-05-02 and
        // 2024-02-05.
        QTest::newRow("us") << "en_US"
                            << "5/2/24"
                            << "2024-05-02";
        QTest::newRow("german") << "de_DE"
                                << "5.2.2024"
                                << "2024-02-05";
        QTest::newRow("iso") << "de_DE"
                             << "2024-02-05"
                             << "2024-02-05";
        QTest::newRow("no date") << "en_US"
                                 << "someday"
                                 << "someday";
        // A year the query cannot write is no date: the text goes as typed, and the
        // database names the fault.
        QTest::newRow("year before 1") << "en_US"
                                       << "1/2/-0003"
                                       << "1/2/-0003";
        QTest::newRow("year before 1, month name") << "en_US"
                                                   << "January 1, -0044"
                                                   << "January 1, -0044";
        // 9999 is the last four-digit year, so it still converts; the rows above show years before
        // 1 left as typed.
        QTest::newRow("last year written") << "en_US"
                                           << "12/31/9999"
                                           << "9999-12-31";
    }
    void datesForQuery()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, forQuery);
        QCOMPARE(dateForQuery(typed, QLocale(locale)), forQuery);
    }

    // What the query takes from a time box: the time on the 24-hour clock, with seconds.
    void timesForQuery_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("forQuery");
        // A one-digit hour is padded and missing seconds are filled with :00; blanks around the
        // text are trimmed.
        QTest::newRow("24-hour, one-digit hour") << "en_US"
                                                 << "8:30"
                                                 << "08:30:00";
        QTest::newRow("24-hour, seconds") << "en_US"
                                          << " 22:15:07 "
                                          << "22:15:07";
        // PM adds twelve hours (9:05 PM gives 21:05:00), and 12 AM is hour 00.
        QTest::newRow("us, afternoon") << "en_US"
                                       << "9:05 PM"
                                       << "21:05:00";
        QTest::newRow("us, seconds") << "en_US"
                                     << "12:00:30 AM"
                                     << "00:00:30";
        QTest::newRow("german") << "de_DE"
                                << "07:45"
                                << "07:45:00";
        // An hour past 23 reads as no time, so the text goes on unchanged, as "noon" does.
        QTest::newRow("no such hour") << "en_US"
                                      << "25:00"
                                      << "25:00";
        QTest::newRow("no time") << "en_US"
                                 << "noon"
                                 << "noon";
    }
    void timesForQuery()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, forQuery);
        QCOMPARE(timeForQuery(typed, QLocale(locale)), forQuery);
    }
};

// The helpers under test need no widgets, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(BrowserQueriesTest)
#include "test_queries.moc"
