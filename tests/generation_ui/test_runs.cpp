// The generation runs over a stand-in window, on the shop fixture through the SQLite
// driver: each run takes the window's values once, as it starts, and writes its files from
// them whatever is typed while it yields; what it shows goes to the window's places for it.

#include "fake_run_window.h"
#include "generation_ui/edit_page_names.h"
#include "generation_ui/generator_steps.h"
#include "generators/shop_inputs.h"
#include "platform/text_file.h"
#include "support/fixture_db.h"
#include "support/golden.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using generation_ui::RunWindow;
using testsupport::shopInputs;

namespace
{

// The solution test walks this list to build the shown lines it expects, one page and step per
// table, so those lines follow this order.
const QStringList kShopTables = {"Customers", "OrderLines", "Orders"}; // list order

// Only plain files are listed, sorted by name, so a subfolder never shows up and the result can be
// compared with a literal list.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Rebuilds the preview a run is expected to show from the bytes it wrote. The last two bytes are
// dropped, a CRLF is put in front, and the rest is decoded as Windows-1252. For example, the bytes
// "A\r\nB\r\n" give "\r\nA\r\nB".
QString asShown(const QByteArray& file)
{
    return QStringLiteral("\r\n") + platform::fromWindows1252(file.chopped(2));
}

using Run = void (*)(RunWindow&);
// The refusal rows carry one index into both this array and kRunNames, so the two must keep the
// same length and order.
const Run kRuns[] = {generation_ui::generateVbNetFiles, generation_ui::generateClassModules,
                     generation_ui::generateEditPage, generation_ui::generateSolution};
const char* const kRunNames[] = {"VB.NET files", "class modules", "edit page", "solution"};

} // namespace

