// How the generated VB.NET writes each kind of value into its SQL, per database syntax,
// byte for byte; the run stage (generation_ui_run_*) runs the same expressions on SQLite,
// PostgreSQL and MariaDB under two cultures. Access and SQL Server are checked here only.
#include "generators/common/sql_literal.h"
#include "generators/common/value_reads.h"
#include "platform/ado/ado.h"

#include <QTest>

using namespace generators;
using namespace platform::ado;

// Registering the enum lets QTest::addColumn and QFETCH carry a LiteralSyntax in a data row; the
// data functions and fetches below need it to compile.
Q_DECLARE_METATYPE(generators::LiteralSyntax)

namespace
{

// The VB expression the generated code reads the value from; it is passed as the object to
// sqlLiteral, sqlSetTail and sqlCriterionTail, and every expected string embeds it.
const QString kObject = QStringLiteral("z_T.C");
// The Replace form of text, unchanged from what generated code has always written.
const QString kQuoted = QStringLiteral("\"'\" & Replace(z_T.C, \"'\", \"''\") & \"'\"");
// Hex of a byte array: Nothing becomes an empty array before BitConverter sees it, and the dashes
// BitConverter puts between bytes are dropped, so bytes 0A and FF give "0A-FF" and then "0AFF".
const QString kHex = QStringLiteral(
    "Replace(BitConverter.ToString(IIf(z_T.C Is Nothing, New Byte() {}, z_T.C)), \"-\", \"\")");

// Expected call that formats the value with a .NET format under the invariant culture, so the
// output is the same whatever the culture of the machine running the generated code; "yyyy-MM-dd"
// gives z_T.C.ToString("yyyy-MM-dd", System.Globalization.CultureInfo.InvariantCulture).
QString invariant(const char* format)
{
    return QStringLiteral("z_T.C.ToString(\"%1\", System.Globalization.CultureInfo.InvariantCulture)")
        .arg(QLatin1String(format));
}

} // namespace

