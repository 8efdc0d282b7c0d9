/*
 * Maps an ADO type code to one of a few value kinds, then builds VB.NET source text that renders a
 * property as SQL literal text for the connected database's syntax. sqlLiteral and sqlSetTail wrap
 * text and binary values so that Nothing becomes NULL. sqlCriterionTail turns Nothing into IS NULL
 * instead. afterEquals splices a literal onto the string literal already opened for the column.
 * literalSyntaxOf and lacksEquality classify the database by the DBMS name its driver reports.
 */
#include "generators/common/sql_literal.h"

#include "generators/common/type_tables.h"
#include "platform/ado/ado.h"

namespace generators
{

namespace
{

using namespace platform::ado;

enum class ValueKind { text, integer, decimal, single, boolean, date, time, timestamp, binary };

// Date and time codes and Single are matched first, and binary before the .NET type table; after
// that only a .NET type of Integer or Decimal changes the kind, and every other code, including an
// unknown one, is text.
ValueKind valueKind(int adoType)
{
    switch (adoType) {
    case adDBDate:
        return ValueKind::date;
    case adDBTime:
        return ValueKind::time;
    case adDate:
    case adDBTimeStamp:
        return ValueKind::timestamp;
    case adBoolean:
        return ValueKind::boolean;
    case adSingle:
        return ValueKind::single;
    default:
        break;
    }
    if (isBinaryType(adoType))
        return ValueKind::binary;
    const QString net = TypeTables::lookup(standardTypeTables().net_types, adoType).trimmed();
    if (net == u"Integer")
        return ValueKind::integer;
    if (net == u"Decimal")
        return ValueKind::decimal;
    return ValueKind::text;
}

// Passing the invariant culture keeps the generated code's number and date text the same on every
// machine.
const QString kInvariant = QStringLiteral("System.Globalization.CultureInfo.InvariantCulture");

// For example, formatted("z_Orders.Total", "yyyy-MM-dd") gives
// z_Orders.Total.ToString("yyyy-MM-dd", System.Globalization.CultureInfo.InvariantCulture).
QString formatted(const QString& property, const char* format)
{
    return QStringLiteral("%1.ToString(\"%2\", %3)").arg(property, QLatin1String(format), kInvariant);
}

// The property's value as SQL text, without what Nothing needs.
QString valueLiteral(ValueKind kind, const QString& property, LiteralSyntax syntax)
{
    const bool access = syntax == LiteralSyntax::access;
    const QString dateQuote = access ? QStringLiteral("#") : QStringLiteral("'");
    const auto dated = [&](const char* format) {
        // On Access this produces "#" & ... & "#"; on every other syntax the same text uses single
        // quotes.
        return QStringLiteral("\"%1\" & %2 & \"%1\"").arg(dateQuote, formatted(property, format));
    };
    switch (kind) {
    case ValueKind::integer:
        if (access)
            return property;
        // Outside Access, the number is quoted as text, with any single quote doubled.
        return QStringLiteral("\"'\" & Replace(%1, \"'\", \"''\") & \"'\"").arg(property);
    case ValueKind::text:
        // MariaDB and MySQL read a backslash in a literal as an escape: it is doubled.
        if (syntax == LiteralSyntax::mysql)
            return QStringLiteral("\"'\" & Replace(Replace(%1, \"\\\", \"\\\\\"), \"'\", \"''\") & \"'\"")
                .arg(property);
        return QStringLiteral("\"'\" & Replace(%1, \"'\", \"''\") & \"'\"").arg(property);
    case ValueKind::single:
        // MariaDB compares a FLOAT column as the double its single value widens to: the
        // literal is that double, in full.
        if (syntax == LiteralSyntax::mysql)
            return QStringLiteral("\"'\" & CDbl(CSng(%1)).ToString(\"R\", %2) & \"'\"")
                .arg(property, kInvariant);
        // On every other syntax a Single is written like a Decimal.
        [[fallthrough]];
    case ValueKind::decimal:
        if (access)
            return QStringLiteral("%1.ToString(%2)").arg(property, kInvariant);
        return QStringLiteral("\"'\" & %1.ToString(%2) & \"'\"").arg(property, kInvariant);
    case ValueKind::boolean:
        // A quoted '1' is too long for a BIT(1) column of MariaDB; PostgreSQL compares no
        // number with a boolean.
        if (access)
            return QStringLiteral("IIf(%1, \"True\", \"False\")").arg(property);
        if (syntax == LiteralSyntax::postgresql)
            return QStringLiteral("IIf(%1, \"true\", \"false\")").arg(property);
        return QStringLiteral("IIf(%1, \"1\", \"0\")").arg(property);
    case ValueKind::date:
        return dated("yyyy-MM-dd");
    case ValueKind::time:
        // Access formats stop at whole seconds; elsewhere the F specifiers write up to seven
        // fraction digits and drop trailing zeros.
        return dated(access ? "HH:mm:ss" : "HH:mm:ss.FFFFFFF");
    case ValueKind::timestamp:
        return dated(access ? "yyyy-MM-dd HH:mm:ss" : "yyyy-MM-dd HH:mm:ss.FFFFFFF");
    case ValueKind::binary: {
        // IIf reads both of its values: an empty array stands in for Nothing.
        const QString hex =
            QStringLiteral(
                "Replace(BitConverter.ToString(IIf(%1 Is Nothing, New Byte() {}, %1)), \"-\", \"\")")
                .arg(property);
        switch (syntax) {
        case LiteralSyntax::postgresql:
            return QStringLiteral("\"decode('\" & %1 & \"', 'hex')\"").arg(hex);
        case LiteralSyntax::sqlServer:
        case LiteralSyntax::access:
            return QStringLiteral("\"0x\" & %1").arg(hex);
        case LiteralSyntax::standard:
        case LiteralSyntax::mysql:
            // The standard and MySQL syntaxes leave the switch and share the X'..' form below.
            break;
        }
        return QStringLiteral("\"X'\" & %1 & \"'\"").arg(hex);
    }
    }
    return {};
}

// `"<column>=` followed by `literal`: a literal that opens with a string joins it.
QString afterEquals(const QString& literal)
{
    // For example, the text literal "'" & Replace(p, ...) loses its leading quote, so "Name=
    // followed by it reads as the single string "Name='" & Replace(p, ...). A bare literal such as
    // p.ToString(...) instead gets " & to close the open string.
    if (literal.startsWith(QLatin1Char('"')))
        return literal.mid(1);
    return QStringLiteral("\" & ") + literal;
}

} // namespace

LiteralSyntax literalSyntaxOf(const QString& dbmsName)
{
    // Checks run in this order, all case-insensitive: a PostgreSQL prefix, an exact MariaDB or
    // MySQL, SQL Server anywhere in the name, and an exact ACCESS or MDBTOOLS.
    if (dbmsName.startsWith(QLatin1String("PostgreSQL"), Qt::CaseInsensitive))
        return LiteralSyntax::postgresql;
    if (dbmsName.compare(QLatin1String("MariaDB"), Qt::CaseInsensitive) == 0 ||
        dbmsName.compare(QLatin1String("MySQL"), Qt::CaseInsensitive) == 0)
        return LiteralSyntax::mysql;
    if (dbmsName.contains(QLatin1String("SQL Server"), Qt::CaseInsensitive))
        return LiteralSyntax::sqlServer;
    if (dbmsName.compare(QLatin1String("ACCESS"), Qt::CaseInsensitive) == 0 ||
        dbmsName.compare(QLatin1String("MDBTOOLS"), Qt::CaseInsensitive) == 0)
        return LiteralSyntax::access;
    return LiteralSyntax::standard;
}

bool isBinaryType(int adoType)
{
    return adoType == adBinary || adoType == adVarBinary || adoType == adLongVarBinary;
}

QString sqlLiteral(int adoType, const QString& property, LiteralSyntax syntax)
{
    const ValueKind kind = valueKind(adoType);
    const QString literal = valueLiteral(kind, property, syntax);
    if (kind == ValueKind::text || kind == ValueKind::binary)
        return QStringLiteral("IIf(%1 Is Nothing, \"NULL\", %2)").arg(property, literal);
    return literal;
}

QString sqlCriterionTail(int adoType, const QString& property, LiteralSyntax syntax)
{
    const ValueKind kind = valueKind(adoType);
    const QString literal = valueLiteral(kind, property, syntax);
    if (kind == ValueKind::text || kind == ValueKind::binary)
        return QStringLiteral("\" & IIf(%1 Is Nothing, \" IS NULL\", \"=%2)").arg(property, literal.mid(1));
    return QLatin1Char('=') + afterEquals(literal);
}

bool lacksEquality(int adoType, const QString& dbmsName)
{
    // Only a long binary column can lack equality; every other type returns false here.
    if (adoType != adLongVarBinary)
        return false;
    return dbmsName.contains(QLatin1String("SQL Server"), Qt::CaseInsensitive) ||
           dbmsName.startsWith(QLatin1String("Oracle"), Qt::CaseInsensitive) ||
           literalSyntaxOf(dbmsName) == LiteralSyntax::access;
}

QString criterionRefusal(const QString& table, const QString& column)
{
    return QStringLiteral("%1.%2 cannot be a criterion: the database has no equality for its type")
        .arg(table, column)
        .replace(QLatin1Char('"'), QLatin1String("\"\""));
}

QString sqlSetTail(int adoType, const QString& property, LiteralSyntax syntax)
{
    // For text and binary the literal opens with IIf rather than a quote, so afterEquals prefixes
    // it with " & .
    return afterEquals(sqlLiteral(adoType, property, syntax));
}

} // namespace generators
