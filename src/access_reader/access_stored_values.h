#pragma once
// Values of an Access table as the file stores them, where the MDBTools library's text is
// wrong: a date before 1900 ("1900-01-00 00:00:00") and a character beyond the Basic
// Multilingual Plane in a Text column ("??"). The reader of a table's rows
// (access_table_reader.h) gives these instead.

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

} // namespace platform::ado
