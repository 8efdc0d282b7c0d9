#include "generators/common/sql_literal.h"

#include "generators/common/type_tables.h"
#include "platform/ado/ado.h"
#include "platform/kinds/registry.h"

namespace generators
{

namespace
{

using namespace platform::ado;

enum class ValueKind { text, integer, decimal, single, boolean, date, time, timestamp, binary };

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

const QString kInvariant = QStringLiteral("System.Globalization.CultureInfo.InvariantCulture");

QString formatted(const QString& property, const char* format)
{
    return QStringLiteral("%1.ToString(\"%2\", %3)").arg(property, QLatin1String(format), kInvariant);
}

// Where a date, time or timestamp literal differs from the quoted ISO form each database
// reads alike: its opening and closing text and its format.
struct DatedForm {
    const char* open;
    const char* format;
    const char* close;
};

DatedForm datedForm(ValueKind kind, LiteralSyntax syntax)
{
    switch (syntax) {
    case LiteralSyntax::access:
        // Access SQL reads a date between # signs, and no fraction of a second.
        if (kind == ValueKind::date)
            return {"#", "yyyy-MM-dd", "#"};
        return {"#", kind == ValueKind::time ? "HH:mm:ss" : "yyyy-MM-dd HH:mm:ss", "#"};
    case LiteralSyntax::sqlServer:
        // SQL Server reads 'yyyy-MM-dd' and 'yyyy-MM-dd HH:mm:ss' day first into a datetime
        // under some login languages (British, German, French...); the unseparated date and
        // the ISO form with its T are read alike under every language. A datetime takes
        // three digits of a second's fraction at most.
        if (kind == ValueKind::date)
            return {"'", "yyyyMMdd", "'"};
        if (kind == ValueKind::timestamp)
            return {"'", "yyyy-MM-ddTHH:mm:ss.FFF", "'"};
        break;
    case LiteralSyntax::oracle:
        // Oracle reads a quoted date by the session's NLS_DATE_FORMAT; the typed literals
        // have one form everywhere. TO_DATE would take no fraction of a second, and Oracle
        // has no time type to compare with a time literal.
        if (kind == ValueKind::date)
            return {"DATE '", "yyyy-MM-dd", "'"};
        if (kind == ValueKind::timestamp)
            return {"TIMESTAMP '", "yyyy-MM-dd HH:mm:ss.FFFFFFF", "'"};
        break;
    case LiteralSyntax::standard:
    case LiteralSyntax::mysql:
    case LiteralSyntax::postgresql:
        break;
    }
    if (kind == ValueKind::date)
        return {"'", "yyyy-MM-dd", "'"};
    return {"'", kind == ValueKind::time ? "HH:mm:ss.FFFFFFF" : "yyyy-MM-dd HH:mm:ss.FFFFFFF", "'"};
}

// Whether the database reads a number written bare, as the invariant culture writes it:
// Access SQL takes no quoted number, and Oracle reads a quoted one by the session's
// NLS_NUMERIC_CHARACTERS.
bool numbersBare(LiteralSyntax syntax)
{
    return syntax == LiteralSyntax::access || syntax == LiteralSyntax::oracle;
}

// The property's value as SQL text, without what Nothing needs.
QString valueLiteral(ValueKind kind, const QString& property, LiteralSyntax syntax)
{
    const bool access = syntax == LiteralSyntax::access;
    switch (kind) {
    case ValueKind::integer:
        if (numbersBare(syntax))
            return property;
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
        [[fallthrough]];
    case ValueKind::decimal:
        if (numbersBare(syntax))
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
    case ValueKind::time:
    case ValueKind::timestamp: {
        const DatedForm form = datedForm(kind, syntax);
        return QStringLiteral("\"%1\" & %2 & \"%3\"")
            .arg(QLatin1String(form.open), formatted(property, form.format), QLatin1String(form.close));
    }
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
        case LiteralSyntax::oracle:
            // Oracle reads no X'..': a RAW is made of its hexadecimal text.
            return QStringLiteral("\"HEXTORAW('\" & %1 & \"')\"").arg(hex);
        case LiteralSyntax::standard:
        case LiteralSyntax::mysql:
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
    if (literal.startsWith(QLatin1Char('"')))
        return literal.mid(1);
    return QStringLiteral("\" & ") + literal;
}

} // namespace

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

bool lacksEquality(int adoType, platform::kinds::KindId kind)
{
    return adoType == adLongVarBinary && !platform::kinds::kindOf(kind).dialect.comparesLongBinary;
}

QString criterionRefusal(const QString& table, const QString& column)
{
    return QStringLiteral("%1.%2 cannot be a criterion: the database has no equality for its type")
        .arg(table, column)
        .replace(QLatin1Char('"'), QLatin1String("\"\""));
}

QString sqlSetTail(int adoType, const QString& property, LiteralSyntax syntax)
{
    return afterEquals(sqlLiteral(adoType, property, syntax));
}

} // namespace generators
