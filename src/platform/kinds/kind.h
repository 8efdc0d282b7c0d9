#pragma once
// A kind of database, and all the program knows of it in one object: how it is recognised,
// its driver's ways, the provider text a page's connection string is turned into, its SQL
// dialect and its whole-catalogue reads. Each kind is a file of this folder; the registry
// (registry.h) is the program's only test of a database, driver or provider by its name.

#include "platform/ado/ado.h"
#include "platform/ado/driver_traits.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace platform::ado
{
struct WholeReads;
}

namespace platform::kinds
{

using platform::ado::DriverTraits;
using platform::ado::FileOpening;
using platform::ado::UnquotedCase;

enum class KindId { other, sqlite, postgresql, mariadb, mysql, sqlServer, oracle, access };

// How the SQL the generated code builds writes a value of each type for the kind
// (generators/common/sql_literal.cpp writes each form).
enum class LiteralSyntax {
    standard,   // quoted text, numbers and ISO dates; X'..' for binary
    mysql,      // X'..' for binary, a backslash in text doubled, a FLOAT compared as the
                // double it widens to
    postgresql, // decode('..', 'hex') for binary, Yes/No as true or false
    sqlServer,  // 0x.. for binary, 'yyyyMMdd' dates, 'yyyy-MM-ddTHH:mm:ss.fff' timestamps
    oracle,     // HEXTORAW('..') for binary, numbers bare, DATE '..' and TIMESTAMP '..'
    access,     // numbers, dates (#..#) and Yes/No unquoted, 0x.. for binary
};

// How a name of the database is recognised. Names are compared without regard to case.
struct Recognition {
    QStringList dbmsNames{};  // SQL_DBMS_NAME, whole
    QString dbmsPrefix{};     // or its start, where versions add to it
    QString dbmsPart{};       // or a part of it
    QString driverFile{};     // a part of SQL_DRIVER_NAME
    QStringList configured{}; // a part of the driver's name in a connection string (DRIVER=)
    QStringList providers{};  // the start of an OLE DB string's Provider
};

// The ODBC string an OLE DB string of the kind's provider is turned into, before the
// providers file's override of the same family. Placeholders: %source%, %catalog%,
// %user%, %password%.
struct ProviderText {
    QString family{}; // the providers file's name for it
    QString odbcTemplate{};
};

struct Dialect {
    // Names are quoted in brackets rather than in the driver's identifier quote.
    bool bracketQuotes = false;
    // The case the database folds a bare name to, where a name of another case must be
    // quoted to be read as written.
    UnquotedCase folding = UnquotedCase::AsWritten;
    // The words the database refuses as a bare name, in upper case; the words it only keeps
    // for itself in some places name columns well and are not among them.
    QSet<QString> reservedWords{};
    LiteralSyntax literals = LiteralSyntax::standard;
    // Whether "=" compares a long binary (SQL Server's image, Oracle's BLOB and LONG RAW,
    // Access's OLE Object have no equality).
    bool comparesLongBinary = true;

    // Whether a bare name may hold `c`: ASCII letters, digits and '_' stand bare in every
    // kind's SQL.
    static bool standsBare(QChar c);
    bool isReserved(const QString& word) const { return reservedWords.contains(word.toUpper()); }
};

struct Kind {
    KindId id = KindId::other;
    QString name{}; // as messages and tests name the kind
    // The Debian package of the ODBC driver the program loads for the kind; none where it
    // loads none (an Access file is read by the helper, with MDBTools' library).
    QString driverPackage{};
    Recognition recognition{};
    DriverTraits traits{};
    // Left alone, the driver reads the whole result into memory when the statement runs;
    // with these settings it reads it as it is fetched.
    QString onDemandKeywords{};
    FileOpening opening{};
    ProviderText provider{};
    Dialect dialect{};
    // The statements that read the key and index rowsets for every table at once; none
    // where they are asked table by table.
    const platform::ado::WholeReads* wholeReads = nullptr;
};

// The kinds, one function each (their files).
const Kind& sqliteKind();
const Kind& postgresqlKind();
const Kind& mariadbKind();
const Kind& mysqlKind();
const Kind& sqlServerKind();
const Kind& oracleKind();
const Kind& accessKind();
const Kind& otherOdbcKind();

} // namespace platform::kinds
