// An Access file whose catalogue read does not end (a huge or stalled file): a new Connect
// gives that Connect up and connects at once, as it gives up one that waits on a server.

#include "app/main_window.h"
#include "app/program.h"
#include "platform/ado/access_helper.h"
#include "support/fixture_db.h"
#include "support/page_controls.h"
#include "support/temp_home.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace
{

// The room a loaded machine may take.
constexpr qint64 kLeewayMs = 3000;

} // namespace

class StalledAccessConnectTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    QString access_, sqlite_, silentReader_;
    QStringList messages_;

    struct Window {
        testsupport::TempHome home;
        app::Program program;
        explicit Window(QStringList* messages)
        {
            program.session().messages().setSink([messages](const QString& text) { messages->append(text); });
            program.setEndStep([] {});
            program.start();
        }
        app::MainWindow& w() { return *program.window(); }
        void connect(const QString& cnx)
        {
            const testsupport::ConnectionPageControls cp(&w());
            cp.ocnx->setEditText(cnx);
            cp.Command13->click();
        }
    };

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        sqlite_ = testsupport::sqliteFixture(QStringLiteral("shop_sqlite.sql"), dir_.path());
        QVERIFY(!sqlite_.isEmpty());
        const QString copy = dir_.filePath("indexTestV2003.mdb");
        QVERIFY(QFile::copy(QStringLiteral(QUILLMERE_FIXTURES_DIR "/access/indexTestV2003.mdb"), copy));
        access_ = QStringLiteral("DRIVER={MDBTools};DBQ=%1;").arg(copy);
        // A reader that takes the request and answers nothing.
        silentReader_ = dir_.filePath("silent_reader.sh");
        QFile reader(silentReader_);
        QVERIFY(reader.open(QIODevice::WriteOnly));
        reader.write("#!/bin/sh\nexec sleep 60\n");
        reader.close();
        QVERIFY(reader.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // A second Connect, to a database that answers, gives up the Access one that waits and
    // connects at once; the first says nothing.
    void newConnectGivesUpAStuckOne()
    {
        Window window(&messages_);
        qputenv("QUILLMERE_ACCESS_READER", QFile::encodeName(silentReader_));
        const auto restore = qScopeGuard([] { qunsetenv("QUILLMERE_ACCESS_READER"); });
        QElapsedTimer clock;
        QTimer::singleShot(1000, &window.w(), [&] {
            qunsetenv("QUILLMERE_ACCESS_READER");
            clock.start();
            window.connect(sqlite_);
        });
        window.connect(access_);
        QTRY_VERIFY_WITH_TIMEOUT(clock.isValid() && window.w().connection().connected(), 10000);
        const qint64 took = clock.elapsed();
        qInfo("The second Connect was connected %lld ms after its click", took);
        QVERIFY2(took < kLeewayMs, qPrintable(QString::number(took)));
        QTRY_VERIFY(!window.program.session().runGuard().busy());
        QCOMPARE(window.w().connection().string(), sqlite_);
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('|')));
        QVERIFY(testsupport::VbPageControls(&window.w()).tdn->count() > 0);
    }
};

QTEST_MAIN(StalledAccessConnectTest)
#include "test_stalled_access_connect.moc"
