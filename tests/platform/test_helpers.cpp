/*
 * Tests the platform helpers, each slot checking one group of calls against fixed inputs: GUID
 * form, folder creation from a path, the program folder and its override, twip and colour
 * conversion, widget properties, the static edge frame, the wait cursor, message texts, dialog
 * placement and the text file writer. Several slots change process-wide state (environment
 * variables, the current folder, the file-size limit, a signal handler). Each puts that state back
 * before the checks that follow it, because a failing QVERIFY or QCOMPARE returns from the slot at
 * once.
 */
#include "platform/colours.h"
#include "platform/folders.h"
#include "platform/guid.h"
#include "platform/screen_units.h"
#include "platform/static_edge.h"
#include "platform/text_file.h"
#include "platform/user_feedback.h"
#include "platform/window_fit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

class HelpersTest : public QObject
{
    Q_OBJECT
private slots:
    // Each GUID must be braced, upper-case hex in 8-4-4-4-12 groups. That makes 38 characters: 32
    // digits, 4 hyphens and 2 braces. Two calls must also differ.
    void newGuid()
    {
        const QRegularExpression form(
            QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
        const QString first = new_guid();
        const QString second = new_guid();
        QCOMPARE(first.size(), 38);
        QVERIFY2(form.match(first).hasMatch(), qPrintable(first));
        QVERIFY2(form.match(second).hasMatch(), qPrintable(second));
        QVERIFY(first != second);
    }

    // Paths are relative to a temporary root standing in for a drive; "R" is the root.
    void smkdir_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QStringList>("created");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("two levels with trailing separator")
            << "R/out/gen/" << QStringList{} << QStringList{"out", "out/gen"} << QStringList{};
        QTest::newRow("called again changes nothing") << "R/out/gen/" << QStringList{"out", "out/gen"}
                                                      << QStringList{"out", "out/gen"} << QStringList{};
        QTest::newRow("no trailing separator: last level not created")
            << "R/out/gen" << QStringList{} << QStringList{"out"} << QStringList{"out/gen"};
        QTest::newRow("root only") << "R/" << QStringList{} << QStringList{} << QStringList{"out"};
        QTest::newRow("no separator") << "out" << QStringList{} << QStringList{} << QStringList{"out"};
        QTest::newRow("relative path: only the longer level is tried")
            << "rel/gen/" << QStringList{} << QStringList{} << QStringList{"rel", "rel/gen"};
        QTest::newRow("relative path whose first level exists")
            << "rel/gen/" << QStringList{"rel"} << QStringList{"rel/gen"} << QStringList{};
        QTest::newRow("a level that is a file is passed over")
            << "R/file/sub/" << QStringList{} << QStringList{} << QStringList{"file/sub"};
    }
    // "R/" is replaced by the temporary root's absolute path. Rows without it are relative and
    // resolve against the root, because the current folder is set there. A plain file named "file"
    // is always planted so the last row has a level that is a file. As the rows show, only levels
    // followed by a separator are made: "R/out/gen" creates out but not gen.
    void smkdir()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, existing);
        QFETCH(QStringList, created);
        QFETCH(QStringList, absent);
        QTemporaryDir root;
        for (const QString& folder : existing)
            QVERIFY(QDir(root.path()).mkpath(folder));
        QFile file(root.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString previous = QDir::currentPath();
        QDir::setCurrent(root.path());
        // The current folder is restored right after the call and before any check. A failing
        // check would otherwise leave the process inside a folder that QTemporaryDir removes.
        platform::smkdir(QString(path).replace(QStringLiteral("R/"), root.path() + '/'));
        QDir::setCurrent(previous);
        for (const QString& folder : created)
            QVERIFY2(QFileInfo(root.filePath(folder)).isDir(), qPrintable(folder));
        for (const QString& folder : absent)
            QVERIFY2(!QFileInfo(root.filePath(folder)).isDir(), qPrintable(folder));
    }

    // A QUILLMERE_HOME value with a trailing separator gives the folder without it, and that
    // folder is created. Once the variable is unset, the application's own folder is used.
    // withTrailingSeparator adds a separator only where none ends the path.
    void programFolderOverride()
    {
        QTemporaryDir dir;
        qputenv("QUILLMERE_HOME", QFile::encodeName(dir.path() + "/home/"));
        QCOMPARE(programFolder(), dir.path() + "/home");
        QVERIFY(QFileInfo(dir.path() + "/home").isDir());
        qunsetenv("QUILLMERE_HOME");
        QCOMPARE(programFolder(), QCoreApplication::applicationDirPath());
        QCOMPARE(withTrailingSeparator("/"), QString("/"));
        QCOMPARE(withTrailingSeparator("/out"), QString("/out/"));
    }

    // The numbers fit 15 twips a pixel with the fraction dropped: 1400/15 = 93.3 gives 93, 7700/15
    // = 513.3 gives 513, and 100 pixels give 1500 twips.
    void twips()
    {
        QCOMPARE(twipsToPixels(1400), 93);
        QCOMPARE(twipsToPixels(7700), 513);
        QCOMPARE(pixelsToTwips(100), 1500);
    }

    void colours_data()
    {
        // Values are BGR, with red in the low byte: 0xFDFEDA is red 0xDA = 218, green 0xFE = 254
        // and blue 0xFD = 253. The last two rows are flagged system colours, compared against the
        // application palette.
        QTest::addColumn<quint32>("bgr");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("cyan is blue+green") << quint32(0xFFFF00) << QColor(0, 255, 255);
        QTest::newRow("light yellow") << quint32(0xC0FFFF) << QColor(255, 255, 192);
        QTest::newRow("pale cyan") << quint32(0xFDFEDA) << QColor(218, 254, 253);
        QTest::newRow("dark red") << quint32(0x80) << QColor(128, 0, 0);
        QTest::newRow("button face") << kButtonFace << QApplication::palette().color(QPalette::Button);
        QTest::newRow("window text") << kWindowText << QApplication::palette().color(QPalette::WindowText);
    }
    void colours()
    {
        QFETCH(quint32, bgr);
        QFETCH(QColor, colour);
        QCOMPARE(colourFromBgr(bgr), colour);
        // A flagged value stands for a palette role rather than bytes, so the reverse conversion
        // is checked only for plain values.
        if (!(bgr & kSystemColourFlag))
            QCOMPARE(bgrFromColour(colour), bgr);
        QLabel label;
        setBackColor(&label, bgr);
        QCOMPARE(backColor(&label), colour);
        // Setting a back colour on a label must also leave its back style at 1.
        QCOMPARE(backStyle(&label), 1);
        QPushButton button;
        setBackColor(&button, bgr);
        QCOMPARE(backColor(&button), colour);
    }

    // Border style can be set on a QLabel but is refused on a plain QWidget. A tag reads empty
    // until one is set.
    void borderAndTag()
    {
        QLabel label;
        QVERIFY(setBorderStyle(&label, 1));
        QCOMPARE(borderStyle(&label), 1);
        QVERIFY(setBorderStyle(&label, 0));
        QCOMPARE(borderStyle(&label), 0);
        QWidget plain;
        QVERIFY(!setBorderStyle(&plain, 1));
        QCOMPARE(tag(&label), QString());
        setTag(&label, "Access");
        QCOMPARE(tag(&label), QString("Access"));
    }

    // Calling static_edge twice must still leave a single QFrame child. Once the button is shown,
    // the frame covers its whole new size.
    void staticEdgeFollowsTheButton()
    {
        QPushButton button("Ok");
        button.resize(80, 30);
        QVERIFY(!hasStaticEdge(&button));
        static_edge(&button);
        static_edge(&button);
        QVERIFY(hasStaticEdge(&button));
        QCOMPARE(button.findChildren<QFrame*>().size(), 1);
        button.resize(120, 40);
        button.show();
        QCOMPARE(button.findChild<QFrame*>()->geometry(), QRect(0, 0, 120, 40));
        // The frame takes no clicks away from the button.
        QSignalSpy clicks(&button, &QPushButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
    }

    // Wait cursor calls do not stack: two calls with true are undone by one call with false, which
    // removes the override cursor entirely.
    void waitCursorIsOneState()
    {
        setWaitCursor(true);
        setWaitCursor(true);
        QVERIFY(waitCursorShown());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        setWaitCursor(false);
        QVERIFY(!waitCursorShown());
        QVERIFY(!QApplication::overrideCursor());
    }

    // Once a sink is set, show hands the text to it, here with no parent widget.
    void messagesGoToTheSink()
    {
        QStringList seen;
        Messages messages;
        messages.setSink([&](const QString& text) { seen.append(text); });
        messages.show("End of Generation", nullptr);
        QCOMPARE(seen, QStringList{"End of Generation"});
    }

    // A long list of problems keeps the box on the screen: its first lines, a count of the
    // rest, and the whole text behind "Show Details...".
    void longMessagesAreShortened_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("lastShown"); // the box text's last line
        QTest::addColumn<bool>("details");
        QTest::newRow("one line") << 1 << "line 1" << false;
        QTest::newRow("as many as shown") << kShownMessageLines << "line 20" << false;
        QTest::newRow("one more") << kShownMessageLines + 1 << "\u2026 and 1 more" << true;
        QTest::newRow("thousands") << 3000 << "\u2026 and 2980 more" << true;
    }
    void longMessagesAreShortened()
    {
        QFETCH(int, lines);
        QFETCH(QString, lastShown);
        QFETCH(bool, details);
        QStringList all;
        for (int i = 1; i <= lines; ++i)
            all.append(QStringLiteral("line %1").arg(i));
        const QString text = all.join('\n');
        const MessageBoxTexts texts = messageBoxTexts(text);
        const QStringList shown = texts.text.split('\n');
        QCOMPARE(shown.last(), lastShown);
        QCOMPARE(shown.size(), qMin(lines, kShownMessageLines + 1));
        QCOMPARE(shown.mid(0, kShownMessageLines), all.mid(0, kShownMessageLines));
        QCOMPARE(texts.detailedText, details ? text : QString());
    }

    // A dialog brought back onto the screen's free area moves no further than it must; one
    // larger than the area shows its top-left part (its title bar).
    void dialogsMoveOntoTheScreen_data()
    {
        QTest::addColumn<QRect>("outer"); // the dialog with its frame
        QTest::addColumn<QPoint>("placed");
        // A free area below a 30-pixel panel.
        QTest::newRow("within") << QRect(100, 100, 400, 300) << QPoint(100, 100);
        QTest::newRow("past the bottom") << QRect(100, 600, 400, 300) << QPoint(100, 500);
        QTest::newRow("past the right") << QRect(900, 100, 400, 300) << QPoint(880, 100);
        QTest::newRow("above, under the panel") << QRect(100, 10, 400, 300) << QPoint(100, 30);
        QTest::newRow("left of the screen") << QRect(-50, 100, 400, 300) << QPoint(0, 100);
        QTest::newRow("taller than the area") << QRect(100, 300, 400, 900) << QPoint(100, 30);
        QTest::newRow("wider than the area") << QRect(500, 100, 1500, 300) << QPoint(0, 100);
    }
    // The free area runs from y 30 to 800 and x 0 to 1280. For example, the box at y 600 with
    // height 300 would end at 900, so it moves up to 800 - 300 = 500. The box at x 900 with width
    // 400 moves to 1280 - 400 = 880. If fittedWindowSize keeps the size, the placed rectangle must
    // lie wholly inside the area.
    void dialogsMoveOntoTheScreen()
    {
        QFETCH(QRect, outer);
        QFETCH(QPoint, placed);
        const QRect available(0, 30, 1280, 770);
        QCOMPARE(placedWithin(available, outer), placed);
        const QSize size = fittedWindowSize(outer.size(), available.size(), QSize(0, 0));
        if (size == outer.size())
            QVERIFY(available.contains(QRect(placedWithin(available, outer), size)));
    }

    // What stands at a generated file's name: a regular file, or a link to one, is written;
    // a FIFO (read by nobody or by someone), a folder or a device is refused at once with
    // the reason a caller reports like any other that keeps the file from being written.
    void writerOpensOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<int>("mode");         // OpenMode
        QTest::addColumn<QByteArray>("after"); // what the regular file holds afterwards
        QTest::addColumn<QString>("refusal");
        const QString notRegular = "gen.vb is not a regular file";
        QTest::newRow("nothing") << "" << int(OpenMode::Output) << QByteArray("new\r\n") << "";
        QTest::newRow("old file replaced") << "file" << int(OpenMode::Output) << QByteArray("new\r\n") << "";
        QTest::newRow("old file appended to")
            << "file" << int(OpenMode::Append) << QByteArray("old\r\nnew\r\n") << "";
        QTest::newRow("link to a file, followed")
            << "link" << int(OpenMode::Output) << QByteArray("new\r\n") << "";
        QTest::newRow("FIFO") << "fifo" << int(OpenMode::Output) << QByteArray() << notRegular;
        QTest::newRow("FIFO, appending") << "fifo" << int(OpenMode::Append) << QByteArray() << notRegular;
        QTest::newRow("FIFO with a reader")
            << "read fifo" << int(OpenMode::Output) << QByteArray() << notRegular;
        QTest::newRow("link to a FIFO")
            << "link to fifo" << int(OpenMode::Output) << QByteArray() << notRegular;
        QTest::newRow("folder") << "folder" << int(OpenMode::Output) << QByteArray() << notRegular;
        QTest::newRow("link to a device") << "device" << int(OpenMode::Output) << QByteArray() << notRegular;
    }
    // Each row plants one thing at gen.vb before the writer opens it. "link" and "link to fifo"
    // point gen.vb at a separate target, while "device" is a link to /dev/null. For a refused
    // open, errorString must be exactly the refusal and nothing is written. Otherwise one line is
    // written and the regular file is compared byte for byte.
    void writerOpensOnlyRegularFiles()
    {
        QFETCH(QString, planted);
        QFETCH(int, mode);
        QFETCH(QByteArray, after);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString path = dir.filePath("gen.vb");
        const QString target = dir.filePath("target");
        const QByteArray name = QFile::encodeName(path);
        const QString regular = planted == "link" ? target : path;
        if (planted == "file" || planted == "link") {
            QFile file(regular);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old\r\n");
        }
        if (planted.contains("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(planted == "link to fifo" ? target : path).constData(), 0600),
                     0);
        if (planted.startsWith("link"))
            QCOMPARE(::symlink(QFile::encodeName(target).constData(), name.constData()), 0);
        if (planted == "folder")
            QVERIFY(QDir().mkdir(path));
        if (planted == "device")
            QCOMPARE(::symlink("/dev/null", name.constData()), 0);
        // A reader holding the FIFO open: a blocking open for writing would then succeed.
        int reader = -1;
        // Opening a FIFO for reading with O_NONBLOCK succeeds without a writer, so the read end is
        // held open while the writer tries its open.
        if (planted == "read fifo")
            QVERIFY((reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK)) >= 0);

        TextFileWriter writer;
        const bool opened = writer.open(path, OpenMode(mode), TextEncoding::Windows1252);
        // The read end is closed before any check, so a failing check cannot leave the descriptor
        // open.
        if (reader >= 0)
            ::close(reader);
        QCOMPARE(opened, refusal.isEmpty());
        QCOMPARE(writer.errorString(), refusal);
        if (!opened)
            return;
        QVERIFY(writer.writeLine("new"));
        QVERIFY(writer.close());
        QFile file(regular);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), after);
        // A link planted at the name stays a link: the write goes through it to the target, and no
        // regular file replaces it.
        QCOMPARE(QFileInfo(path).isSymLink(), planted == "link");
    }

    // A file that can take no more (here a file-size limit, which fails like a full disk:
    // a short write, then an error) is reported with the system's reason, not "Unknown error";
    // lines still held in the writer's buffer fail when it closes.
    void writeFailureGivesTheSystemsReason_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("many pieces") << 10000;
        QTest::newRow("less than a piece") << 500; // about 13 KB
    }
    // The soft file-size limit is set to 10,000 bytes, and SIGXFSZ is ignored, so going past the
    // limit fails the write with EFBIG instead of ending the process. In the 500-line row, about
    // 13 KB may still sit in the writer's buffer, so the failure can first appear at close. Either
    // way, close must fail and errorString must read as strerror(EFBIG).
    void writeFailureGivesTheSystemsReason()
    {
        QFETCH(int, lines);
        QTemporaryDir dir;
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 10000;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        TextFileWriter writer;
        QVERIFY(writer.open(dir.filePath("big.vb"), OpenMode::Output, TextEncoding::Windows1252));
        bool written = true;
        for (int i = 0; i < lines && written; ++i)
            written = writer.writeLine(QStringLiteral("    Dim value%1 As String").arg(i));
        const bool closed = writer.close();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY(!written || !closed);
        QVERIFY(!closed);
        QCOMPARE(writer.errorString(), QString::fromLocal8Bit(std::strerror(EFBIG)));
    }
};

QTEST_MAIN(HelpersTest)
#include "test_helpers.moc"
