#pragma once
// The fixture scripts of the stages that run generated code over a database: several
// scripts joined into one, and the changes the SQLite ODBC driver needs under the ODBC
// classes that code runs on.

#include <QString>
#include <QStringList>

namespace stagefixtures
{

// The fixture scripts, one after the other, as one script in `dir`, changed by `adapt`;
// an empty text when one cannot be read.
QString joined(const QString& dir, const QStringList& scripts, QString (*adapt)(QString) = nullptr);

// Through the SQLite ODBC driver, the ODBC classes refuse the type code of a BIGINT column
// (and with it every column of its rows), read an INTEGER beyond 32 bits cut to 32, get a
// binary value as the text of its literal, and a column name beyond ASCII with NULs after
// it (its length counted in bytes). The stages' SQLite databases hold their big integers as
// text, no binary value (the driver writes none there either), and '_' for each character
// beyond ASCII in a quoted name.
QString forSqliteDriver(QString script);

} // namespace stagefixtures
