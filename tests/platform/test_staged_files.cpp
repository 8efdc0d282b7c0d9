// A run's files written beside their final names and put in place at the end: what stands
// at a final name before the run (nothing, a file, a planted link or pipe) and what the
// run does (puts its files in place, or stops) decide what is there afterwards.
#include "platform/staged_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Writes `lines` through the staging, each line with CR LF.
bool writeStaged(platform::StagedFiles& staged, const QString& path, platform::OpenMode mode,
                 const QStringList& lines)
{
    platform::TextFileWriter writer;
    if (!staged.open(writer, path, mode, platform::TextEncoding::Windows1252))
        return false;
    for (const QString& line : lines)
        writer.writeLine(line);
    return writer.close();
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// What one run of the two-run cases writes: <prefix>000.vb and on, each holding its own name,
// and a Web.config naming the run, as two VB.NET runs with other prefixes do.
constexpr int kRunFiles = 40;

QStringList runFileNames(const QString& prefix)
{
    QStringList names;
    for (int i = 0; i < kRunFiles; ++i)
        names.append(prefix + QString::number(i).rightJustified(3, QLatin1Char('0')) + ".vb");
    return names;
}

bool stageRun(platform::StagedFiles& staged, const QString& folder, const QString& prefix, bool webConfig)
{
    for (const QString& name : runFileNames(prefix)) {
        if (!writeStaged(staged, folder + "/" + name, platform::OpenMode::Output, {name}))
            return false;
    }
    return !webConfig || writeStaged(staged, folder + "/Web.config", platform::OpenMode::Output, {prefix});
}

// The other run, in a process of its own (this program started with --stage): it stages its
// files, says "staged", and puts them in place when a line comes, or is killed before.
int stagingProcess(const QString& folder, const QString& prefix)
{
    platform::StagedFiles staged;
    if (!stageRun(staged, folder, prefix, /*webConfig=*/true))
        return 2;
    std::puts("staged");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof(line), stdin))
        return 3;
    const QStringList problems = staged.place();
    for (const QString& problem : problems)
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    return problems.isEmpty() ? 0 : 1;
}

// Starts the other run and waits until its files are staged; a very wide margin, for a
// loaded machine.
bool startStagingProcess(QProcess& process, const QString& folder, const QString& prefix)
{
    process.start(QCoreApplication::applicationFilePath(), {"--stage", folder, prefix});
    if (!process.waitForStarted(60000))
        return false;
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(120000))
            return false;
    }
    return process.readLine().trimmed() == "staged";
}

// Runs `process` with every file lock refused, as in a folder of a network file system
// without its lock service.
void refuseLocks(QProcess& process)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUILLMERE_REFUSED_LOCKS));
    process.setProcessEnvironment(environment);
}

} // namespace

class StagedFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // What stands at the final name: "none", "file", "link" (to a file outside the folder,
    // which must stay untouched) or "fifo". The run writes, appends, then places or stops.
    void finalName_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QByteArray>("expected"); // at the final name afterwards
        QTest::newRow("new file, placed") << "none" << true << QByteArray("A\r\nB\r\n");
        QTest::newRow("new file, run stopped") << "none" << false << QByteArray();
        QTest::newRow("earlier file, placed") << "file" << true << QByteArray("A\r\nB\r\n");
        QTest::newRow("earlier file, run stopped") << "file" << false << QByteArray("earlier\r\n");
        QTest::newRow("planted link, placed") << "link" << true << QByteArray("A\r\nB\r\n");
        QTest::newRow("planted pipe, placed") << "fifo" << true << QByteArray("A\r\nB\r\n");
    }
    void finalName()
    {
        QFETCH(QString, before);
        QFETCH(bool, placed);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString folder = dir.filePath("out");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/Shop_Access.vb";
        const QString victim = elsewhere.filePath("victim.txt");
        writeBytes(victim, "victim\r\n");
        if (before == "file")
            writeBytes(path, "earlier\r\n");
        else if (before == "link")
            QVERIFY(QFile::link(victim, path));
        else if (before == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

        {
            platform::StagedFiles staged;
            QVERIFY(writeStaged(staged, path, platform::OpenMode::Output, {"A"}));
            // The join pass appends to the file the run wrote, not to the one in place.
            QVERIFY(writeStaged(staged, path, platform::OpenMode::Append, {"B"}));
            // Nothing at the final name changed while the run wrote.
            if (before == "file")
                QCOMPARE(bytesOf(path), QByteArray("earlier\r\n"));
            // The temporary file and the run's lock beside what stood there.
            QCOMPARE(entriesOf(folder).size(), before == "none" ? 2 : 3);
            if (placed)
                QCOMPARE(staged.place(), QStringList());
        }
        const QFileInfo info(path);
        if (expected.isEmpty() && before == "none") {
            QVERIFY(!info.exists());
        } else {
            QVERIFY(info.isFile() && !info.isSymLink());
            QCOMPARE(bytesOf(path), expected);
        }
        QCOMPARE(bytesOf(victim), QByteArray("victim\r\n"));
        // No temporary file is left beside the final one.
        QCOMPARE(entriesOf(folder),
                 before == "none" && !placed ? QStringList() : QStringList{"Shop_Access.vb"});
    }

    // Appending to a name the run has not written starts from a copy of the earlier file;
    // a name written afresh drops what the run wrote there before.
    void appendAndRewrite_data()
    {
        QTest::addColumn<QStringList>("steps"); // "o:<line>" output, "a:<line>" append
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("append to the earlier file")
            << QStringList{"a:new"} << QByteArray("earlier\r\nnew\r\n");
        QTest::newRow("written twice") << QStringList{"o:one", "o:two"} << QByteArray("two\r\n");
        QTest::newRow("written, appended twice")
            << QStringList{"o:one", "a:two", "a:three"} << QByteArray("one\r\ntwo\r\nthree\r\n");
    }
    void appendAndRewrite()
    {
        QFETCH(QStringList, steps);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("Shop_Manager.vb");
        writeBytes(path, "earlier\r\n");
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        platform::StagedFiles staged;
        for (const QString& step : steps) {
            const auto mode = step.startsWith("a:") ? platform::OpenMode::Append : platform::OpenMode::Output;
            QVERIFY(writeStaged(staged, path, mode, {step.mid(2)}));
        }
        QCOMPARE(bytesOf(path), QByteArray("earlier\r\n"));
        QCOMPARE(staged.place(), QStringList());
        QCOMPARE(bytesOf(path), expected);
        // The file keeps the permissions of the one it replaced.
        QCOMPARE(QFileInfo(path).permissions() & 0x7777, QFile::ReadOwner | QFile::WriteOwner |
                                                             QFile::ReadGroup | QFile::ReadUser |
                                                             QFile::WriteUser);
        QCOMPARE(entriesOf(dir.path()), QStringList{"Shop_Manager.vb"});
    }

    // A folder that cannot be written, and a directory at the final name: the open or the
    // placing fails with the system's reason and leaves no temporary file.
    void failures()
    {
        QTemporaryDir dir;
        platform::StagedFiles staged;
        QString error;
        QCOMPARE(staged.open(dir.filePath("missing/x.vb"), platform::OpenMode::Output, &error), -1);
        QVERIFY2(error.contains("No such file"), qPrintable(error));

        // A folder at the final name is refused when the file is opened.
        const QString taken = dir.filePath("taken.vb");
        QVERIFY(QDir().mkpath(taken + "/inside"));
        QCOMPARE(staged.open(taken, platform::OpenMode::Output, &error), -1);
        QVERIFY2(error.contains("directory"), qPrintable(error));

        // One that appears while the run writes is told when the files are put in place.
        const QString late = dir.filePath("late.vb");
        QVERIFY(writeStaged(staged, late, platform::OpenMode::Output, {"x"}));
        QVERIFY(QDir().mkpath(late + "/inside"));
        const QStringList problems = staged.place();
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems[0].startsWith(late + ": cannot be put in place ("), qPrintable(problems[0]));
        QCOMPARE(entriesOf(dir.path()), (QStringList{"late.vb", "taken.vb"}));
    }

    // However many files a run stages, it keeps one descriptor open for them (its lock).
    void descriptorsBounded()
    {
        const auto openDescriptors = [] {
            return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
        };
        QTemporaryDir dir;
        const qsizetype before = openDescriptors();
        platform::StagedFiles staged;
        for (int i = 0; i < 2000; ++i)
            QVERIFY(writeStaged(staged, dir.filePath(QString("t%1.vb").arg(i)), platform::OpenMode::Output,
                                {"x"}));
        QCOMPARE(openDescriptors(), before + 1);
        QCOMPARE(staged.place(), QStringList());
        QCOMPARE(openDescriptors(), before);
        QCOMPARE(entriesOf(dir.path()).size(), 2000);
    }

    // Two runs write into one folder at once, the other in another process or in this one:
    // the second to start keeps the first one's staged files, both end whole, and the user's
    // hidden files of a like shape stay.
    void twoRunsAtOnce_data()
    {
        QTest::addColumn<bool>("otherProcess");
        QTest::newRow("another process") << true;
        QTest::newRow("this process") << false;
    }
    void twoRunsAtOnce()
    {
        QFETCH(bool, otherProcess);
        QTemporaryDir dir;
        const QString folder = dir.path();
        const QStringList users{".thesis.odt.autosave00001.part", ".notes.txt.backup20261.part"};
        for (const QString& name : users)
            writeBytes(folder + "/" + name, "the user's\n");
        writeBytes(folder + "/s_000.vb", "earlier\r\n");

        QProcess process;
        platform::StagedFiles first;
        if (otherProcess)
            QVERIFY2(startStagingProcess(process, folder, "s_"), process.readAllStandardError().constData());
        else
            QVERIFY(stageRun(first, folder, "s_", /*webConfig=*/true));

        {
            platform::StagedFiles second;
            QVERIFY(stageRun(second, folder, "t_", /*webConfig=*/true));
            QCOMPARE(second.place(), QStringList());
        }
        if (otherProcess) {
            process.write("place\n");
            process.closeWriteChannel();
            QVERIFY(process.waitForFinished(120000));
            QCOMPARE(process.readAllStandardError(), QByteArray());
            QCOMPARE(process.exitCode(), 0);
        } else {
            QCOMPARE(first.place(), QStringList());
        }

        for (const QString& name : runFileNames("s_") + runFileNames("t_"))
            QCOMPARE(bytesOf(folder + "/" + name), name.toLatin1() + "\r\n");
        // The run that ended last put its Web.config in place.
        QCOMPARE(bytesOf(folder + "/Web.config"), QByteArray("s_\r\n"));
        QStringList expected = runFileNames("s_") + runFileNames("t_") + users;
        expected << "Web.config";
        expected.sort();
        QCOMPARE(entriesOf(folder), expected);
        for (const QString& name : users)
            QCOMPARE(bytesOf(folder + "/" + name), QByteArray("the user's\n"));
    }

    // A run killed while its files were staged: the next run removes its leftovers of the
    // names it writes, leaves those of other names, and the lock of the dead run goes with
    // its last leftover.
    void leftoversOfAKilledRun()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        QProcess process;
        QVERIFY2(startStagingProcess(process, folder, "s_"), process.readAllStandardError().constData());
        process.kill();
        QVERIFY(process.waitForFinished(120000));
        const QStringList killed = entriesOf(folder);
        QCOMPARE(killed.size(), kRunFiles + 2); // its files, its Web.config and its lock
        QCOMPARE(killed.filter(QRegularExpression(R"(^\.quillmere-run\.[0-9a-z]{8}\.lock$)")).size(), 1);

        {
            platform::StagedFiles next;
            QVERIFY(stageRun(next, folder, "s_", /*webConfig=*/false));
            QCOMPARE(next.place(), QStringList());
        }
        QStringList left = entriesOf(folder);
        QCOMPARE(left.size(), kRunFiles + 2);
        QCOMPARE(left.filter(QRegularExpression(R"(^\.Web\.config\.[0-9a-z]{13}\.part$)")).size(), 1);
        QCOMPARE(left.filter(QRegularExpression(R"(^\.quillmere-run\.)")).size(), 1);

        {
            platform::StagedFiles next;
            QVERIFY(writeStaged(next, folder + "/Web.config", platform::OpenMode::Output, {"next"}));
            QCOMPARE(next.place(), QStringList());
        }
        QStringList expected = runFileNames("s_");
        expected << "Web.config";
        expected.sort();
        QCOMPARE(entriesOf(folder), expected);
    }

    // In a folder whose file locks are refused, two runs killed while staging, then a sound
    // run: each removes the killed runs' leftovers and lock files, told dead by the host and
    // process recorded in their lock files. The leftover of a run recorded on another
    // computer cannot be judged: it stays, and the sound run's problems name it.
    void leftoversWhereLocksAreRefused()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        for (int run = 0; run < 2; ++run) {
            QProcess process;
            refuseLocks(process);
            QVERIFY2(startStagingProcess(process, folder, "s_"), process.readAllStandardError().constData());
            process.kill();
            QVERIFY(process.waitForFinished(120000));
        }
        // The second run removed the first one's: only its own are left.
        QCOMPARE(entriesOf(folder).size(), kRunFiles + 2);
        const QStringList elsewhere{".quillmere-run.zzzzzzzz.lock", ".s_000.vb.zzzzzzzz00000.part"};
        writeBytes(folder + "/" + elsewhere[0], "host elsewhere\npid 1\nstarted 5\n");
        writeBytes(folder + "/" + elsewhere[1], "another computer's run\n");

        QProcess sound;
        refuseLocks(sound);
        QVERIFY2(startStagingProcess(sound, folder, "s_"), sound.readAllStandardError().constData());
        sound.write("place\n");
        sound.closeWriteChannel();
        QVERIFY(sound.waitForFinished(120000));
        const QString problems = QString::fromLocal8Bit(sound.readAllStandardError());
        QCOMPARE(sound.exitCode(), 1);
        QVERIFY2(problems.contains(elsewhere[1]) && problems.contains(QDir::toNativeSeparators(folder)) &&
                     problems.contains(QStringLiteral("takes no file locks")),
                 qPrintable(problems));
        QStringList expected = runFileNames("s_") + QStringList{"Web.config"} + elsewhere;
        expected.sort();
        QCOMPARE(entriesOf(folder), expected);
    }
};

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--stage") == 0)
        return stagingProcess(QFile::decodeName(argv[2]), QString::fromLatin1(argv[3]));
    QCoreApplication app(argc, argv);
    StagedFilesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_staged_files.moc"
