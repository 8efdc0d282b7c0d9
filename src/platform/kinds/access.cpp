// Access files (.mdb, .accdb), read by the helper program (platform/ado/access_helper.h); a
// page's string names the MDBTools driver, which the program itself never loads.
#include "platform/kinds/kind.h"
#include "platform/kinds/word_set.h"

namespace platform::kinds
{

// Each call returns a reference to the same function-local static Kind. It is built on the first
// call, and C++ makes that first build safe when threads race for it. The Access kind is
// recognised by an SQL_DBMS_NAME of MDBTOOLS or ACCESS, a driver file name containing mdbodbc, a
// configured DRIVER= containing mdbtools or mdbodbc, or an OLE DB Provider starting with the Jet
// or ACE name.
const Kind& accessKind()
{
    // Fields left unnamed keep kind.h's defaults: no driverPackage, folding AsWritten and no
    // wholeReads. Since folding is AsWritten, a name's case never forces quotes; only a reserved
    // word or a character outside letters, digits and '_' does. Names are quoted in brackets. The
    // words are stored in upper case because Dialect::isReserved upper-cases the word before
    // looking it up, so a column named Date matches DATE. An OLE DB string with a Jet or ACE
    // provider becomes DRIVER={MDBTools};DBQ=%source%;, unless the providers file overrides the
    // jet family. With comparesLongBinary false, "=" is not used on an OLE Object column.
    static const Kind kind{
        .id = KindId::access,
        .name = QStringLiteral("Access"),
        .recognition = {.dbmsNames = {QStringLiteral("MDBTOOLS"), QStringLiteral("ACCESS")},
                        .driverFile = QStringLiteral("mdbodbc"),
                        .configured = {QStringLiteral("mdbtools"), QStringLiteral("mdbodbc")},
                        .providers = {QStringLiteral("Microsoft.Jet.OLEDB"),
                                      QStringLiteral("Microsoft.ACE.OLEDB")}},
        .traits = {},
        .onDemandKeywords = {},
        .opening = {"dbq", ""},
        .provider = {QStringLiteral("jet"), QStringLiteral("DRIVER={MDBTools};DBQ=%source%;")},
        .dialect = {.bracketQuotes = true,
                    .reservedWords = wordSet({"ADD",         "ALL",         "ALPHANUMERIC",
                                              "ALTER",       "AND",         "ANY",
                                              "AS",          "ASC",         "AUTOINCREMENT",
                                              "AVG",         "BETWEEN",     "BINARY",
                                              "BIT",         "BOOLEAN",     "BY",
                                              "BYTE",        "CHAR",        "CHARACTER",
                                              "COLUMN",      "CONSTRAINT",  "COUNT",
                                              "COUNTER",     "CREATE",      "CURRENCY",
                                              "DATABASE",    "DATE",        "DATETIME",
                                              "DELETE",      "DESC",        "DISALLOW",
                                              "DISTINCT",    "DISTINCTROW", "DOUBLE",
                                              "DROP",        "EXISTS",      "FLOAT",
                                              "FLOAT4",      "FLOAT8",      "FOREIGN",
                                              "FROM",        "GENERAL",     "GROUP",
                                              "GUID",        "HAVING",      "IGNORE",
                                              "IMP",         "IN",          "INDEX",
                                              "INNER",       "INSERT",      "INT",
                                              "INTEGER",     "INTEGER1",    "INTEGER2",
                                              "INTEGER4",    "INTO",        "IS",
                                              "JOIN",        "KEY",         "LEFT",
                                              "LEVEL",       "LIKE",        "LOGICAL",
                                              "LONG",        "LONGBINARY",  "LONGTEXT",
                                              "MAX",         "MEMO",        "MIN",
                                              "MOD",         "MONEY",       "NOT",
                                              "NULL",        "NUMBER",      "NUMERIC",
                                              "OLEOBJECT",   "ON",          "OPTION",
                                              "OR",          "ORDER",       "OUTER",
                                              "OWNERACCESS", "PARAMETERS",  "PERCENT",
                                              "PIVOT",       "PRIMARY",     "PROCEDURE",
                                              "REAL",        "REFERENCES",  "RIGHT",
                                              "SELECT",      "SET",         "SHORT",
                                              "SINGLE",      "SMALLINT",    "SOME",
                                              "STDEV",       "STDEVP",      "STRING",
                                              "SUM",         "TABLE",       "TABLEID",
                                              "TEXT",        "TIME",        "TIMESTAMP",
                                              "TOP",         "TRANSFORM",   "UNION",
                                              "UNIQUE",      "UPDATE",      "VALUE",
                                              "VALUES",      "VAR",         "VARBINARY",
                                              "VARCHAR",     "VARP",        "WHERE",
                                              "WITH",        "YESNO"}),
                    .literals = LiteralSyntax::access,
                    .comparesLongBinary = false},
    };
    // The reference stays valid after the return because the object has static storage duration.
    // Callers may keep it for the program's whole run.
    return kind;
}

} // namespace platform::kinds
