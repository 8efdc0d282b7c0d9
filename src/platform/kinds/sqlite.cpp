// SQLite, through the SQLite3 ODBC driver: a database file.
#include "platform/kinds/kind.h"
#include "platform/kinds/word_set.h"

namespace platform::kinds
{

// The SQLite kind can be found three ways: a reported DBMS name equal to "SQLite" in any case, a
// driver file name containing "sqlite3odbc", or a configured driver containing "sqlite", so a
// driver named "SQLite3 ODBC Driver" matches. It has no OLE DB providers, so kindOfProvider never
// returns it. It stands first in allKinds(), so a driver whose name holds "sqlite" is taken for it
// before any later kind is tried.
const Kind& sqliteKind()
{
    // The designated initializers must follow the order in which Kind declares its members, or the
    // code does not compile; a member left out, such as the dialect's literal syntax here, gets
    // the default of its declaration. reservedByAnyKind upper-cases the word it tests before it
    // looks in this set, so each word added here must be written in upper case: "select" and
    // "Select" then both count as reserved, while an entry written "Select" would never be found.
    // wordSet reads each word as Latin-1.
    static const Kind kind{
        .id = KindId::sqlite,
        .name = QStringLiteral("SQLite"),
        .driverPackage = QStringLiteral("libsqliteodbc"),
        .recognition = {.dbmsNames = {QStringLiteral("SQLite")},
                        .driverFile = QStringLiteral("sqlite3odbc"),
                        .configured = {QStringLiteral("sqlite")}},
        // SQLite numbers a composite key's columns in table order: its table info has the
        // key order. A statement left open holds the database's read lock, so rows read in
        // pauses are read a block at a time from the table's rowids. Its driver's SQLCancel
        // interrupts the database's work.
        .traits = {.listsEveryObject = true,
                   .keyOrder = platform::ado::KeyOrder::TableInfo,
                   .limitOffset = true,
                   .pausesByRowid = true,
                   .cancelsFromAnotherThread = true},
        .onDemandKeywords = QStringLiteral("StepAPI=1;"),
        // The driver creates an empty database for a file that does not exist unless told not to.
        .opening = {"database", "NoCreat=1;"},
        .provider = {},
        // The words SQLite keeps only in some places (its fallback words) name columns well.
        .dialect = {.reservedWords = wordSet({"ADD",
                                              "ALL",
                                              "ALTER",
                                              "AND",
                                              "AS",
                                              "AUTOINCREMENT",
                                              "BETWEEN",
                                              "CASE",
                                              "CHECK",
                                              "COLLATE",
                                              "COMMIT",
                                              "CONSTRAINT",
                                              "CREATE",
                                              "CROSS",
                                              "CURRENT_DATE",
                                              "CURRENT_TIME",
                                              "CURRENT_TIMESTAMP",
                                              "DEFAULT",
                                              "DEFERRABLE",
                                              "DELETE",
                                              "DISTINCT",
                                              "DROP",
                                              "ELSE",
                                              "ESCAPE",
                                              "EXCEPT",
                                              "EXISTS",
                                              "FOREIGN",
                                              "FROM",
                                              "FULL",
                                              "GLOB",
                                              "GROUP",
                                              "HAVING",
                                              "IN",
                                              "INDEX",
                                              "INDEXED",
                                              "INNER",
                                              "INSERT",
                                              "INTERSECT",
                                              "INTO",
                                              "IS",
                                              "ISNULL",
                                              "JOIN",
                                              "LEFT",
                                              "LIMIT",
                                              "NATURAL",
                                              "NOT",
                                              "NOTHING",
                                              "NOTNULL",
                                              "NULL",
                                              "ON",
                                              "OR",
                                              "ORDER",
                                              "OUTER",
                                              "PRIMARY",
                                              "REFERENCES",
                                              "RETURNING",
                                              "RIGHT",
                                              "ROLLBACK",
                                              "SELECT",
                                              "SET",
                                              "TABLE",
                                              "THEN",
                                              "TO",
                                              "TRANSACTION",
                                              "UNION",
                                              "UNIQUE",
                                              "UPDATE",
                                              "USING",
                                              "VALUES",
                                              "WHEN",
                                              "WHERE"})},
    };
    // The kind is built on the first call, and C++ runs that initialization once even when threads
    // reach it together. It then lives until the program ends, so the pointer that allKinds()
    // keeps to it, and every reference handed out here, stays valid.
    return kind;
}

} // namespace platform::kinds
