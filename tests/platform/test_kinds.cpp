// The kinds' registry: the one place a database, a driver or a provider is told by its
// name, and what each kind then says of its SQL.
#include "platform/ado/ado.h"
#include "platform/kinds/registry.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace platform::kinds;

Q_DECLARE_METATYPE(platform::kinds::KindId)
Q_DECLARE_METATYPE(platform::kinds::LiteralSyntax)

class KindsTest : public QObject
{
    Q_OBJECT
private slots:
    // A connected driver's DBMS name first, then its file; a source known by neither is
    // the other ODBC sources'.
    void recognised_data()
    {
        QTest::addColumn<QString>("dbms");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<KindId>("kind");
        QTest::addColumn<LiteralSyntax>("literals");
        QTest::newRow("SQLite") << "SQLite"
                                << "sqlite3odbc.so" << KindId::sqlite << LiteralSyntax::standard;
        QTest::newRow("PostgreSQL") << "PostgreSQL"
                                    << "psqlodbcw.so" << KindId::postgresql << LiteralSyntax::postgresql;
        QTest::newRow("PostgreSQL, a version added") << "PostgreSQL 15"
                                                     << "" << KindId::postgresql << LiteralSyntax::postgresql;
        QTest::newRow("MariaDB") << "MariaDB"
                                 << "libmaodbc.so" << KindId::mariadb << LiteralSyntax::mysql;
        QTest::newRow("MySQL") << "MySQL"
                               << "libmyodbc8w.so" << KindId::mysql << LiteralSyntax::mysql;
        QTest::newRow("SQL Server") << "Microsoft SQL Server"
                                    << "libtdsodbc.so" << KindId::sqlServer << LiteralSyntax::sqlServer;
        QTest::newRow("Oracle") << "Oracle"
                                << "libsqora.so.19.1" << KindId::oracle << LiteralSyntax::oracle;
        QTest::newRow("Access file") << "MDBTOOLS"
                                     << "" << KindId::access << LiteralSyntax::access;
        QTest::newRow("Access") << "ACCESS"
                                << "" << KindId::access << LiteralSyntax::access;
        QTest::newRow("by the driver's file alone") << ""
                                                    << "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so"
                                                    << KindId::sqlite << LiteralSyntax::standard;
        QTest::newRow("name in another case") << "sqlite"
                                              << "" << KindId::sqlite << LiteralSyntax::standard;
        QTest::newRow("unknown") << "Firebird"
                                 << "libOdbcFb.so" << KindId::other << LiteralSyntax::standard;
        QTest::newRow("nothing reported") << ""
                                          << "" << KindId::other << LiteralSyntax::standard;
    }
    void recognised()
    {
        QFETCH(QString, dbms);
        QFETCH(QString, driver);
        QFETCH(KindId, kind);
        QFETCH(LiteralSyntax, literals);
        const Kind& found = recognisedKind(dbms, driver);
        QCOMPARE(found.id, kind);
        QCOMPARE(found.dialect.literals, literals);
    }

