// The Data Browser's grid scrolled from its first row to its last over a 1,000,000-row
// SQLite table, through the page's own buttons and the view: the time until the first rows
// show, then until every row has been read as the view reached the end of those read, for
// the table as it opens, sorted by a column without an index, and filtered; then the time
// the model alone takes to read on to the last row. After the scroll, a writer process (the
// sqlite3 program, no busy wait) commits an update while the grid stands idle, or reports
// the database locked.

#include "browser/data_browser_page.h"
#include "platform/ado/ado.h"
#include "platform/user_feedback.h"
#include "support/fixture_db.h"
#include "support/page_controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace
{

constexpr int kRows = 1000000;

const char* const kScript =
    "CREATE TABLE big (id INTEGER PRIMARY KEY, name VARCHAR(40), amount NUMERIC(12,2), day DATE, grp "
    "INTEGER);\n"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000)\n"
    "INSERT INTO big SELECT i, 'name ' || i, i * 1.5, date('2020-01-01', '+' || (i % 1500) || ' days'), i % "
    "7 FROM n;\n";

// What the sqlite3 program says to an update of the table while the grid shows it.
QString writerAnswer(const QString& file)
{
    QProcess writer;
    writer.start(QStringLiteral("sqlite3"), {file});
    writer.write("BEGIN IMMEDIATE; UPDATE big SET grp = grp WHERE id = 1; COMMIT;\n");
    writer.closeWriteChannel();
    if (!writer.waitForFinished(60000))
        return QStringLiteral("no answer");
    const QString errors = QString::fromLocal8Bit(writer.readAllStandardError()).trimmed();
    return writer.exitCode() == 0 && errors.isEmpty() ? QStringLiteral("committed") : errors;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QStringList messages;
    const platform::Messages messageBoxes([&](const QString& text) { messages << text; });
    QTemporaryDir dir;
    const QString script = testsupport::writeFixtureScript(dir.path(), QStringLiteral("big.sql"), kScript);
    std::printf("building the %d-row table...\n", kRows);
    std::fflush(stdout);
    const QString connectionString = testsupport::sqliteFixture(script, dir.path());
    if (connectionString.isEmpty()) {
        std::fprintf(stderr, "bench_grid_scroll: the table could not be built\n");
        return 1;
    }

    platform::ado::DataControl data2;
    data2.setConnectionString(connectionString);
    browser::DataBrowserPage page(messageBoxes);
    page.attachDataControl(&data2);
    const testsupport::BrowserPageControls ui(&page);
    ui.t->addItems({QStringLiteral("big")});
    page.resize(1000, 700);
    page.show();
    QStringList failures;
    QObject::connect(&page, &browser::DataBrowserPage::queryFailed,
                     [&](const QString& reason) { failures << reason; });
    ui.t->setCurrentRow(0);

    bool ok = true;
    const auto run = [&](const char* name, int expected, const std::function<void()>& query) {
        QElapsedTimer timer;
        timer.start();
        query();
        const double firstMs = double(timer.nsecsElapsed()) / 1e6;
        // The view at the end of the rows read asks for the next ones, as a user scrolling
        // down does.
        QAbstractItemModel* model = ui.ss2->model();
        timer.restart();
        while (model->rowCount() < expected && timer.elapsed() < 600000) {
            const int before = model->rowCount();
            ui.ss2->scrollToBottom();
            QCoreApplication::processEvents();
            if (model->rowCount() == before && !model->canFetchMore({}))
                break;
        }
        const double scrollMs = double(timer.nsecsElapsed()) / 1e6;
        const QString writer = writerAnswer(testsupport::sqliteFile(connectionString));
        const int scrolled = model->rowCount();
        // The same rows read on by the model alone, without the view's painting between.
        query();
        timer.restart();
        while (model->canFetchMore({}))
            model->fetchMore({});
        const double readMs = double(timer.nsecsElapsed()) / 1e6;
        std::printf(
            "%-22s  first rows %6.0f ms  scroll to the last row %7.0f ms  rows read on alone %6.0f ms  "
            "rows %d  writer while idle: %s\n",
            name, firstMs, scrollMs, readMs, scrolled, qPrintable(writer));
        std::fflush(stdout);
        ok = ok && scrolled == expected && model->rowCount() == expected &&
             writer == QLatin1String("committed");
    };
    run("open", kRows, [&] { ui.Command2->click(); });
    ui.c->setText(QStringLiteral("name"));
    run("sort desc (no index)", kRows, [&] { ui.c_srt[1]->click(); });
    ui.v->setText(QStringLiteral("99"));
    ui.s1[2]->setChecked(true);
    run("filter contains '99'", 45739, [&] { ui.Command7->click(); });

    if (!failures.isEmpty() || !messages.isEmpty())
        std::fprintf(stderr, "bench_grid_scroll: %s\n",
                     qPrintable((failures + messages).join(QLatin1String("; "))));
    return ok && failures.isEmpty() && messages.isEmpty() ? 0 : 1;
}