class RunsTest : public QObject
{
    Q_OBJECT
private slots:
    // Each test gets a fresh temporary folder holding the fixture database and an out/ folder. Its
    // window's database is already open, so a run starts connected unless the test changes that.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        // An empty connection string means the fixture was not built, and the test stops here
        // instead of running against nothing.
        cnx = testsupport::sqliteFixture(QStringLiteral("vbnet/shop.sql"), dir->path());
        QVERIFY2(!cnx.isEmpty(), "the fixture database could not be built");
        window = std::make_unique<FakeRunWindow>();
        window->database.setString(cnx);
        const platform::ado::Status opened = window->database.open();
        QVERIFY2(opened.ok, qPrintable(opened.message));
        // The trailing slash matters because the tests form file paths by plain concatenation, as
        // in out + "Shop_Access.vb".
        out = dir->filePath(QStringLiteral("out/"));
        QVERIFY(QDir().mkpath(out));
    }
    void cleanup()
    {
        // The window and its open database are released before the temporary folder that holds the
        // fixture file.
        window.reset();
        dir.reset();
    }

    void vbnetRunWritesItsSnapshot()
    {
        window->values.run = shopInputs(out, kShopTables);
        // Arms the change before the run starts. It only fires once the run lets the event loop
        // turn.
        changeValuesAtFirstYield();

        generation_ui::generateVbNetFiles(*window);

        // changed shows that the run did yield, so the checks below test values taken at the start
        // rather than a window nobody touched.
        QVERIFY(changed);
        // The values are taken once even though the run yields.
        QCOMPARE(window->snapshotsTaken, 1);
        // The Shop_ names and the out folder, not the Other_ names or elsewhere/ set at the yield,
        // decide what is written.
        QCOMPARE(filesIn(out), (QStringList{"Shop_Access.vb", "Shop_Manager.vb"}));
        QUILLMERE_COMPARE_GOLDEN("vbnet/odbc_several_tables_Access.vb",
                                 testsupport::readFileBytes(out + "Shop_Access.vb"));
        const QByteArray manager = testsupport::readFileBytes(out + "Shop_Manager.vb");
        QUILLMERE_COMPARE_GOLDEN("vbnet/odbc_several_tables_Manager.vb", manager);
        // What the manager preview shows must be exactly the file that was written.
        QCOMPARE(window->previews[generators::kPreviewDataManager], asShown(manager));
        QCOMPARE(window->messages, QStringList{"End of Generation"});
    }

    // The page's names come from the snapshot as they stand, not renewed from its table.
    void editPageRunWritesItsSnapshot()
    {
        // Pages go into a subfolder of out, so only the page files are listed below.
        const QString pages = out + "pages/";
        window->values.run = shopInputs(out, {});
        window->values.editPage = generation_ui::editPageOf("Customers", "ShopWeb", pages);
        // The aspx takes this given name, while the code-behind keeps edit_Customers.aspx.vb, as
        // the file list below expects.
        window->values.editPage.pageFile = QStringLiteral("mine.aspx");
        changeValuesAtFirstYield();

        generation_ui::generateEditPage(*window);

        QVERIFY(changed);
        QCOMPARE(window->snapshotsTaken, 1);
        QCOMPARE(filesIn(pages), (QStringList{"edit_Customers.aspx.vb", "mine.aspx"}));
        QCOMPARE(window->previews[generators::kPreviewAspx],
                 asShown(testsupport::readFileBytes(pages + "mine.aspx")));
        QCOMPARE(window->previews[generators::kPreviewAspxVb],
                 asShown(testsupport::readFileBytes(pages + "edit_Customers.aspx.vb")));
        QVERIFY(!window->pageSteps.isEmpty());
        QCOMPARE(window->messages, QStringList{"End of Generation"});
    }

    // The solution's Web.config is written although the snapshot's box is unticked, and its
    // pages go into the project it started with, whatever the dialog says meanwhile.
    void solutionRunWritesItsSnapshot()
    {
        // The run's ppg and the solution's ppg both point here. The change at the yield moves both
        // to elsewhere/, which must not exist at the end.
        const QString project = out + "Shop_Web/";
        const QString sheet = dir->filePath("look.css");
        // The sheet is written with an LF line end. The project's Styles.css is expected to end in
        // CRLF instead.
        QFile css(sheet);
        QVERIFY(css.open(QIODevice::WriteOnly));
        css.write("body { margin: 0 }\n");
        css.close();
        window->values.run = shopInputs(out, kShopTables);
        window->values.run.ppg = project;
        window->values.run.solutionVisible = true;
        window->values.solution.sng = QStringLiteral("Shop_");
        window->values.solution.spg = out;
        window->values.solution.png = QStringLiteral("Shop_Web");
        window->values.solution.ppg = project;
        window->values.solution.stcss = sheet;
        // The dialog starts visible so that the run's last shown step, hiding it, can be checked.
        window->dialogVisible = true;
        changeValuesAtFirstYield();

        generation_ui::generateSolution(*window);

        QVERIFY(changed);
        QCOMPARE(window->snapshotsTaken, 1);
        // Expected in this order: the project, the data layer folder and its step, the pages
        // folder, then a page and a step per table in kShopTables order, and the dialog hidden
        // last.
        QStringList shown = {"project Shop_Web", "data layer in " + project + "Data_Access/",
                             "step Generate Data Access Files", "pages in " + project + "User_Interface/"};
        QStringList pages;
        for (const QString& table : kShopTables) {
            shown << "page of " + table << "step Generate Aspx for " + table;
            pages << "edit_" + table + ".aspx"
                  << "edit_" + table + ".aspx.vb";
        }
        shown << "dialog hidden";
        QCOMPARE(window->shown, shown);
        QCOMPARE(window->messages, QStringList{"End of Generation"});

        QVERIFY(QFile::exists(out + "Shop.sln"));
        QCOMPARE(testsupport::readFileBytes(project + "Styles.css"), QByteArray("body { margin: 0 }\r\n"));
        // Web.config must exist even though solutionVisible was the only box set in this snapshot.
        QVERIFY(QFile::exists(project + "Web.config"));
        QCOMPARE(filesIn(project + "Data_Access"), (QStringList{"Shop_Access.vb", "Shop_Manager.vb"}));
        QUILLMERE_COMPARE_GOLDEN("vbnet/odbc_several_tables_Access.vb",
                                 testsupport::readFileBytes(project + "Data_Access/Shop_Access.vb"));
        // filesIn sorts by name, so the expected page names are sorted too before they are
        // compared.
        pages.sort();
        QCOMPARE(filesIn(project + "User_Interface"), pages);
        // The previews end with the last page's lines.
        QCOMPARE(window->previews[generators::kPreviewAspx],
                 asShown(testsupport::readFileBytes(project + "User_Interface/edit_Orders.aspx")));
        // Every folder was pointed at elsewhere/ at the yield, so its absence shows nothing was
        // written from the changed values.
        QVERIFY(!QFileInfo::exists(dir->filePath("elsewhere")));
    }

    // A connection whose link went since the Connect is opened again on the same string.
    void lostLinkOpenedAgain()
    {
        // The connection string stays as it is but the link is lost, so the run has to open it
        // again on that same string before it reads.
        window->database.dropLostLink();
        window->values.run = shopInputs(out, {"Customers"});

        generation_ui::generateVbNetFiles(*window);

        QVERIFY(window->database.connected());
        // A successful reopen must not leave the window marked as not connected.
        QVERIFY(!window->notConnected);
        QCOMPARE(window->messages, QStringList{"End of Generation"});
        QCOMPARE(filesIn(out), (QStringList{"Shop_Access.vb", "Shop_Manager.vb"}));
    }

    // The stored-procedure run opens the connection again, through the session's
    // connection: whether it opened is what the session then says, and a failure is told once.
    void storedProcedureRunReopensThroughTheSession_data()
    {
        QTest::addColumn<bool>("reopens");
        QTest::newRow("opened again") << true;
        QTest::newRow("cannot be opened again") << false;
    }
    void storedProcedureRunReopensThroughTheSession()
    {
        QFETCH(bool, reopens);
        window->values.run = shopInputs(out, {"Customers"});
        window->values.run.ps = true;
        // In the failing row the session's string is replaced, so the reopen inside the run fails.
        if (!reopens)
            window->database.setString(QStringLiteral("DSN=QmNoSuchSource;"));

        generation_ui::generateVbNetFiles(*window);

        QCOMPARE(window->database.connected(), reopens);
        // Each row gives exactly one message, and only the failing row's message names the reopen
        // failure.
        QCOMPARE(window->messages.size(), 1);
        QCOMPARE(window->messages[0].contains("The database connection could not be reopened ("), !reopens);
    }

    // A run refused while another action holds the guard, or because the connection it lost
    // cannot be opened again, reads nothing and writes nothing.
    void refusedRuns_data()
    {
        QTest::addColumn<int>("run");
        QTest::addColumn<bool>("busy");
        // Each run gets two rows, busy and not connected, named after its entry in kRunNames.
        for (int run = 0; run < int(std::size(kRuns)); ++run) {
            QTest::addRow("%s while busy", kRunNames[run]) << run << true;
            QTest::addRow("%s, connection not opened again", kRunNames[run]) << run << false;
        }
    }
    void refusedRuns()
    {
        QFETCH(int, run);
        QFETCH(bool, busy);
        window->values.run = shopInputs(out, kShopTables);
        window->values.editPage = generation_ui::editPageOf("Customers", "ShopWeb", out);
        window->values.solution.spg = out;
        window->values.solution.ppg = out + "Shop_Web/";
        window->dialogVisible = true;
        // In a row that is not busy, the link is lost and the string is replaced, so the reopen
        // fails before anything is read.
        if (!busy) {
            window->database.setString(QStringLiteral("DSN=QmNoSuchSource;"));
            window->database.dropLostLink();
        }

        {
            // The guard is held in a scope of its own, so it is released before the checks. In a
            // busy row the run finds it already taken.
            std::optional<kit::ActionGuard> other;
            if (busy)
                other.emplace(window->guard);
            kRuns[run](*window);
        }

        QCOMPARE(window->snapshotsTaken, 0);
        // AllEntries with NoDotAndDotDot also catches a stray subfolder, not only files.
        QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(window->shown.isEmpty());
        // A busy refusal says nothing and leaves the connection state alone.
        if (busy) {
            QCOMPARE(window->messages, QStringList());
            QVERIFY(!window->notConnected);
            return;
        }
        QCOMPARE(window->messages.size(), 1);
        QVERIFY2(window->messages.first().startsWith(
                     "The connection to the database was lost and could not be opened again ("),
                 qPrintable(window->messages.first()));
        QVERIFY(window->messages.first().endsWith(").\nConnect again."));
        QVERIFY(window->notConnected);
        QVERIFY(!window->database.connected());
    }

