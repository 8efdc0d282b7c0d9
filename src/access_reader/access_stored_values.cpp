#include "access_reader/access_stored_values.h"

#include <QDate>
#include <cmath>

namespace platform::ado
{

namespace
{

// 1899-12-30, day 0 of Jet's dates, and its range: 100-01-01 to 9999-12-31.
constexpr qint64 kJetDayZero = 2415019;
constexpr double kFirstJetDay = -657434;
constexpr double kLastJetDay = 2958465;

} // namespace

std::optional<QString> jetDateText(double stored)
{
    if (!std::isfinite(stored) || stored < kFirstJetDay || stored >= kLastJetDay + 1)
        return std::nullopt;
    // The whole days count from day 0 either way; the fraction is the time of that day.
    double whole = std::trunc(stored);
    qint64 seconds = std::llround(std::fabs(stored - whole) * 86400.0);
    if (seconds >= 86400) {
        seconds -= 86400;
        whole += 1; // the time counts forward within its day, before day 0 too
    }
    const QDate date = QDate::fromJulianDay(kJetDayZero + qint64(whole));
    if (!date.isValid() || date.year() < 100 || date.year() > 9999)
        return std::nullopt;
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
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
            if (stored[at] == 0) {
                compressed = !compressed;
                ++at;
            } else if (compressed) {
                text += QChar(char16_t(quint8(stored[at++])));
            } else if (at + 1 < stored.size()) {
                text += QChar(unit(at));
                at += 2;
            } else {
                break;
            }
        }
        return text;
    }
    for (qsizetype at = 0; at + 1 < stored.size(); at += 2)
        text += QChar(unit(at));
    return text;
}

} // namespace platform::ado
