// An Access file through the real window, offscreen, from Connect to every generator run and
// every reading of the Data Browser: MDBTools' libraries never enter the program's process,
// and the file's catalogue is read once for it all.

#include "app/access_window.h"
#include "browser/data_browser_page.h"
#include "platform/ado/access_helper.h"
#include "platform/ado/row_cursor.h"
#include "support/page_controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// The libraries of MDBTools (libmdb, libmdbsql, the driver libmdbodbc) mapped into this process.
QStringList mdbToolsMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(/proc/self/maps cannot be read)")};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString file = QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
        if (file.section(QLatin1Char('/'), -1).startsWith(QLatin1String("libmdb")) && !found.contains(file))
            found.append(file);
    }
    return found;
}

} // namespace

class AccessApartTest : public QObject
{
    Q_OBJECT
private slots:
    // Connect, the table lists, the columns of every kind of statement, each run kind, then the
    // grid open, sorted, filtered, range-searched, read far from its start, counted and
    // exported: the helper did all the reading, once for the catalogue.
    void everyStepThroughTheHelper()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("indexTestV2010.accdb");
        QVERIFY(QFile::copy(QStringLiteral(QUILLMERE_FIXTURES_DIR "/access/indexTestV2010.accdb"), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // The helper as the program starts it, behind a script that notes each start.
        const QString starts = dir.filePath("starts.log");
        const QString reader = dir.filePath("reader.sh");
        {
            QFile script(reader);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\necho \"$1\" >> '" + QFile::encodeName(starts) + "'\nexec '" +
                         QFile::encodeName(platform::ado::accessReaderProgram()) + "' \"$@\"\n");
        }
        QFile::setPermissions(reader, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("QUILLMERE_ACCESS_READER", QFile::encodeName(reader));
        const auto restore = qScopeGuard([] { qunsetenv("QUILLMERE_ACCESS_READER"); });
        const auto catalogueReads = [&] {
            QFile log(starts);
            return log.open(QIODevice::ReadOnly) ? log.readAll().count("--catalogue") : -1;
        };
        QCOMPARE(mdbToolsMapped(), QStringList{});

        WindowFixture fixture;
        fixture.start();
        app::MainWindow& w = fixture.window();
        const testsupport::VbPageControls page(&w);
        QVERIFY(connectToAccessFile(fixture, path));
        QCOMPARE(fixture.messages, QStringList{});
        QCOMPARE(catalogueReads(), 1);

        // Every run kind, with joins.
        const QString out = dir.filePath("out/");
        runEveryGenerator(fixture, {"Table1", "Table2", "Table3"}, out);
        page.gn[2]->setChecked(false);
        page.Command19->click();
        testsupport::SolutionPanelControls(&w).Command21->click();
        // (The solution's message also says that no style sheet is named.)
        QCOMPARE(fixture.messages.size(), 4);
        for (const QString& message : fixture.messages)
            QVERIFY2(message.startsWith(QLatin1String("End of Generation")), qPrintable(message));
        fixture.messages.clear();

        // The Data Browser's readings of a table.
        const testsupport::BrowserPageControls ui(&w);
        auto* browser = testsupport::page<browser::DataBrowserPage>(&w);
        browser->setExportFolder(dir.path());
        QStringList exported;
        browser->setSpreadsheetOpener([&exported](const QString& workbook) {
            exported.append(workbook);
            return true;
        });
        ui.t->setCurrentItem(ui.t->findItems("Table1", Qt::MatchExactly).first());
        ui.Command2->click();
        QCOMPARE(ui.nr->text(), QStringLiteral("4"));
        browser->ss2_pick_column(3);
        ui.c_srt[1]->click();
        ui.s1[0]->setChecked(true);
        ui.v->setText("baz");
        ui.Command7->click();
        ui.sfr->setText("a");
        ui.sto->setText("z");
        ui.Command10->click();
        QCOMPARE(ui.nr->text(), QStringLiteral("4"));
        ui.Command4->click();
        QCOMPARE(exported.size(), 1);
        QCOMPARE(fixture.messages, QStringList{});
        platform::ado::DataControl& grid = w.connection().browserData();
        std::unique_ptr<platform::ado::RowCursor> far;
        QVERIFY(grid.openCursorAt(2, 2, &far).ok);
        QList<QStringList> rows;
        QVERIFY(far->fetch(2, &rows).ok);
        QCOMPARE(rows.size(), 2);
        qint64 counted = 0;
        QVERIFY(grid.countRows(grid.recordSource(), &counted).ok);
        QCOMPARE(counted, 4);

        // The columns and rows of a statement no table read answers.
        grid.setRecordSource(QStringLiteral("SELECT * from Table1 where id = 2"));
        QVERIFY(grid.refresh(/*fieldsOnly=*/true).ok);
        QCOMPARE(grid.fields().size(), 5);
        QVERIFY(grid.refresh().ok);
        QCOMPARE(grid.recordset().recordCount(), 1);

        QCOMPARE(catalogueReads(), 1);
        QCOMPARE(mdbToolsMapped(), QStringList{});
    }
};

QTEST_MAIN(AccessApartTest)
#include "test_access_apart.moc"
