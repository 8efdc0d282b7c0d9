/*
 * Turns values an Access file stores into the text the driver gives, for the cases the library
 * reads wrongly. Jet and extended dates are counted from a Julian day base through QDate and
 * written by momentText. Text is decoded from UTF-16 or its compressed form. A calculated column's
 * result is cut from its header, and a Decimal result is divided down into base-10^9 groups. The
 * functions keep no shared state and can be called in any order.
 */
#include "access_reader/access_stored_values.h"

#include <QDate>
#include <QtEndian>
#include <cmath>

namespace platform::ado
{

namespace
{

// 1899-12-30, day 0 of Jet's dates, and its range: 100-01-01 to 9999-12-31.
constexpr qint64 kJetDayZero = 2415019;
constexpr double kFirstJetDay = -657434;
constexpr double kLastJetDay = 2958465;

// 0001-01-01, day 0 of a Date/Time Extended value.
constexpr qint64 kExtendedDayZero = 1721426;
// 86400 seconds a day times 10^7 ticks of 100 ns a second.
constexpr qint64 kTicksADay = 864000000000;

// The digits of `text` as a number; nothing when it holds anything else or too many.
std::optional<qint64> digitsOf(QByteArrayView text)
{
    // Eighteen digits stay below the largest qint64, so the loop below cannot overflow.
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A day and the seconds into it as "yyyy-MM-dd HH:mm:ss".
QString momentText(const QDate& date, qint64 seconds)
{
    // Callers pass seconds below 86400, so the hour is at most 23.
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<QString> jetDateText(double stored)
{
    // The upper test is kLastJetDay + 1, so any time on the last day still passes.
    if (!std::isfinite(stored) || stored < kFirstJetDay || stored >= kLastJetDay + 1)
        return std::nullopt;
    // The whole days count from day 0 either way; the fraction is the time of that day.
    double whole = std::trunc(stored);
    // The fraction is taken without its sign: -1.25 gives whole -1 and 21600 seconds, that is
    // 1899-12-29 06:00:00.
    qint64 seconds = std::llround(std::fabs(stored - whole) * 86400.0);
    // Rounding can reach a full day: 0.999999 gives 86399.9, which rounds to 86400 and becomes
    // 00:00:00 of the next day.
    if (seconds >= 86400) {
        seconds -= 86400;
        whole += 1; // the time counts forward within its day, before day 0 too
    }
    const QDate date = QDate::fromJulianDay(kJetDayZero + qint64(whole));
    // QDate is checked again because the carry above can move the last allowed day past 9999.
    if (!date.isValid() || date.year() < 100 || date.year() > 9999)
        return std::nullopt;
    return momentText(date, seconds);
}

QString jetText(QByteArrayView stored)
{
    const auto unit = [&](qsizetype at) {
        return char16_t(quint8(stored[at]) | quint8(stored[at + 1]) << 8);
    };
    QString text;
    if (stored.size() >= 2 && quint8(stored[0]) == 0xff && quint8(stored[1]) == 0xfe) {
        bool compressed = true;
        for (qsizetype at = 2; at < stored.size();) {
            // The compressed form starts in one-byte mode. FF FE 41 00 42 30 gives 'A', then the
            // two-byte character 0x3042.
            if (stored[at] == 0) {
                compressed = !compressed;
                ++at;
            } else if (compressed) {
                text += QChar(char16_t(quint8(stored[at++])));
            } else if (at + 1 < stored.size()) {
                text += QChar(unit(at));
                at += 2;
            } else {
                // A lone last byte in two-byte mode is dropped, as it is in the UTF-16 loop below.
                break;
            }
        }
        return text;
    }
    for (qsizetype at = 0; at + 1 < stored.size(); at += 2)
        text += QChar(unit(at));
    return text;
}

std::optional<QString> extendedDateText(QByteArrayView stored)
{
    // The text ends at its first NUL: the column's fixed width pads it.
    if (const qsizetype nul = stored.indexOf('\0'); nul >= 0)
        stored = stored.first(nul);
    // Two colons are required; nothing after the second one is read.
    const qsizetype first = stored.indexOf(':');
    const qsizetype second = first < 0 ? -1 : stored.indexOf(':', first + 1);
    if (second < 0)
        return std::nullopt;
    // The numbers carry leading zeros to 19 digits: at most 18 of them are significant.
    const auto significant = [](QByteArrayView digits) {
        // At least one digit is kept, so "000" becomes "0" and not an empty value.
        while (digits.size() > 1 && digits.front() == '0')
            digits = digits.sliced(1);
        return digits;
    };
    const std::optional<qint64> days = digitsOf(significant(stored.first(first)));
    const std::optional<qint64> ticks = digitsOf(significant(stored.sliced(first + 1, second - first - 1)));
    if (!days || !ticks || *ticks >= kTicksADay)
        return std::nullopt;
    const QDate date = QDate::fromJulianDay(kExtendedDayZero + *days);
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return std::nullopt;
    // Ticks 36000000001 give 3600 seconds, which is 01:00:00, and the fraction .0000001.
    return momentText(date, *ticks / 10000000) +
           QStringLiteral(".%1").arg(*ticks % 10000000, 7, 10, QLatin1Char('0'));
}

std::optional<QByteArrayView> calculatedResult(QByteArrayView stored)
{
    constexpr qsizetype kHeader = 16, kLength = 4;
    if (stored.size() < kHeader + kLength)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const uchar*>(stored.data());
    const quint32 length = qFromLittleEndian<quint32>(bytes + kHeader);
    // A length of zero counts as a null result, and the length must fit in the bytes after the
    // header.
    if (length == 0 || length > quint32(stored.size() - kHeader - kLength))
        return std::nullopt;
    return stored.sliced(kHeader + kLength, qsizetype(length));
}

std::optional<QString> calculatedDecimalText(QByteArrayView stored)
{
    if (stored.size() < 16)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const uchar*>(stored.data());
    const int scale = bytes[2];
    const bool negative = bytes[3] & 0x80;
    if (scale > 28)
        return std::nullopt;
    // The magnitude in base 10^9, from the high word down: 96 bits take four places.
    quint32 words[3] = {qFromLittleEndian<quint32>(bytes + 4), qFromLittleEndian<quint32>(bytes + 12),
                        qFromLittleEndian<quint32>(bytes + 8)};
    QString digits;
    for (;;) {
        quint64 rest = 0;
        bool zero = true;
        // This is long division by 10^9. Because rest stays below 10^9, the value (rest << 32) |
        // word fits in 64 bits.
        for (quint32& word : words) {
            const quint64 part = (rest << 32) | word;
            word = quint32(part / 1000000000);
            rest = part % 1000000000;
            zero = zero && word == 0;
        }
        // Lower groups are padded to nine digits; the top group is not. For 1234567890123,
        // "567890123" comes first, then "1234" is put in front of it.
        digits.prepend(QStringLiteral("%1").arg(rest, zero ? 1 : 9, 10, QLatin1Char('0')));
        if (zero)
            break;
    }
    // This makes room for a digit before the point: with scale 3, "5" becomes "0005" and then
    // "0.005".
    if (digits.size() <= scale)
        digits.prepend(QString(scale - digits.size() + 1, QLatin1Char('0')));
    if (scale > 0)
        digits.insert(digits.size() - scale, QLatin1Char('.'));
    return negative ? QLatin1Char('-') + digits : digits;
}

QString unreadableValue(int type)
{
    return QStringLiteral("(unreadable: type %1)").arg(type);
}

QString currencyText(qint64 tenThousandths)
{
    // Negating through quint64 handles the smallest qint64 without overflow. For example, -12345
    // gives "-1.2345".
    const quint64 magnitude = tenThousandths < 0 ? 0 - quint64(tenThousandths) : quint64(tenThousandths);
    return QStringLiteral("%1%2.%3")
        .arg(tenThousandths < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 10000)
        .arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
}

} // namespace platform::ado
