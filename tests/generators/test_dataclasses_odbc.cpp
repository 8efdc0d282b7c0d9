// The data classes module, the joins and Web.config through the real ODBC layer, on the
// SQLite, PostgreSQL and MariaDB shop fixtures: the foreign keys the drivers report, the column
// types they describe, and the failures they raise.

#include "generators/common/ado_catalogue.h"
#include "support/fixture_db.h"
#include "support/generators/fixture_catalogue.h"
#include "test_dataclasses_support.h"

#include <QTest>

using namespace generators;
using namespace dataclassestest;

namespace
{

// One database connection with its two data controls, as a Connect leaves them.
struct OdbcCatalogue {
    // Members are built in declaration order, so the connection exists before catalogue receives
    // it and the two data controls. The data controls get their connection strings, and the
    // connection opens, only in the body.
    explicit OdbcCatalogue(const QString& connectionString)
        : connection(std::make_unique<platform::ado::Connection>()),
          catalogue(*connection, testsupport::reopenOn(*connection, connectionString), data3, data4)
    {
        data3.setConnectionString(connectionString);
        data4.setConnectionString(connectionString);
        opened = connection->open(connectionString);
    }
    // This is declared first so it is already built when catalogue's initializer reads
    // *connection.
    std::unique_ptr<platform::ado::Connection> connection;
    platform::ado::DataControl data3, data4;
    AdoCatalogue catalogue;
    // This holds the outcome of the open. Each test checks ok before running and shows message on
    // failure.
    platform::ado::Status opened;
};

// Gives the table names each backend's fixture is expected to hold. On pg and mariadb every name
// except "Audit" is lowercased, so "ORDERS" becomes "orders". On sqlite the names are kept as
// given.
QStringList caseOf(const QString& backend, const QStringList& names)
{
    QStringList out;
    for (const QString& name : names)
        out.append(backend != "sqlite" && name != "Audit" ? name.toLower() : name);
    return out;
}

} // namespace

class DataClassesOdbcTest : public QObject
{
    Q_OBJECT
private slots:
    void modulesMatchGoldens_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<bool>("ps");
        QTest::addColumn<int>("problems");

        // Every scenario is repeated for each backend, and the row names are prefixed with the
        // backend, as in "pg composite".
        for (const QString backend : {"sqlite", "pg", "mariadb"}) {
            // On pg the failing-query scenario uses "Audit" in place of BROKEN_VIEW.
            const QString failing = backend == "pg" ? "Audit" : "BROKEN_VIEW";
            auto row = [&](const char* scenario, const QStringList& tables, bool ps, int problems) {
                QTest::newRow(qPrintable(backend + ' ' + scenario))
                    << backend << QString(scenario) << caseOf(backend, tables) << ps << problems;
            };
            row("no_keys", {"NOTES"}, false, 0);
            row("both_chosen", {"CUSTOMERS", "ORDERS"}, false, 0);
            row("only_parent", {"CUSTOMERS"}, false, 0);
            row("only_child", {"ORDERS"}, false, 0);
            row("self_reference", {"EMPLOYEES"}, false, 0);
            row("composite", {"ORDER_LINES", "SHIPMENTS"}, false, 0);
            row("stored_procedures", {"CUSTOMERS", "ORDERS"}, true, 0);
            // Every pass that queries it meets the same failure, which is told once. PostgreSQL's
            // "Audit" is read by its quoted name, and fails no more.
            row("failing_query", {"CUSTOMERS", failing, "ORDERS"}, false, backend == "pg" ? 0 : 1);
        }
    }
    void modulesMatchGoldens()
    {
        QFETCH(QString, backend);
        QFETCH(QString, scenario);
        QFETCH(QStringList, tables);
        QFETCH(bool, ps);
        QFETCH(int, problems);

        QTemporaryDir dir;
        QString connectionString;
        if (backend == "sqlite") {
            connectionString = testsupport::sqliteFixture("dataclasses/shop_sqlite.sql", dir.path());
        } else if (backend == "pg") {
            // The server backends are skipped, not failed, when no test server is reachable. Only
            // sqlite is built locally in the temporary folder.
            if (!testsupport::pgAvailable())
                QSKIP("no PostgreSQL test server");
            connectionString = testsupport::pgFixture("dataclasses/shop_pg.sql");
        } else {
            if (!testsupport::mariadbAvailable())
                QSKIP("no MariaDB test server");
            connectionString = testsupport::mariadbFixture("dataclasses/shop_mariadb.sql");
        }
        // An empty connection string means the fixture database could not be built.
        QVERIFY(!connectionString.isEmpty());
        OdbcCatalogue odbc(connectionString);
        QVERIFY2(odbc.opened.ok, qPrintable(odbc.opened.message));

        ContGenRun run;
        run.in = shopInputs(dir.path(), tables);
        run.in.gcfk = true;
        run.in.ps = ps;
        // Only pg gets a schema filter, "public". The other backends run with no filter.
        run.in.schema_filter = backend == "pg" ? "public" : "";
        run.catalogue = &odbc.catalogue;
        run.run();

        // The expected problem count comes from the data row, with the problem texts as the
        // failure message.
        QVERIFY2(run.problems.size() == problems, qPrintable(run.problems.join("\n")));
        // Each scenario has three goldens: the classes module and the text appended to each of the
        // two gnn files.
        const QString golden = "dataclasses/odbc/" + backend + '_' + scenario;
        QUILLMERE_COMPARE_GOLDEN(golden + "_classes.vb", run.classes());
        QUILLMERE_COMPARE_GOLDEN(golden + "_access.vb", run.appended(run.in.gnn[0]));
        QUILLMERE_COMPARE_GOLDEN(golden + "_manager.vb", run.appended(run.in.gnn[1]));
    }
};

// The moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(DataClassesOdbcTest)
#include "test_dataclasses_odbc.moc"
