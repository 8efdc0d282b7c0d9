// The browser's queries, as values, in the parts that read a SQLite table a block at a time,
// and the statements each block runs.

#include "platform/ado/rowid_query.h"

#include <QTest>

using platform::ado::RangeKind;
using platform::ado::rowidQuery;
using platform::ado::RowidQuery;
using platform::ado::SqlName;
using platform::ado::TableQuery;

// Registers TableQuery as a metatype so that QTest::addColumn<TableQuery> can carry whole queries
// as test data.
Q_DECLARE_METATYPE(TableQuery)

class RowidQueryTest : public QObject
{
    Q_OBJECT
private slots:
    // The parts come from the browser's query as it is, as its SQL writes them; a query of some
    // columns, or of no table, is not read by rowid.
    void parts_data()
    {
        QTest::addColumn<TableQuery>("query");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("order");
        // Builds a query of a whole table with nothing else set, so each row below changes only
        // the part it checks.
        const auto on = [](const SqlName& table) {
            TableQuery query;
            query.table = table;
            return query;
        };
        QTest::newRow("open") << on(QStringLiteral("Big")) << true << "Big"
                              << ""
                              << "";
        // The expected table is the SqlName's second string, the SQL form with its doubled quotes,
        // taken as it stands.
        QTest::newRow("quoted, in a schema")
            << on(SqlName("main.Order \"Lines\".x", "main.\"Order \"\"Lines\"\".x\"")) << true
            << "main.\"Order \"\"Lines\"\".x\""
            << ""
            << "";
        TableQuery filtered = on(QStringLiteral("t"));
        // The pattern holds "order by x", but it stays inside the quoted like literal: the order
        // part stays empty.
        filtered.filter = TableQuery::Filter{QStringLiteral("n"), true, QStringLiteral("% order by x%")};
        QTest::newRow("filter") << filtered << true << "t"
                                << "n like '% order by x%'"
                                << "";
        TableQuery range = on(QStringLiteral("t"));
        // A Number range from "1" to "2" becomes two inclusive bounds with the values left
        // unquoted: n >= 1 and n <= 2.
        range.range = TableQuery::Range{QStringLiteral("n"), RangeKind::Number, "1", "2", false};
        QTest::newRow("range") << range << true << "t"
                               << "n >= 1 and n <= 2"
                               << "";
        // Table and sort column are both reserved words, so their quoted SQL forms appear; the
        // order's true gives desc.
        TableQuery sorted = on(SqlName("where", "\"where\""));
        sorted.order = TableQuery::Order{SqlName("from", "\"from\""), true};
        QTest::newRow("sort") << sorted << true << "\"where\""
                              << ""
                              << "\"from\" desc";
        TableQuery some = on(QStringLiteral("t"));
        // A list of columns means the query is not read by rowid: rowidQuery gives an empty
        // optional and every expected part is blank.
        some.columns = QStringList{"a"};
        QTest::newRow("some columns") << some << false << ""
                                      << ""
                                      << "";
        QTest::newRow("no table") << on(QString()) << false << ""
                                  << ""
                                  << "";
    }
    void parts()
    {
        QFETCH(TableQuery, query);
        QFETCH(bool, read);
        QFETCH(QString, table);
        QFETCH(QString, condition);
        QFETCH(QString, order);
        // Parts are compared only when an optional came back; an empty one must match a row whose
        // read is false.
        const auto parts = rowidQuery(query);
        QCOMPARE(parts.has_value(), read);
        if (!parts)
            return;
        QCOMPARE(parts->table, table);
        QCOMPARE(parts->condition, condition);
        QCOMPARE(parts->order, order);
    }

    // Every block reads in the one order that reads at a place use too: the query's own,
    // then the rowid's.
    void statements()
    {
        // The three strings are table, condition and order, in that order; an empty order leaves
        // the rowid as the only sort key.
        const auto filtered = std::optional<RowidQuery>({"t", "n = 'a' or n = 'b'", ""});
        // The condition is wrapped in parentheses, so its "or" cannot bind to the rowid bound that
        // the next block adds with "and".
        QCOMPARE(
            filtered->after(std::nullopt, 500),
            QStringLiteral("SELECT _rowid_, * from t where (n = 'a' or n = 'b') order by _rowid_ LIMIT 500"));
        // Each further block starts after the last rowid read, here -7: negative rowids are
        // bounded like any other.
        QCOMPARE(filtered->after(-7, 500),
                 QStringLiteral("SELECT _rowid_, * from t where (n = 'a' or n = 'b') "
                                "and _rowid_ > -7 order by _rowid_ LIMIT 500"));
        // A window skips 1000 rows and takes 500, in the same rowid order that after() uses.
        QCOMPARE(filtered->window(1000, 500), QStringLiteral("SELECT _rowid_, * from t where (n = 'a' or n = "
                                                             "'b') order by _rowid_ LIMIT 500 OFFSET 1000"));
        const auto sorted = std::optional<RowidQuery>({"t", "", "n desc"});
        // LIMIT 0 gives the columns of the query with no rows.
        QCOMPARE(sorted->describing(), QStringLiteral("SELECT _rowid_, * from t order by n desc LIMIT 0"));
        // Only rowids, in the query's order with the rowid as the tie-breaker; window below
        // repeats that same order.
        QCOMPARE(sorted->rowids(), QStringLiteral("SELECT _rowid_ from t order by n desc, _rowid_"));
        QCOMPARE(sorted->window(0, 500),
                 QStringLiteral("SELECT _rowid_, * from t order by n desc, _rowid_ LIMIT 500 OFFSET 0"));
        // Rows named by rowid come in an unordered in-list, in the order given: 5, -2, 9.
        QCOMPARE(sorted->rowsOf({5, -2, 9}),
                 QStringLiteral("SELECT _rowid_, * from t where _rowid_ in (5,-2,9)"));
    }
};

QTEST_MAIN(RowidQueryTest)
#include "test_rowid_query.moc"
