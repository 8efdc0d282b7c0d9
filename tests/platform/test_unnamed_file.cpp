// A file that has no name in its folder until it is kept: written through its path, it
// shows in the folder only once kept, under its template; dropped, it leaves nothing.
#include "platform/unnamed_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class UnnamedFileTest : public QObject
{
    Q_OBJECT
private slots:
    void keptOrDropped_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::newRow("kept") << true;
        QTest::newRow("dropped") << false;
    }
    void keptOrDropped()
    {
        QFETCH(bool, kept);
        QTemporaryDir dir;
        const auto entries = [&dir] {
            return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        };
        QString path;
        {
            platform::UnnamedFile file;
            QString error;
            QVERIFY2(file.create(dir.path() + "/Orders-XXXXXX.xlsx", &error), qPrintable(error));
            // A writer of its own, as the workbook's is.
            QFile writer(file.writePath());
            QVERIFY(writer.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(writer.write("written whole"), qint64(13));
            writer.close();
            QCOMPARE(entries(), QStringList());
            if (kept)
                QVERIFY2(file.keep(&path, &error), qPrintable(error));
            else
                file.drop();
        }
        if (!kept) {
            QCOMPARE(entries(), QStringList());
            return;
        }
        QCOMPARE(entries().size(), 1);
        QVERIFY(QRegularExpression(R"(^Orders-[A-Za-z0-9]{6}\.xlsx$)").match(entries().first()).hasMatch());
        QCOMPARE(path, dir.path() + "/" + entries().first());
        QFile read(path);
        QVERIFY(read.open(QIODevice::ReadOnly));
        QCOMPARE(read.readAll(), QByteArray("written whole"));
    }

    void folderThatTakesNoFile()
    {
        platform::UnnamedFile file;
        QString error;
        QVERIFY(!file.create("/nonexistent-folder/Orders-XXXXXX.xlsx", &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(UnnamedFileTest)
#include "test_unnamed_file.moc"
