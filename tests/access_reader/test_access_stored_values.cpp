// The values the browser takes from an Access file where the driver's text is wrong or
// missing: dates as Jet stores them, Text values as Jet 4 and later store them, Date/Time
// Extended values, and the stored results of calculated columns.

#include "access_reader/access_stored_values.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace platform::ado;

// Each pair of slots is a Qt data-driven test: the _data slot adds the columns and one row per
// case, and the slot of the same name reads each row with QFETCH and checks one function of
// access_stored_values against it.
class AccessStoredValuesTest : public QObject
{
    Q_OBJECT
private slots:
    // Jet's stored dates: whole days from 1899-12-30, the fraction the time of that day, also
    // before day 0 (-1.25 is the day before at 06:00, not 18:00).
    void storedDates_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("day 0") << 0.0 << "1899-12-30 00:00:00";
        // Worked: 2.75 is day 2 counted from 1899-12-30, so 1900-01-01, and 0.75 of 86400 seconds
        // is 64800 seconds, 18:00.
        QTest::newRow("after day 0, with a time") << 2.75 << "1900-01-01 18:00:00";
        // -1.25 takes day -1, 1899-12-29, and its fraction 0.25 as time forward from that
        // midnight, 06:00; -0.5 below has day 0 and so lands on 1899-12-30 12:00.
        QTest::newRow("before day 0, its time forward") << -1.25 << "1899-12-29 06:00:00";
        QTest::newRow("half a day before nothing") << -0.5 << "1899-12-30 12:00:00";
        QTest::newRow("Gregorian start") << -115858.0 << "1582-10-15 00:00:00";
        QTest::newRow("proleptic day before it") << -115859.0 << "1582-10-14 00:00:00";
        QTest::newRow("1392") << -185532.0 << "1392-01-10 00:00:00";
        QTest::newRow("first day Jet holds") << -657434.0 << "0100-01-01 00:00:00";
        QTest::newRow("last second Jet holds") << 2958465.0 + 86399.0 / 86400 << "9999-12-31 23:59:59";
        // 0.9999999999 of a day is 86399.99999 seconds, which rounds to 86400, so the time carries
        // into the next day instead of showing 23:59:59.
        QTest::newRow("a time that rounds to the next day") << 1.9999999999 << "1900-01-01 00:00:00";
        QTest::newRow("the same before day 0") << -1.9999999999 << "1899-12-30 00:00:00";
        // One day either side of 0100-01-01 to 9999-12-31, and NaN, give no text at all.
        QTest::newRow("before year 100") << -657435.0 << "";
        QTest::newRow("after year 9999") << 2958466.0 << "";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "";
    }
    void storedDates()
    {
        QFETCH(double, stored);
        QFETCH(QString, text);
        // A refused value comes back empty; value_or turns it into an empty string, so an empty
        // expected text in the rows means no value.
        QCOMPARE(jetDateText(stored).value_or(QString()), text);
    }

    void storedText_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-16") << QByteArray::fromHex("680069003dd800de")
                                << QString::fromUtf8("hi\U0001F600");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("compressed") << QByteArray::fromHex("fffe616263") << "abc";
        QTest::newRow("compressed, then two bytes a character, then compressed again")
            << QByteArray::fromHex("fffe6100ac20006200") << QString::fromUtf8("a\u20ACb");
        // Only whole two-byte units are read: a single byte left over at the end is dropped rather
        // than refusing the value.
        QTest::newRow("an odd byte at the end is dropped") << QByteArray::fromHex("680069") << "h";
    }
    void storedText()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, text);
        QCOMPARE(jetText(stored), text);
    }

    // Date/Time Extended: days since 0001-01-01 and ticks of 100 ns into the day, as ASCII,
    // padded with NULs to the column's width.
    void extendedDates_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        // The 42-byte case keeps its trailing NUL padding, which must not stop the value from
        // being read.
        QTest::newRow("a day") << QByteArray("0000000000000737592:0000000000000000000:7\0", 42)
                               << "2020-06-17 00:00:00.0000000";
        // Ticks are 100 ns, so 819123456789 ticks is 81912.3456789 seconds: 22 hours (79200), 45
        // minutes (2700) and 12.3456789 seconds, all seven digits kept.
        QTest::newRow("every digit of a second")
            << QByteArray("0000000000000737954:0000000819123456789:7") << "2021-06-14 22:45:12.3456789";
        QTest::newRow("year 100") << QByteArray("0000000000000036323:0000000459001234567:7")
                                  << "0100-06-14 12:45:00.1234567";
        QTest::newRow("the first day")
            << QByteArray("0000000000000000000:0000000000000000000:7") << "0001-01-01 00:00:00.0000000";
        QTest::newRow("the last tick")
            << QByteArray("0000000000003652058:0000000863999999999:7") << "9999-12-31 23:59:59.9999999";
        QTest::newRow("past year 9999") << QByteArray("0000000000003652059:0000000000000000000:7") << "";
        // 864000000000 ticks is exactly 86400 seconds, a whole day, one past the last tick a day
        // holds, so it is refused.
        QTest::newRow("a day's ticks and more")
            << QByteArray("0000000000000737592:0000000864000000000:7") << "";
        QTest::newRow("not digits") << QByteArray("00000000000007375x2:0000000000000000000:7") << "";
        QTest::newRow("no second part") << QByteArray("0000000000000737592") << "";
    }
    void extendedDates()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, text);
        QCOMPARE(extendedDateText(stored).value_or(QString()), text);
    }

    // A calculated column's stored result: a header of 16 bytes, the length, the value.
    void calculatedResults_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("result"); // "-" for none
        // Sixteen zero bytes stand for the header that comes before the length.
        const QByteArray header(16, '\0');
        QTest::newRow("text") << header + QByteArray::fromHex("0e000000fffe5761796e652c204272756365000000")
                              << QByteArray::fromHex("fffe5761796e652c204272756365");
        QTest::newRow("a number") << header + QByteArray::fromHex("040000000c000000000000")
                                  << QByteArray::fromHex("0c000000");
        QTest::newRow("null") << header + QByteArray(7, '\0') << QByteArray("-");
        // The length read after the header runs past the bytes that follow it, and a value under
        // 16 bytes has no header: both give no result.
        QTest::newRow("longer than stored")
            << header + QByteArray::fromHex("080000000c000000") << QByteArray("-");
        QTest::newRow("no header") << QByteArray::fromHex("0c000000") << QByteArray("-");
    }
    void calculatedResults()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, result);
        const std::optional<QByteArrayView> read = calculatedResult(stored);
        // No result maps to "-", which no expected byte value equals, so an empty result and no
        // result stay apart.
        QCOMPARE(read ? read->toByteArray() : QByteArray("-"), result);
    }

    // Calculated Decimal results, every digit of their scale, as the library writes a
    // Decimal column.
    void calculatedDecimals_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        // Each case is a Decimal's 16 bytes; the expected text keeps every digit of the scale,
        // trailing zeros too (six after the point in 50.325000), and pads values below one with
        // leading zeros (0.0001).
        QTest::newRow("scale 10") << QByteArray::fromHex("0e000a0000000000ec04b01fe7ae0000")
                                  << "19230.7692307692";
        QTest::newRow("negative") << QByteArray::fromHex("0e000a8000000000ec04b01fe7ae0000")
                                  << "-19230.7692307692";
        QTest::newRow("trailing zeros of the scale") << QByteArray::fromHex("0000060000000000"
                                                                            "08e6ff0200000000")
                                                     << "50.325000";
        QTest::newRow("all 96 bits") << QByteArray::fromHex("0e00120058e993b6744deac8f7aa5218")
                                     << "56505085819.424791296572280180";
        QTest::newRow("below one") << QByteArray::fromHex("0000040000000000"
                                                          "0100000000000000")
                                   << "0.0001";
        // Zero with no scale prints as 0 with no point; fewer than 16 bytes, or a scale past 28,
        // give no text.
        QTest::newRow("zero, no scale") << QByteArray(16, '\0') << "0";
        QTest::newRow("too short") << QByteArray(15, '\0') << "";
        QTest::newRow("scale past 28") << QByteArray::fromHex("00001d0000000000"
                                                              "0100000000000000")
                                       << "";
    }
    void calculatedDecimals()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, text);
        QCOMPARE(calculatedDecimalText(stored).value_or(QString()), text);
    }

    void currency_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("text");
        // Currency is an integer of ten-thousandths: 833333333 / 10000 is 83333.3333, and -833 is
        // -0.0833 with its sign and leading zero kept.
        QTest::newRow("whole") << qint64(10000000000) << "1000000.0000";
        QTest::newRow("a fraction") << qint64(833333333) << "83333.3333";
        QTest::newRow("negative below one") << qint64(-833) << "-0.0833";
        QTest::newRow("zero") << qint64(0) << "0.0000";
        // The least qint64 has no positive counterpart in the type, so this row checks that the
        // sign and every digit still come out exact at that bound.
        QTest::newRow("the least") << std::numeric_limits<qint64>::min() << "-922337203685477.5808";
    }
    void currency()
    {
        QFETCH(qint64, stored);
        QFETCH(QString, text);
        QCOMPARE(currencyText(stored), text);
    }
};

// QTEST_MAIN supplies main, which creates the application and runs each private slot of the class;
// the moc include below gives Q_OBJECT its generated code.
QTEST_MAIN(AccessStoredValuesTest)
#include "test_access_stored_values.moc"
