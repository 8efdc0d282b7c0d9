// The browser's queries split for reading a SQLite table a block at a time, and the
// statements each block runs.

#include "platform/ado/rowid_query.h"

#include <QTest>

using platform::ado::rowidQuery;

class RowidQueryTest : public QObject
{
    Q_OBJECT
private slots:
    void parts_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("order");
        QTest::newRow("open") << "SELECT * from Big" << true << "Big"
                              << ""
                              << "";
        QTest::newRow("quoted, in a schema")
            << "SELECT * from main.\"Order \"\"Lines\"\".x\"" << true << "main.\"Order \"\"Lines\"\".x\""
            << ""
            << "";
        QTest::newRow("brackets and back quotes") << "SELECT * from [a b].`c d`" << true << "[a b].`c d`"
                                                  << ""
                                                  << "";
        QTest::newRow("filter") << "SELECT * from t where n like '% order by x%'" << true << "t"
                                << "n like '% order by x%'"
                                << "";
        QTest::newRow("range") << "SELECT * from t where n >= 1 and n <= 2" << true << "t"
                               << "n >= 1 and n <= 2"
                               << "";
        QTest::newRow("sort") << "SELECT * from \"where\" order by \"from\" desc" << true << "\"where\""
                              << ""
                              << "\"from\" desc";
        QTest::newRow("another statement") << "SELECT a from t" << false << ""
                                           << ""
                                           << "";
        QTest::newRow("a join") << "SELECT * from t, u" << false << ""
                                << ""
                                << "";
        QTest::newRow("an open quote") << "SELECT * from \"t" << false << ""
                                       << ""
                                       << "";
        QTest::newRow("no table") << "SELECT * from " << false << ""
                                  << ""
                                  << "";
    }
    void parts()
    {
        QFETCH(QString, sql);
        QFETCH(bool, read);
        QFETCH(QString, table);
        QFETCH(QString, condition);
        QFETCH(QString, order);
        const auto query = rowidQuery(sql);
        QCOMPARE(query.has_value(), read);
        if (!query)
            return;
        QCOMPARE(query->table, table);
        QCOMPARE(query->condition, condition);
        QCOMPARE(query->order, order);
    }

    // Every block reads in the one order that reads at a place use too: the query's own,
    // then the rowid's.
    void statements()
    {
        const auto filtered = rowidQuery(QStringLiteral("SELECT * from t where n = 'a' or n = 'b'"));
        QVERIFY(filtered);
        QCOMPARE(
            filtered->after(std::nullopt, 500),
            QStringLiteral("SELECT _rowid_, * from t where (n = 'a' or n = 'b') order by _rowid_ LIMIT 500"));
        QCOMPARE(filtered->after(-7, 500),
                 QStringLiteral("SELECT _rowid_, * from t where (n = 'a' or n = 'b') "
                                "and _rowid_ > -7 order by _rowid_ LIMIT 500"));
        QCOMPARE(filtered->window(1000, 500), QStringLiteral("SELECT _rowid_, * from t where (n = 'a' or n = "
                                                             "'b') order by _rowid_ LIMIT 500 OFFSET 1000"));
        const auto sorted = rowidQuery(QStringLiteral("SELECT * from t order by n desc"));
        QVERIFY(sorted);
        QCOMPARE(sorted->describing(), QStringLiteral("SELECT _rowid_, * from t order by n desc LIMIT 0"));
        QCOMPARE(sorted->rowids(), QStringLiteral("SELECT _rowid_ from t order by n desc, _rowid_"));
        QCOMPARE(sorted->window(0, 500),
                 QStringLiteral("SELECT _rowid_, * from t order by n desc, _rowid_ LIMIT 500 OFFSET 0"));
        QCOMPARE(sorted->rowsOf({5, -2, 9}),
                 QStringLiteral("SELECT _rowid_, * from t where _rowid_ in (5,-2,9)"));
    }
};

QTEST_MAIN(RowidQueryTest)
#include "test_rowid_query.moc"