private:
    // At the run's first yield the values change everywhere a run reads them.
    void changeValuesAtFirstYield()
    {
        // changed is cleared first, so a test can tell whether the timer fired.
        changed = false;
        // A zero-delay single shot runs only once the event loop turns, which happens inside the
        // run. Because it is tied to the window's object, it is dropped with the window if the run
        // never yields.
        QTimer::singleShot(0, &window->object, [this] {
            generation_ui::RunSnapshot& values = window->values;
            values.run.dbn = QStringLiteral("Other_");
            values.run.gnn = {QStringLiteral("Other_Access.vb"), QStringLiteral("Other_Manager.vb"),
                              QStringLiteral("Other_Classes.vb")};
            values.run.tdn1 = QStringList{"Orders"};
            // Each output folder is moved to elsewhere/, which the tests then expect to stay
            // absent.
            values.run.pn = dir->filePath("elsewhere/");
            values.run.ppg = dir->filePath("elsewhere/");
            values.editPage = generation_ui::editPageOf("Orders", "Other", dir->filePath("elsewhere/"));
            values.solution.ppg = dir->filePath("elsewhere/");
            values.solution.png = QStringLiteral("Other");
            changed = true;
        });
    }

    // The folder and the window are held by pointer so that cleanup can choose the order they are
    // destroyed in.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakeRunWindow> window;
    QString cnx;
    QString out;
    // Set only by the timer's lambda.
    bool changed = false;
};

QTEST_MAIN(RunsTest)
#include "test_runs.moc"
