// Join readers and managers through the real ODBC layer on SQLite: the same text as the
// scripted cases for the same schema, and the closing lines whatever the options.

#include "generators/common/ado_catalogue.h"
#include "generators/vbnet/generation_run.h"
#include "support/fixture_catalogue.h"
#include "support/fixture_db.h"
#include "support/recording_host.h"
#include "test_dataclasses_support.h"

#include <QTest>

using namespace generators;
using namespace dataclassestest;

namespace
{

} // namespace

class JoinsOdbcTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString connectionString_;

private slots:
    void initTestCase()
    {
        connectionString_ = testsupport::sqliteFixture("dataclasses/joins_sqlite.sql", dir_.path());
        QVERIFY(!connectionString_.isEmpty());
    }

    // The goldens are those of the scripted catalogue for the same tables and keys.
    void sameTextAsScripted_data()
    {
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QString>("modules");
        QTest::addColumn<QString>("golden");
        QTest::newRow("example reader") << QStringList{"T"} << "0"
                                        << "example";
        QTest::newRow("parents P2, P1, P2, P3") << QStringList{"C"} << "012"
                                                << "parents";
    }
    void sameTextAsScripted()
    {
        QFETCH(QStringList, tables);
        QFETCH(QString, modules);
        QFETCH(QString, golden);
        QTemporaryDir out;
        testsupport::FixtureCatalogue odbc(connectionString_);
        QVERIFY2(odbc.opened.ok, qPrintable(odbc.opened.message));
        ContGenRun run;
        run.in = shopInputs(out.path(), tables);
        for (int i = 0; i < 3; ++i)
            run.in.gn[std::size_t(i)] = modules.contains(QString::number(i));
        run.in.gcfk = true;
        run.catalogue = &odbc.catalogue;
        run.run();

        // C has two keys to P2, each joined on its own: nothing is a problem.
        QVERIFY2(run.problems.isEmpty(), qPrintable(run.problems.join('\n')));
        QUILLMERE_COMPARE_GOLDEN("dataclasses/" + golden + "_access.vb", run.appended(run.in.gnn[0]));
        if (run.in.gn[1])
            QUILLMERE_COMPARE_GOLDEN("dataclasses/" + golden + "_manager.vb", run.appended(run.in.gnn[1]));
        if (run.in.gn[2])
            QUILLMERE_COMPARE_GOLDEN("dataclasses/" + golden + "_classes.vb", run.classes());
    }

    // Without the join option, or with a module unticked: exactly the closing lines, or
    // nothing; the bar moves only for the data classes.
    void closingLinesOnly_data()
    {
        QTest::addColumn<QString>("modules");
        QTest::addColumn<bool>("gcfk");
        QTest::addColumn<QByteArray>("access"); // appended
        QTest::addColumn<QByteArray>("manager");
        QTest::addColumn<double>("progress");
        const QByteArray accessEnd = "\r\nEnd Class\r\nEnd NameSpace\r\n";
        const QByteArray managerEnd = "End NameSpace\r\n";
        QTest::newRow("no joins") << "012" << false << accessEnd << managerEnd << 2.0;
        QTest::newRow("no joins, no classes") << "01" << false << accessEnd << managerEnd << 0.0;
        QTest::newRow("data access unticked") << "12" << true << QByteArray() << QByteArray("x") << 6.0;
        QTest::newRow("data manager unticked") << "02" << true << QByteArray("x") << QByteArray() << 6.0;
    }
    void closingLinesOnly()
    {
        QFETCH(QString, modules);
        QFETCH(bool, gcfk);
        QFETCH(QByteArray, access);
        QFETCH(QByteArray, manager);
        QFETCH(double, progress);
        QTemporaryDir out;
        testsupport::FixtureCatalogue odbc(connectionString_);
        ContGenRun run;
        run.in = shopInputs(out.path(), {"C", "T"});
        run.in.gcfk = gcfk;
        for (int i = 0; i < 3; ++i)
            run.in.gn[std::size_t(i)] = modules.contains(QString::number(i));
        for (const QString& name : {run.in.gnn[0], run.in.gnn[1]}) {
            QFile file(run.in.pn + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kRunWrote);
        }
        run.catalogue = &odbc.catalogue;
        run.run(/*seedModules=*/false);

        // "x": the joins are there; empty: the file is as the run left it.
        const auto check = [&](const QString& name, const QByteArray& expected) {
            if (expected.isEmpty())
                QCOMPARE(run.bytes(name), kRunWrote);
            else if (expected == "x")
                QVERIFY(run.appended(name).contains("'Foreign Keys - Join Classes"));
            else
                QCOMPARE(run.appended(name), expected);
        };
        check(run.in.gnn[0], access);
        check(run.in.gnn[1], manager);
        QCOMPARE(run.host.progress, progress);
    }

    // Relations whose members would clash: each later one takes a name of its own, fixed by
    // its key's columns whatever order the driver lists the keys in, and each such name is
    // told under "End of Generation".
    void relationProblems_data()
    {
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QString>("modules");
        QTest::addColumn<bool>("gcfk");
        QTest::addColumn<QStringList>("expected");
        const QString renamed = "%1: the %2 %3 by %4 is the member %5 of its data class";
        QTest::newRow("each other, both chosen")
            << QStringList{"store", "staff"} << "012" << true
            << QStringList{
                   renamed.arg("store", "child", "staff", "store_id", "staff_store_id"),
                   renamed.arg("staff", "child", "store", "manager_staff_id", "store_manager_staff_id")};
        // The other table has no class in the module, so no member of it is declared.
        QTest::newRow("each other, one chosen") << QStringList{"staff"} << "2" << false << QStringList{};
        QTest::newRow("each other, no data classes")
            << QStringList{"store", "staff"} << "01" << true << QStringList{};
        QTest::newRow("two keys, data classes")
            << QStringList{"film", "language"} << "2" << false
            << QStringList{renamed.arg("film", "parent", "language", "original_language_id",
                                       "language_original_language_id"),
                           renamed.arg("language", "child", "film", "original_language_id",
                                       "film_original_language_id")};
        QTest::newRow("two keys, data classes, parent not chosen")
            << QStringList{"film"} << "2" << false << QStringList{};
        QTest::newRow("two keys, join readers")
            << QStringList{"film", "language"} << "0" << true << QStringList{};
        QTest::newRow("two keys, no joins nor classes")
            << QStringList{"film"} << "01" << false << QStringList{};
        QTest::newRow("two keys, parent chosen only")
            << QStringList{"language"} << "012" << true << QStringList{};
        QTest::newRow("composite key is one key")
            << QStringList{"rental", "copy"} << "012" << true << QStringList{};
    }
    void relationProblems()
    {
        QFETCH(QStringList, tables);
        QFETCH(QString, modules);
        QFETCH(bool, gcfk);
        QFETCH(QStringList, expected);
        QTemporaryDir fixture;
        const QString cnx =
            testsupport::sqliteFixture("dataclasses/relation_cases_sqlite.sql", fixture.path());
        QVERIFY(!cnx.isEmpty());
        QTemporaryDir out;
        testsupport::FixtureCatalogue odbc(cnx);
        QVERIFY2(odbc.opened.ok, qPrintable(odbc.opened.message));
        ContGenRun run;
        run.in = shopInputs(out.path(), tables);
        for (int i = 0; i < 3; ++i)
            run.in.gn[std::size_t(i)] = modules.contains(QString::number(i));
        run.in.gcfk = gcfk;
        run.catalogue = &odbc.catalogue;
        run.run();

        QCOMPARE(run.problems, expected);
        QCOMPARE(run.host.messages, QStringList{generators::endOfGenerationText(expected)});
        // Each relation is a member of its own, filled from its own key.
        if (modules.contains('2') && tables.contains("store") && tables.contains("staff")) {
            QCOMPARE(run.classes().count("Public ReadOnly Property staff()"), 1);
            QCOMPARE(run.classes().count("Public ReadOnly Property staff_store_id()"), 1);
        }
        if (modules.contains('2') && tables.contains("film") && tables.contains("language")) {
            QVERIFY(run.classes().contains("z_language.language_id = z_language_id"));
            QVERIFY(run.classes().contains(
                "z_language_original_language_id.language_id = z_original_language_id"));
            QVERIFY(!run.classes().contains("z_language.language_id = z_original_language_id"));
        }
    }

    // A chosen table whose columns cannot be read (a view over a dropped table, a table off
    // the search path) is in no relation member, join class, reader or manager, in either
    // direction, and the end message says so.
    void unreadableTableInNoRelation_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::newRow("SQLite: a view over a dropped table") << "sqlite";
        QTest::newRow("PostgreSQL: a table off the search path") << "pg";
    }
    void unreadableTableInNoRelation()
    {
        QFETCH(QString, backend);
        QTemporaryDir fixture;
        QString cnx;
        if (backend == "sqlite") {
            cnx = testsupport::sqliteFixture("shapes_sqlite.sql", fixture.path());
        } else {
            if (!testsupport::pgAvailable())
                QSKIP("no PostgreSQL test server (run through scripts/run-tests.sh)");
            cnx = testsupport::pgFixture("shapes_pg.sql");
        }
        QVERIFY(!cnx.isEmpty());
        QTemporaryDir out;
        testsupport::FixtureCatalogue odbc(cnx);
        QVERIFY2(odbc.opened.ok, qPrintable(odbc.opened.message));
        RunInputs in = shopInputs(out.path(), {"Orders", "audit_log", "audit_note"});
        in.gcfk = true;
        testsupport::RecordingHost host;
        RunContext ctx(in, odbc.catalogue, host);
        vbnet::runGeneration(ctx);

        QVERIFY2(
            ctx.problems.contains("audit_log: its columns could not be read, so no relation or join leads "
                                  "to or from it"),
            qPrintable(ctx.problems.join('\n')));
        for (const QString& name : in.gnn) {
            const QByteArray file = testsupport::readFileBytes(out.filePath(name));
            QVERIFY(!file.isEmpty());
            QVERIFY2(!file.contains("z_audit_log As") && !file.contains("audit_note_audit_log") &&
                         !file.contains("Orders_audit_log") && !file.contains("audit_log_Orders"),
                     file.constData());
        }
    }
};

QTEST_GUILESS_MAIN(JoinsOdbcTest)
#include "test_joins_odbc.moc"