    // Before any driver is loaded: the kind a connection string's driver or provider names.
    void named_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("kind"); // empty: none
        QTest::newRow("SQLite driver") << "SQLite3"
                                       << ""
                                       << "SQLite";
        QTest::newRow("MDBTools driver") << "MDBTools"
                                         << ""
                                         << "Access";
        QTest::newRow("MDBTools driver by its file") << "/usr/lib/libmdbodbc.so"
                                                     << ""
                                                     << "Access";
        QTest::newRow("another driver") << "PostgreSQL Unicode"
                                        << ""
                                        << "";
        QTest::newRow("Jet") << ""
                             << "Microsoft.Jet.OLEDB.4.0"
                             << "Access";
        QTest::newRow("ACE") << ""
                             << "microsoft.ace.oledb.12.0"
                             << "Access";
        QTest::newRow("SQLOLEDB") << ""
                                  << "SQLOLEDB.1"
                                  << "SQL Server";
        QTest::newRow("MSDAORA") << ""
                                 << "MSDAORA"
                                 << "Oracle";
        QTest::newRow("the ODBC provider") << ""
                                           << "MSDASQL"
                                           << "";
    }
    void named()
    {
        QFETCH(QString, driver);
        QFETCH(QString, provider);
        QFETCH(QString, kind);
        const Kind* found = driver.isEmpty() ? kindOfProvider(provider) : kindOfConfiguredDriver(driver);
        QCOMPARE(found ? found->name : QString(), kind);
    }

    // One list of reserved words per kind: a name written for a connection quotes what its
    // kind reserves, and a query written for any kind quotes every kind's words.
    void reservedWords_data()
    {
        QTest::addColumn<KindId>("kind");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("reserved");
        QTest::newRow("SQLite glob") << KindId::sqlite << "glob" << true;
        QTest::newRow("SQLite key") << KindId::sqlite << "key" << false;
        QTest::newRow("PostgreSQL user") << KindId::postgresql << "User" << true;
        QTest::newRow("PostgreSQL date") << KindId::postgresql << "date" << false;
        QTest::newRow("MariaDB range") << KindId::mariadb << "range" << true;
        QTest::newRow("MySQL as MariaDB") << KindId::mysql << "RANGE" << true;
        QTest::newRow("Access text") << KindId::access << "Text" << true;
        QTest::newRow("other ODBC") << KindId::other << "select" << false;
    }
    void reservedWords()
    {
        QFETCH(KindId, kind);
        QFETCH(QString, word);
        QFETCH(bool, reserved);
        QCOMPARE(kindOf(kind).dialect.isReserved(word), reserved);
        if (reserved) {
            QVERIFY(reservedByAnyKind(word));
            QVERIFY(platform::ado::isReservedWord(word));
            // A table so named reads on any kind: SQLite refuses a bare glob, MariaDB a bare range.
            QCOMPARE(platform::ado::tableInSql(word, QStringLiteral("\"")),
                     QLatin1Char('"') + word + QLatin1Char('"'));
        }
    }

    // A query written for a connection quotes its kind's words and ODBC's; for a kind that
    // lists none (or none given), every kind's.
    void queryQuotesTheKindsWords_data()
    {
        QTest::addColumn<KindId>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::newRow("SQLite slow") << KindId::sqlite << "slow"
                                     << "slow";
        QTest::newRow("MariaDB slow") << KindId::mariadb << "slow"
                                      << "\"slow\"";
        QTest::newRow("SQLite glob") << KindId::sqlite << "glob"
                                     << "\"glob\"";
        QTest::newRow("PostgreSQL order, ODBC's") << KindId::postgresql << "order"
                                                  << "\"order\"";
        QTest::newRow("SQL Server, every kind's") << KindId::sqlServer << "slow"
                                                  << "\"slow\"";
        QTest::newRow("a name with $") << KindId::other << "a$b"
                                       << "\"a$b\"";
    }
    void queryQuotesTheKindsWords()
    {
        QFETCH(KindId, kind);
        QFETCH(QString, name);
        QFETCH(QString, written);
        QCOMPARE(
            platform::ado::tableInSql(name, QStringLiteral("\""), UnquotedCase::AsWritten, &kindOf(kind)),
            written);
    }

    // The packages script installs the ODBC driver of each kind whose driver the program
    // loads, and no other: an Access file is read by the helper, with no driver.
    void installedDriversAreLoaded()
    {
        QFile script(QStringLiteral(QUILLMERE_SOURCE_DIR "/scripts/install-deps.sh"));
        QVERIFY(script.open(QIODevice::ReadOnly | QIODevice::Text));
        const QRegularExpressionMatch list = QRegularExpression(QStringLiteral("PACKAGES=\"([^\"]*)\""))
                                                 .match(QString::fromUtf8(script.readAll()));
        QVERIFY(list.hasMatch());
        QSet<QString> installed;
        for (const QString& package :
             list.captured(1).split(QRegularExpression(QStringLiteral("[\\s\\\\]+")), Qt::SkipEmptyParts)) {
            // The driver manager is no driver.
            if (package.contains(QLatin1String("odbc")) && !package.startsWith(QLatin1String("unixodbc")))
                installed.insert(package);
        }
        QSet<QString> loaded;
        for (const Kind* kind : allKinds()) {
            if (!kind->driverPackage.isEmpty())
                loaded.insert(kind->driverPackage);
        }
        QCOMPARE(installed, loaded);
    }
};

QTEST_GUILESS_MAIN(KindsTest)
#include "test_kinds.moc"