class SqlLiteralTest : public QObject
{
    Q_OBJECT
private slots:
    // The literal a statement writes to set a column (an insert's value; an update's set term
    // is `"C=" & literal`), and the tail of a filter `"C=` + tail where the value is not
    // Nothing.
    void literals_data()
    {
        // The ADO type code as an int, as the functions under test take it.
        QTest::addColumn<int>("type");
        QTest::addColumn<LiteralSyntax>("syntax");
        // The full expression sqlLiteral must return.
        QTest::addColumn<QString>("literal");
        // The filter tail after its '='; rows whose literal takes NULL for Nothing leave it empty
        // because literals() never reads it for them.
        QTest::addColumn<QString>("match");
        // Wraps a literal so that Nothing writes the bare word NULL; the rows that use it are the
        // text, GUID and binary ones.
        const auto nullable = [](const QString& literal) {
            return QStringLiteral("IIf(z_T.C Is Nothing, \"NULL\", %1)").arg(literal);
        };
        // A number in the invariant culture inside single quotes, so the decimal separator is a
        // point, e.g. '1234.5', under any culture.
        const QString quotedDecimal = QStringLiteral(
            "\"'\" & z_T.C.ToString(System.Globalization.CultureInfo.InvariantCulture) & \"'\"");
        // Puts the same delimiter on both sides of the formatted value: quotedDate("#",
        // "yyyy-MM-dd") gives "#" & z_T.C.ToString("yyyy-MM-dd", …) & "#".
        const auto quotedDate = [](const char* quote, const char* format) {
            return QStringLiteral("\"%1\" & %2 & \"%1\"").arg(QLatin1String(quote), invariant(format));
        };
        // The match is the literal minus its first character: the tail's opening quote stands in
        // for the one that opened `"C=`, so `"C=` + `'" & Replace(…) & "'"` reads "C='" &
        // Replace(…) & "'".
        QTest::newRow("text") << int(adVarWChar) << LiteralSyntax::standard << nullable(kQuoted)
                              << kQuoted.mid(1);
        // In the VB source the first Replace turns one backslash into two, before quotes are
        // doubled, since a MariaDB string literal also takes backslash as an escape.
        const QString escaped =
            QStringLiteral("\"'\" & Replace(Replace(z_T.C, \"\\\", \"\\\\\"), \"'\", \"''\") & \"'\"");
        QTest::newRow("text, MariaDB")
            << int(adLongVarChar) << LiteralSyntax::mysql << nullable(escaped) << escaped.mid(1);
        // An integer on MariaDB, as on the standard syntax, takes the same quoted Replace form as
        // text, but with no NULL wrapper.
        QTest::newRow("integer, MariaDB")
            << int(adInteger) << LiteralSyntax::mysql << kQuoted << kQuoted.mid(1);
        QTest::newRow("text, Access")
            << int(adWChar) << LiteralSyntax::access << nullable(kQuoted) << kQuoted.mid(1);
        QTest::newRow("GUID") << int(adGUID) << LiteralSyntax::postgresql << nullable(kQuoted)
                              << kQuoted.mid(1);
        QTest::newRow("integer") << int(adInteger) << LiteralSyntax::standard << kQuoted << kQuoted.mid(1);
        // Access writes the integer bare, so the literal is just the object and the tail closes
        // the `"C=` string before joining the value.
        QTest::newRow("integer, Access")
            << int(adInteger) << LiteralSyntax::access << kObject << QStringLiteral("\" & z_T.C");
        QTest::newRow("numeric") << int(adNumeric) << LiteralSyntax::standard << quotedDecimal
                                 << quotedDecimal.mid(1);
        // The value goes through CSng, then CDbl, and is written with the "R" format in the
        // invariant culture, inside quotes.
        const QString widened = QStringLiteral("\"'\" & CDbl(CSng(z_T.C)).ToString(\"R\", "
                                               "System.Globalization.CultureInfo.InvariantCulture) & \"'\"");
        QTest::newRow("single, MariaDB")
            << int(adSingle) << LiteralSyntax::mysql << widened << widened.mid(1);
        QTest::newRow("single, PostgreSQL")
            << int(adSingle) << LiteralSyntax::postgresql << quotedDecimal << quotedDecimal.mid(1);
        QTest::newRow("double, SQL Server")
            << int(adDouble) << LiteralSyntax::sqlServer << quotedDecimal << quotedDecimal.mid(1);
        QTest::newRow("big integer, PostgreSQL")
            << int(adBigInt) << LiteralSyntax::postgresql << quotedDecimal << quotedDecimal.mid(1);
        // Access currency is written unquoted, though still in the invariant culture.
        QTest::newRow("currency, Access")
            << int(adCurrency) << LiteralSyntax::access
            << QStringLiteral("z_T.C.ToString(System.Globalization.CultureInfo.InvariantCulture)")
            << QStringLiteral("\" & z_T.C.ToString(System.Globalization.CultureInfo.InvariantCulture)");
        // No Yes/No form is quoted, so each tail starts by closing the string with `" &`; the
        // words differ per syntax: 1/0, true/false, True/False.
        QTest::newRow("Yes/No") << int(adBoolean) << LiteralSyntax::standard
                                << QStringLiteral("IIf(z_T.C, \"1\", \"0\")")
                                << QStringLiteral("\" & IIf(z_T.C, \"1\", \"0\")");
        QTest::newRow("Yes/No, MariaDB")
            << int(adBoolean) << LiteralSyntax::mysql << QStringLiteral("IIf(z_T.C, \"1\", \"0\")")
            << QStringLiteral("\" & IIf(z_T.C, \"1\", \"0\")");
        QTest::newRow("Yes/No, PostgreSQL") << int(adBoolean) << LiteralSyntax::postgresql
                                            << QStringLiteral("IIf(z_T.C, \"true\", \"false\")")
                                            << QStringLiteral("\" & IIf(z_T.C, \"true\", \"false\")");
        QTest::newRow("Yes/No, Access")
            << int(adBoolean) << LiteralSyntax::access << QStringLiteral("IIf(z_T.C, \"True\", \"False\")")
            << QStringLiteral("\" & IIf(z_T.C, \"True\", \"False\")");
        QTest::newRow("date") << int(adDBDate) << LiteralSyntax::standard << quotedDate("'", "yyyy-MM-dd")
                              << quotedDate("'", "yyyy-MM-dd").mid(1);
        // A fraction of a second is written where the value has one, trailing zeros
        // dropped; a whole second gives exactly 'HH:mm:ss'.
        QTest::newRow("time") << int(adDBTime) << LiteralSyntax::postgresql
                              << quotedDate("'", "HH:mm:ss.FFFFFFF")
                              << quotedDate("'", "HH:mm:ss.FFFFFFF").mid(1);
        // The same fraction rule as for time, after the date part.
        QTest::newRow("timestamp") << int(adDBTimeStamp) << LiteralSyntax::sqlServer
                                   << quotedDate("'", "yyyy-MM-dd HH:mm:ss.FFFFFFF")
                                   << quotedDate("'", "yyyy-MM-dd HH:mm:ss.FFFFFFF").mid(1);
        // Access delimits each date and time kind with # and writes no fraction of a second.
        QTest::newRow("date and time, Access")
            << int(adDate) << LiteralSyntax::access << quotedDate("#", "yyyy-MM-dd HH:mm:ss")
            << quotedDate("#", "yyyy-MM-dd HH:mm:ss").mid(1);
        QTest::newRow("date, Access")
            << int(adDBDate) << LiteralSyntax::access << quotedDate("#", "yyyy-MM-dd")
            << quotedDate("#", "yyyy-MM-dd").mid(1);
        QTest::newRow("time, Access") << int(adDBTime) << LiteralSyntax::access << quotedDate("#", "HH:mm:ss")
                                      << quotedDate("#", "HH:mm:ss").mid(1);
        // Each binary row is nullable, so literals() checks its criterion through the NULL branch
        // and the empty match is never compared.
        QTest::newRow("blob, SQLite and MariaDB")
            << int(adLongVarBinary) << LiteralSyntax::standard
            << nullable(QStringLiteral("\"X'\" & %1 & \"'\"").arg(kHex)) << QString();
        // PostgreSQL gets the hex inside a quoted string decoded back to bytes with decode(…,
        // 'hex').
        QTest::newRow("bytea, PostgreSQL")
            << int(adVarBinary) << LiteralSyntax::postgresql
            << nullable(QStringLiteral("\"decode('\" & %1 & \"', 'hex')\"").arg(kHex)) << QString();
        // SQL Server and Access take a 0x prefix followed by the bare hex, with no quotes.
        QTest::newRow("varbinary, SQL Server")
            << int(adBinary) << LiteralSyntax::sqlServer << nullable(QStringLiteral("\"0x\" & %1").arg(kHex))
            << QString();
        QTest::newRow("OLE Object, Access") << int(adLongVarBinary) << LiteralSyntax::access
                                            << nullable(QStringLiteral("\"0x\" & %1").arg(kHex)) << QString();
    }
    void literals()
    {
        QFETCH(int, type);
        QFETCH(LiteralSyntax, syntax);
        QFETCH(QString, literal);
        QFETCH(QString, match);
        // The insert value must be exactly the row's literal.
        QCOMPARE(sqlLiteral(type, kObject, syntax), literal);
        // A set term joins its literal to `"C=`, as a filter joins its tail.
        const QString set = sqlSetTail(type, kObject, syntax);
        // A literal that opens with a quote continues the `"C=` string; any other one, such as
        // Access's bare z_T.C or an IIf, is joined after closing it, giving "C=" & z_T.C.
        QCOMPARE(QStringLiteral("\"C=") + set, literal.startsWith(u'"')
                                                   ? QStringLiteral("\"C=") + literal.mid(1)
                                                   : QStringLiteral("\"C=\" & ") + literal);
        // A filter writes the value as a set term does; where the literal takes NULL for
        // Nothing (text, binary), a criterion holding Nothing finds the rows holding NULL.
        const QString criterion = sqlCriterionTail(type, kObject, syntax);
        // The head nullable() writes; a literal that starts with it is text, GUID or binary.
        const QString nullableHead = QStringLiteral("IIf(z_T.C Is Nothing, \"NULL\", ");
        if (literal.startsWith(nullableHead)) {
            // Strips the head and the closing parenthesis to get the inner value; for text this
            // leaves kQuoted.
            const QString value = literal.sliced(nullableHead.size()).chopped(1);
            // For text the expected tail is `" & IIf(z_T.C Is Nothing, " IS NULL", "='" &
            // Replace(…) & "'")`, so after `"C` the filter reads either C IS NULL or C='…'.
            QCOMPARE(criterion,
                     QStringLiteral("\" & IIf(z_T.C Is Nothing, \" IS NULL\", \"=%1)").arg(value.mid(1)));
        } else {
            // A value with no NULL form compares with '=' followed by the same tail the set term
            // uses.
            QCOMPARE(criterion, QLatin1Char('=') + match);
        }
    }

