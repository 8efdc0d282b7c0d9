// The browser's query over an Access table, taken as a value: the conditions its filter and
// range make, which rows they keep by the catalogue's column types, and what it refuses.

#include "platform/ado/access_queries.h"

#include <QTest>

using namespace platform::ado;

Q_DECLARE_METATYPE(TableQuery)

class AccessQueriesTest : public QObject
{
    Q_OBJECT
private slots:
    void kept_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<TableQuery>("query");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("kept");
        const auto range = [](RangeKind kind, const QString& from, const QString& to, bool single = false) {
            TableQuery query;
            query.table = QStringLiteral("t");
            query.range = TableQuery::Range{QStringLiteral("v"), kind, from, to, single};
            return query;
        };
        const auto filter = [](bool like, const QString& value) {
            TableQuery query;
            query.table = QStringLiteral("t");
            query.filter = TableQuery::Filter{QStringLiteral("v"), like, value};
            return query;
        };
        // The browser writes the bounds of a Single column as the single they round to.
        QTest::newRow("single, bounds as typed")
            << int(adSingle) << range(RangeKind::Number, "0.2", "0.2", true)
            << QStringList{"0.1", "0.2", "0.3"} << QStringList{"0.2"};
        QTest::newRow("double, exact") << int(adDouble) << range(RangeKind::Number, "0.2", "0.3")
                                       << QStringList{"0.1", "0.2", "0.3"} << QStringList{"0.2", "0.3"};
        QTest::newRow("currency, from only")
            << int(adCurrency) << range(RangeKind::Number, "10", "")
            << QStringList{"9.9999", "10", "1000", ""} << QStringList{"10", "1000"};
        QTest::newRow("dates, by the day")
            << int(adDate) << range(RangeKind::Timestamp, "2024-01-31", "2024-02-01")
            << QStringList{"2024-01-30 23:59:59", "2024-01-31 00:00:00", "2024-01-31 12:00:00",
                           "2024-02-01 00:00:01"}
            << QStringList{"2024-01-31 00:00:00", "2024-01-31 12:00:00"};
        QTest::newRow("text range, case ignored")
            << int(adVarWChar) << range(RangeKind::Text, "b", "C") << QStringList{"a", "B", "bz", "c", "cz"}
            << QStringList{"B", "bz", "c"};
        QTest::newRow("like, case ignored")
            << int(adVarWChar) << filter(true, "%ri%") << QStringList{"Maria", "RITA", "Anna", ""}
            << QStringList{"Maria", "RITA"};
        QTest::newRow("equal number written as text")
            << int(adInteger) << filter(false, "2") << QStringList{"1", "2", "20"} << QStringList{"2"};
        QTest::newRow("equal yes") << int(adBoolean) << filter(false, "-1") << QStringList{"0", "1"}
                                   << QStringList{"1"};
    }
    void kept()
    {
        QFETCH(int, type);
        QFETCH(TableQuery, query);
        QFETCH(QStringList, values);
        QFETCH(QStringList, kept);
        AccessTable table;
        table.name = QStringLiteral("t");
        table.columns = {{QStringLiteral("id"), adInteger}, {QStringLiteral("v"), type}};
        AccessQueryPlan plan;
        const Status planned = planAccessQuery(table, query, &plan);
        QVERIFY2(planned.ok, qPrintable(planned.message));
        QVERIFY(!plan.conditions.isEmpty());
        const RowCursor::RowTest keep = accessRowTest(plan.conditions);
        QStringList read;
        for (const QString& value : values) {
            if (keep({QStringLiteral("1"), value}))
                read.append(value);
        }
        QCOMPARE(read, kept);
    }

    // A column the table lacks, or a bound a number or date column cannot read, is refused
    // with the reason; an order names its column and the column's type.
    void refusedAndOrdered()
    {
        AccessTable table;
        table.name = QStringLiteral("t");
        table.columns = {{QStringLiteral("n"), adInteger}, {QStringLiteral("d"), adDate}};
        TableQuery query;
        query.table = QStringLiteral("t");
        AccessQueryPlan plan;
        query.filter = TableQuery::Filter{QStringLiteral("x"), false, "1"};
        QVERIFY(planAccessQuery(table, query, &plan).message.contains("no column x"));
        query.filter = TableQuery::Filter{QStringLiteral("n"), false, "one"};
        QVERIFY(planAccessQuery(table, query, &plan).message.contains("is not a number"));
        query.filter.reset();
        query.range = TableQuery::Range{QStringLiteral("d"), RangeKind::Timestamp, "soon", ""};
        QVERIFY(planAccessQuery(table, query, &plan).message.contains("is not a date"));
        query.range.reset();
        query.order = TableQuery::Order{QStringLiteral("D"), true};
        QVERIFY(planAccessQuery(table, query, &plan).ok);
        QCOMPARE(plan.sortColumn, 1);
        QCOMPARE(plan.sortType, int(adDate));
        QVERIFY(plan.descending);
        QVERIFY(plan.conditions.isEmpty());
    }
};

QTEST_MAIN(AccessQueriesTest)
#include "test_access_queries.moc"
