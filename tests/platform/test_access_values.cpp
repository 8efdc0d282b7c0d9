// Every value of the sample Access files as the reader gives it to the grid: the stored
// results of calculated columns, Date/Time Extended values, memos and binary values of any
// length, whole, through a plain read, a sort, a filter and a range search.

#include "platform/ado/access_row_stream.h"

#include <QTemporaryDir>
#include <QTest>

using namespace platform::ado;

namespace
{

QString sample(const QString& file)
{
    return QStringLiteral(QUILLMERE_FIXTURES_DIR "/access/") + file;
}

struct Table {
    Status status;
    QList<Field> fields;
    QList<QStringList> rows;

    int column(const QString& name) const
    {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (fields[i].name == name)
                return int(i);
        }
        return -1;
    }
    QStringList values(const QString& name) const
    {
        QStringList values;
        const int at = column(name);
        for (const QStringList& row : rows)
            values.append(row.value(at, QStringLiteral("(no column)")));
        return values;
    }
};

Table readTable(RowStreamRequest request)
{
    Table read;
    std::unique_ptr<AccessRowStream> stream;
    read.status = AccessRowStream::open(request, &stream);
    if (read.status.ok)
        read.fields = stream->fields();
    for (bool end = false; read.status.ok && !end;)
        read.status = stream->fetch(100, &read.rows, &end);
    return read;
}

Table readTable(const QString& file, const QString& table)
{
    RowStreamRequest request;
    request.path = sample(file);
    request.table = table;
    return readTable(request);
}

} // namespace

// A binary value of longValuesV2000.mdb: `size` bytes, each i×31 mod 251.
QByteArray sampleBinary(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 31 % 251);
    return bytes;
}

