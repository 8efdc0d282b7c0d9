#pragma once
// Values of an Access table as the file stores them, where the MDBTools library's text is
// wrong or missing: a date before 1900 ("1900-01-00 00:00:00"), a character beyond the Basic
// Multilingual Plane in a Text column ("??"), a Date/Time Extended value and the stored
// result of a calculated column (which the library takes for a value of the column's own
// type). The reader of a table's rows (access_table_reader.h) gives these instead.

#include "platform/ado/access_catalogue.h"

#include <optional>

namespace platform::ado
{

// A stored date (days since 1899-12-30, the fraction the time of day, counted forward from
// the day's start also before that day, as Jet counts it) as "yyyy-MM-dd hh:mm:ss", the form
// the driver gives; nothing outside Jet's years 100 to 9999.
std::optional<QString> jetDateText(double stored);

// A Text value as Jet 4 and later store it: UTF-16, or "compressed" (led by FF FE, one byte a
// character, a zero byte switching to and from two-byte characters).
QString jetText(QByteArrayView stored);

// A Date/Time Extended value (Access 2019 and later) as the file stores it, ASCII
// "<days since 0001-01-01>:<ticks of 100 ns into the day>:<digits>", as
// "yyyy-MM-dd HH:mm:ss.fffffff"; nothing for a value of another form or out of range.
std::optional<QString> extendedDateText(QByteArrayView stored);

// The result a calculated column (ACE 2010 and later) stores in the row: after a header of
// 16 bytes, its length in 4 bytes, then the value as a column of the result's type stores it.
// Nothing for a null result or a value of another form.
std::optional<QByteArrayView> calculatedResult(QByteArrayView stored);

// A calculated Decimal result (16 bytes: a byte of precision, a byte unused, the scale, the
// sign, then the 96-bit magnitude as its high 32 bits and low 64 bits, little-endian) as the
// library writes a Decimal column: every digit of its scale.
std::optional<QString> calculatedDecimalText(QByteArrayView stored);

// What a value of a type the reader cannot read shows, in the grid and the export alike.
QString unreadableValue(int type);

// A Currency value (a count of ten-thousandths) as the library writes one: "-1.0000".
QString currencyText(qint64 tenThousandths);

} // namespace platform::ado