    // The types no filter can compare: a long binary where the database has no equality for
    // it; each other binary compares with its literal.
    void equality_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("dbms");
        // True where the filter for that type on that database must be refused.
        QTest::addColumn<bool>("lacks");
        // Only the long binary is refused, and only on SQL Server, Oracle and both Access names;
        // PostgreSQL, MariaDB and SQLite compare it.
        QTest::newRow("SQL Server image") << int(adLongVarBinary) << "Microsoft SQL Server" << true;
        QTest::newRow("SQL Server varbinary") << int(adVarBinary) << "Microsoft SQL Server" << false;
        QTest::newRow("SQL Server text") << int(adLongVarChar) << "Microsoft SQL Server" << false;
        QTest::newRow("Oracle BLOB") << int(adLongVarBinary) << "Oracle" << true;
        QTest::newRow("Oracle RAW") << int(adVarBinary) << "Oracle" << false;
        QTest::newRow("Access OLE Object") << int(adLongVarBinary) << "ACCESS" << true;
        QTest::newRow("Access file OLE Object") << int(adLongVarBinary) << "MDBTOOLS" << true;
        QTest::newRow("Access Binary") << int(adBinary) << "ACCESS" << false;
        QTest::newRow("PostgreSQL bytea") << int(adLongVarBinary) << "PostgreSQL" << false;
        QTest::newRow("MariaDB blob") << int(adLongVarBinary) << "MariaDB" << false;
        QTest::newRow("SQLite blob") << int(adLongVarBinary) << "SQLite" << false;
    }
    void equality()
    {
        QFETCH(int, type);
        QFETCH(QString, dbms);
        QFETCH(bool, lacks);
        // The database is given by the name the provider reports, the same strings literalSyntaxOf
        // takes.
        QCOMPARE(lacksEquality(type, dbms), lacks);
    }

    // The error names the table and the column, inside a VB string.
    void refusal()
    {
        // The table and column are joined by a point, and each quote in a name is doubled so the
        // message fits in a VB string: Pic "1" becomes Pic ""1"".
        QCOMPARE(
            criterionRefusal(QStringLiteral("Staff"), QStringLiteral("Pic \"1\"")),
            QStringLiteral("Staff.Pic \"\"1\"\" cannot be a criterion: the database has no equality for its "
                           "type"));
    }

    void syntaxes_data()
    {
        QTest::addColumn<QString>("dbms");
        QTest::addColumn<LiteralSyntax>("syntax");
        QTest::newRow("SQLite") << "SQLite" << LiteralSyntax::standard;
        // MariaDB and MySQL share one syntax, and so do the two Access names in the rows below.
        QTest::newRow("MariaDB") << "MariaDB" << LiteralSyntax::mysql;
        QTest::newRow("MySQL") << "MySQL" << LiteralSyntax::mysql;
        QTest::newRow("PostgreSQL") << "PostgreSQL" << LiteralSyntax::postgresql;
        QTest::newRow("SQL Server") << "Microsoft SQL Server" << LiteralSyntax::sqlServer;
        QTest::newRow("Access file") << "MDBTOOLS" << LiteralSyntax::access;
        QTest::newRow("Access") << "ACCESS" << LiteralSyntax::access;
        // An empty or unrecognised name falls back to the standard syntax.
        QTest::newRow("unknown") << "" << LiteralSyntax::standard;
    }
    void syntaxes()
    {
        QFETCH(QString, dbms);
        QFETCH(LiteralSyntax, syntax);
        QCOMPARE(literalSyntaxOf(dbms), syntax);
    }

    // What a data reader gives, as the property takes it.
    void reads_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("read");
        QTest::newRow("text") << int(adVarChar) << "rdr(\"A_C\")";
        QTest::newRow("binary") << int(adLongVarBinary) << "rdr(\"A_C\")";
        QTest::newRow("timestamp") << int(adDBTimeStamp) << "rdr(\"A_C\")";
        QTest::newRow("GUID") << int(adGUID) << "rdr(\"A_C\").ToString()";
        // A time is read through its Ticks into a new Date, and a GUID through ToString; the other
        // kinds are taken as the reader gives them.
        QTest::newRow("time") << int(adDBTime) << "New Date(rdr(\"A_C\").Ticks)";
    }
    void reads()
    {
        QFETCH(int, type);
        QFETCH(QString, read);
        // One column named C with the prefix A_, so each read is expected to name the reader
        // column A_C.
        const RowSet rows = readRows({{QStringLiteral("C"), type}}, QStringLiteral("A_"));
        QCOMPARE(rows.size(), 1);
        QString written;
        // Each row is a list of key and value pairs; only the "read" entry is checked, and if it
        // is absent written stays empty and the compare fails.
        for (const auto& [key, value] : rows.first()) {
            if (key == u"read")
                written = value;
        }
        QCOMPARE(written, read);
    }
};

// Generates a main that runs every private slot, each test after its _data function's rows.
QTEST_MAIN(SqlLiteralTest)
#include "test_sql_literal.moc"