class AccessValuesTest : public QObject
{
    Q_OBJECT
private slots:
    // The stored result of each calculated column, typed by the result's type as a column of
    // that type shows (currency with four decimals, a Decimal with every digit of its scale,
    // Yes/No as 1/0); calcFieldTestV2010.accdb's README lists the same values.
    void calculatedColumns_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("values"); // rows 1 to 4
        QTest::newRow("text") << "LastFirst" << int(adVarWChar)
                              << QStringList{"Wayne, Bruce", "Simpson, Bart", "Doe, John", "User, Test"};
        QTest::newRow("long integer")
            << "LastFirstLen" << int(adInteger) << QStringList{"12", "13", "9", "10"};
        QTest::newRow("currency") << "MonthlySalary" << int(adCurrency)
                                  << QStringList{"83333.3333", "-0.0833", "0.0000", "8.3333"};
        QTest::newRow("yes/no") << "IsRich" << int(adBoolean) << QStringList{"1", "0", "0", "0"};
        QTest::newRow("a memo, held as a long value")
            << "AllNames" << int(adLongVarWChar)
            << QStringList{"Wayne, Bruce=Wayne, Bruce", "Simpson, Bart=Simpson, Bart", "Doe, John=Doe, John",
                           "User, Test=User, Test"};
        QTest::newRow("decimal") << "WeeklySalary" << int(adNumeric)
                                 << QStringList{"19230.7692307692", "-0.0192307692307692", "0",
                                                "1.92307692307692"};
        QTest::newRow("currency, the column's own")
            << "SalaryTest" << int(adCurrency)
            << QStringList{"1000000.0000", "-1.0000", "0.0000", "100.0000"};
        QTest::newRow("yes/no, constant") << "BoolTest" << int(adBoolean) << QStringList{"1", "1", "1", "1"};
        QTest::newRow("decimal of a decimal")
            << "DecimalTest" << int(adNumeric)
            << QStringList{"50.325000", "-36.222200", "0.012300", "102030405060.654321"};
        QTest::newRow("single") << "FloatTest" << int(adSingle)
                                << QStringList{"2583.2092", "0.0035889593", "0", "1.27413e-10"};
        QTest::newRow("decimal, 28 digits")
            << "BigNumTest" << int(adNumeric)
            << QStringList{"56505085819.424791296572280180", "-0.0784734499180612994241100748", "0.00000000",
                           "0.0000002787019289824216980830"};
    }
    void calculatedColumns()
    {
        QFETCH(QString, column);
        QFETCH(int, type);
        QFETCH(QStringList, values);
        const Table table = readTable("calcFieldTestV2010.accdb", "Table1");
        QVERIFY2(table.status.ok, qPrintable(table.status.message));
        QCOMPARE(table.values("ID"), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(table.fields.value(table.column(column)).type, type);
        QCOMPARE(table.values(column), values);
    }

    // A Date/Time Extended column shows the moment its text twin holds, to the 100 ns, and
    // reads as a date: sorted, filtered and range-searched as one. The calculated date
    // beside it is the row's date.
    void extendedDates()
    {
        Table table = readTable("extDateTestV2019.accdb", "Table1");
        QVERIFY2(table.status.ok, qPrintable(table.status.message));
        const int dateExt = table.column("DateExt");
        QCOMPARE(table.fields.value(dateExt).type, int(adDate));
        const QStringList inFileOrder{"2020-06-17 00:00:00.0000000",
                                      "2021-06-14 00:00:00.0000000",
                                      "2021-06-14 12:45:00.0000000",
                                      "2021-06-14 01:45:00.0000000",
                                      "",
                                      "2021-06-14 22:45:12.3456789",
                                      "1265-06-14 12:45:00.0000000",
                                      "1765-06-14 12:45:00.0000000",
                                      "0100-06-14 12:45:00.1234567"};
        QCOMPARE(table.values("DateExt"), inFileOrder);
        QCOMPARE(table.values("DateNormalCalc"), table.values("DateNormal"));
        QCOMPARE(table.fields.value(table.column("DateNormalCalc")).type, int(adDate));

        RowStreamRequest request;
        request.path = sample("extDateTestV2019.accdb");
        request.table = "Table1";
        request.sortColumn = dateExt;
        request.sortType = adDate;
        request.descending = true;
        table = readTable(request);
        QCOMPARE(table.values("DateExt"),
                 (QStringList{"2021-06-14 22:45:12.3456789", "2021-06-14 12:45:00.0000000",
                              "2021-06-14 01:45:00.0000000", "2021-06-14 00:00:00.0000000",
                              "2020-06-17 00:00:00.0000000", "1765-06-14 12:45:00.0000000",
                              "1265-06-14 12:45:00.0000000", "0100-06-14 12:45:00.1234567", ""}));

        // A range search to the tick: the bound one tick past the value leaves it out.
        request.sortColumn = -1;
        const auto condition = [&](AccessCondition::Comparison comparison, const QString& literal) {
            AccessCondition c;
            c.column = dateExt;
            c.type = adDate;
            c.comparison = comparison;
            c.literalKind = AccessCondition::Timestamp;
            c.literal = literal;
            return c;
        };
        request.conditions = {condition(AccessCondition::AtLeast, "2021-06-14 01:45:00"),
                              condition(AccessCondition::AtMost, "2021-06-14 22:45:12.3456789")};
        QCOMPARE(readTable(request).values("ID"), (QStringList{"2", "3", "4", "6"}).mid(1));
        request.conditions = {condition(AccessCondition::AtLeast, "2021-06-14 22:45:12.345679")};
        QCOMPARE(readTable(request).values("ID"), QStringList{});
        request.conditions = {condition(AccessCondition::AtMost, "1265-06-14")};
        QCOMPARE(readTable(request).values("ID"), QStringList{"8"});
        request.conditions = {condition(AccessCondition::Equal, "2020-06-17")};
        QCOMPARE(readTable(request).values("ID"), QStringList{"1"});
    }

    // Memos and binary values on both sides of the library's 16,384-byte bind size, whole:
    // in a plain read, a sort, a filter (its match near the end of the longest) and a range
    // search. An empty memo or binary value is not a null.
    void longValues_data()
    {
        QTest::addColumn<QString>("action"); // read, sort, filter, range
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("read") << "read" << QStringList{"1", "2", "3", "4", "5", "6"};
        // Rows 2 to 4 share their first 16,383 characters: only whole values tell them apart.
        QTest::newRow("sorted by the memo") << "sort" << QStringList{"5", "4", "3", "2", "1", "6"};
        QTest::newRow("filtered past 16 KB") << "filter" << QStringList{"4"};
        QTest::newRow("range") << "range" << QStringList{"3", "4", "5"};
    }
    void longValues()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, ids);
        RowStreamRequest request;
        request.path = sample("longValuesV2000.mdb");
        request.table = "Notes";
        const int body = 2;
        if (action == "sort") {
            request.sortColumn = body;
            request.sortType = adLongVarWChar;
            request.descending = true;
        } else if (action == "filter") {
            request.conditions = {
                {body, adLongVarWChar, AccessCondition::Like, AccessCondition::String, "%line 01250 %"}};
        } else if (action == "range") {
            request.conditions = {{0, adInteger, AccessCondition::AtLeast, AccessCondition::Number, "3"},
                                  {0, adInteger, AccessCondition::AtMost, AccessCondition::Number, "5"}};
        }
        const Table table = readTable(request);
        QVERIFY2(table.status.ok, qPrintable(table.status.message));
        QCOMPARE(table.values("NoteID"), ids);
        for (const QStringList& row : table.rows) {
            const QString& text = row[body];
            const QString& binary = row[3];
            switch (row[0].toInt()) {
            case 1:
                QCOMPARE(text.size(), 100);
                QCOMPARE(binary, QString());
                break;
            case 2:
                QCOMPARE(text.size(), 16383);
                QCOMPARE(binary, "X'" + sampleBinary(1000).toHex().toUpper() + "'");
                break;
            case 3:
                QCOMPARE(text.size(), 16385);
                QCOMPARE(binary, QString());
                break;
            case 4:
                QCOMPARE(text.size(), 100000);
                QVERIFY(text.startsWith("line 00001 "));
                QVERIFY(text.contains("\r\nline 01250 "));
                QVERIFY(text.endsWith("\r\n"));
                QCOMPARE(binary, "X'" + sampleBinary(24000).toHex().toUpper() + "'");
                break;
            case 5:
                QCOMPARE(text.size(), 40000);
                QCOMPARE(text.toUtf8().size(), 51500);
                QVERIFY(text.contains(QString::fromUtf8("\u4E2D")));
                QCOMPARE(binary, "X'" + sampleBinary(200000).toHex().toUpper() + "'");
                break;
            case 6:
                QCOMPARE(text, QString());
                QCOMPARE(binary, "X''");
                break;
            }
        }
    }
};

QTEST_MAIN(AccessValuesTest)
#include "test_access_values.moc"
