// The rows of an Access table as its reader program streams them: a read from a row's place
// gives the rows a whole read gives there; a stale stored row count is no damage, and a
// reader that stalls, dies or stops early ends the read (of rows or of the catalogue) with the
// reason, naming the file; a request of another version is refused. The reader's failures are
// made by stand-ins (the real reader cut short by a script); the stall limit is the test's, so
// nothing waits long.

#include "platform/ado/access_helper.h"
#include "platform/ado/access_row_stream.h"
#include "platform/ado/row_cursor.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace platform::ado;

Q_DECLARE_METATYPE(TableQuery)

namespace
{

// A copy of the sample in `dir`, with the row count stored for its table of `rows` rows set
// to `stored` (Jet 4 and ACE keep it at byte 16 of the table's definition page).
QString copyWithStoredCount(const QTemporaryDir& dir, const QString& file, quint32 rows, quint32 stored)
{
    QFile source(QStringLiteral(QUILLMERE_FIXTURES_DIR "/access/") + file);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = source.readAll();
    int changed = 0;
    for (qsizetype page = 0; page + 4096 <= bytes.size(); page += 4096) {
        if (bytes[page] != 2 || bytes[page + 1] != 1)
            continue;
        if (qFromLittleEndian<quint32>(bytes.constData() + page + 16) == rows) {
            qToLittleEndian(stored, bytes.data() + page + 16);
            ++changed;
        }
    }
    const QString path = dir.filePath(file);
    QFile copy(path);
    if (changed != 1 || !copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size())
        return {};
    return path;
}

struct Read {
    Status status;
    qint64 rows = 0;
};

Read readTable(const QString& path, const QString& table)
{
    Read read;
    RowStreamRequest request;
    request.path = path;
    request.table = table;
    std::unique_ptr<AccessRowStream> stream;
    read.status = AccessRowStream::open(request, &stream);
    for (bool end = false; read.status.ok && !end;) {
        QList<QStringList> rows;
        read.status = stream->fetch(7, &rows, &end);
        read.rows += rows.size();
    }
    return read;
}

} // namespace

class AccessRowStreamTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        qunsetenv("QUILLMERE_ACCESS_READER");
        setAccessStallLimit(kAccessStallLimit);
    }

    // Every row comes, in blocks, whatever the rows asked at a time, and whatever row count
    // the table stores: a stale count (one that says fewer, even none) is no damage.
    void storedRowCount_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<quint32>("stored");
        QTest::newRow("Jet 4, as stored") << "namesV2000.mdb" << 25u;
        QTest::newRow("Jet 4, fewer stored") << "namesV2000.mdb" << 20u;
        QTest::newRow("ACE, fewer stored") << "namesV2007.accdb" << 24u;
        QTest::newRow("ACE, none stored") << "namesV2007.accdb" << 0u;
    }
    void storedRowCount()
    {
        QFETCH(QString, file);
        QFETCH(quint32, stored);
        const QString path = copyWithStoredCount(dir, file, 25, stored);
        QVERIFY(!path.isEmpty());
        const Read read = readTable(path, QString::fromUtf8("Umsätze"));
        QVERIFY2(read.status.ok, qPrintable(read.status.message));
        QCOMPARE(read.rows, qint64(25));
    }

    // A read from a row's place (the grid's far reads) gives the rows a whole read gives
    // there, in the file's order, sorted or filtered.
    void readAt_data()
    {
        QTest::addColumn<TableQuery>("query");
        QTest::addColumn<qint64>("first");
        TableQuery open;
        open.table = SqlName(QString::fromUtf8("Umsätze"), QString::fromUtf8("[Umsätze]"));
        TableQuery sorted = open, filtered = open;
        sorted.order =
            TableQuery::Order{SqlName(QString::fromUtf8("Größe"), QString::fromUtf8("[Größe]")), true};
        filtered.filter = TableQuery::Filter{
            SqlName(QString::fromUtf8("Numéro"), QString::fromUtf8("[Numéro]")), false, "2"};
        QTest::newRow("in the file's order") << open << qint64(20);
        QTest::newRow("sorted") << sorted << qint64(11);
        QTest::newRow("filtered") << filtered << qint64(3);
        QTest::newRow("past the end") << open << qint64(40);
    }
    void readAt()
    {
        QFETCH(TableQuery, query);
        QFETCH(qint64, first);
        const QString path = copyWithStoredCount(dir, "namesV2000.mdb", 25, 25);
        QVERIFY(!path.isEmpty());
        Connection db;
        QVERIFY(db.open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path).ok);
        const auto rowsOf = [](RowCursor& cursor) {
            QList<QStringList> rows;
            Status status;
            while (status.ok && !cursor.atEnd())
                status = cursor.fetch(4, &rows);
            return status.ok ? rows : QList<QStringList>{{"failed", status.message}};
        };
        std::unique_ptr<RowCursor> whole, at;
        QVERIFY(db.openCursor(query, &whole).ok);
        QVERIFY(db.openCursorAt(query, first, 5, &at).ok);
        const QList<QStringList> all = rowsOf(*whole);
        QVERIFY(all.size() > 1);
        QCOMPARE(rowsOf(*at), all.mid(first));
    }

    // A reader that stalls, dies or ends early, before its first row or after some: the read
    // ends with why, and the file's name, within the limit (not the test's own timeout). The
    // catalogue is read through the same launcher, under the same bounds.
    void readerFailures_data()
    {
        QTest::addColumn<bool>("catalogue");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("words");
        const QString someRows = "\"$READER\" \"$@\" | head -c 400; ";
        for (const bool catalogue : {false, true}) {
            const char* what = catalogue ? "catalogue" : "rows";
            QTest::addRow("%s: stalls before any answer", what)
                << catalogue << "cat >/dev/null; exec sleep 60" << QStringList{"stalled", "may be damaged"};
            QTest::addRow("%s: stalls after some bytes", what)
                << catalogue << someRows + "exec sleep 60" << QStringList{"stalled", "may be damaged"};
            QTest::addRow("%s: dies after some bytes", what)
                << catalogue << someRows + "kill -9 $$" << QStringList{"crash"};
            QTest::addRow("%s: ends after some bytes", what)
                << catalogue << someRows + "exit 0" << QStringList{"ended before the end"};
            QTest::addRow("%s: answers garbage", what)
                << catalogue << "cat >/dev/null; echo garbage; exec sleep 60"
                << QStringList{"no readable answer"};
        }
    }
    void readerFailures()
    {
        QFETCH(bool, catalogue);
        QFETCH(QString, script);
        QFETCH(QStringList, words);
        const QString path = copyWithStoredCount(dir, "namesV2000.mdb", 25, 25);
        QVERIFY(!path.isEmpty());
        const QString standIn = dir.filePath("reader.sh");
        QFile file(standIn);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(
            QStringLiteral("#!/bin/sh\nREADER='%1'\n%2\n").arg(accessReaderProgram(), script).toUtf8());
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("QUILLMERE_ACCESS_READER", QFile::encodeName(standIn));
        setAccessStallLimit(std::chrono::milliseconds(300));
        QElapsedTimer clock;
        clock.start();
        Read read;
        AccessCatalogue catalogueRead;
        if (catalogue)
            read.status =
                AccessRowStream::readCatalogue(path, std::chrono::milliseconds(300), &catalogueRead);
        else
            read = readTable(path, QString::fromUtf8("Umsätze"));
        QVERIFY(clock.elapsed() < 20000);
        QVERIFY(!read.status.ok);
        QVERIFY2(read.status.message.contains(path), qPrintable(read.status.message));
        for (const QString& word : words)
            QVERIFY2(read.status.message.contains(word), qPrintable(read.status.message));
    }

    // A request of another version of the format is refused with a failure frame that says
    // so, never misread.
    void otherVersionRefused()
    {
        RowStreamRequest request;
        request.path = dir.filePath("none.mdb");
        QByteArray message = requestMessage(request);
        // The version follows the four bytes of the request's mark.
        qToBigEndian(kAccessWireVersion + 1, message.data() + 4);
        QProcess reader;
        reader.start(accessReaderProgram(), {"--catalogue"});
        QVERIFY(reader.waitForStarted());
        reader.write(message);
        reader.closeWriteChannel();
        QVERIFY(reader.waitForFinished(10000));
        const QByteArray answer = reader.readAllStandardOutput();
        const auto frame = rowFrameHead(answer.constData());
        QVERIFY(answer.size() >= kRowFrameHead && frame);
        QCOMPARE(frame->first, RowFrame::Failure);
        QVERIFY2(answer.mid(kRowFrameHead).contains("different versions"), answer.constData());
    }

private:
    QTemporaryDir dir;
};

QTEST_MAIN(AccessRowStreamTest)
#include "test_access_row_stream.moc"
