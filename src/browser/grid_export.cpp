#include "browser/grid_export.h"

#include "platform/ado/row_cursor.h"
#include "platform/spreadsheet.h"
#include "platform/unnamed_file.h"
#include "platform/yielding_call.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>

namespace browser
{

namespace
{

// A double holds this many significant digits exactly; longer numbers stay text so
// that no digit is lost.
constexpr int kExactDigits = 15;
// Rows read from the query per step: the workbook is written as they come.
constexpr int kExportChunk = 500;
// Column widths in characters: the widest a fitted column grows, and the room beside
// its text.
constexpr qsizetype kWidestColumnChars = 60;
constexpr double kColumnMargin = 1.5;
// The longest name a sheet takes.
constexpr qsizetype kMaxSheetName = 31;

// How a date/time field's cells show; none for other fields.
std::optional<platform::DateTimeShown> dateTimeShown(int type)
{
    switch (type) {
    case platform::ado::adDBDate:
        return platform::DateTimeShown::Date;
    case platform::ado::adDBTime:
        return platform::DateTimeShown::Time;
    case platform::ado::adDate:
    case platform::ado::adDBTimeStamp:
        return platform::DateTimeShown::DateAndTime;
    default:
        return std::nullopt;
    }
}

// The driver's text of a date, time or timestamp ("2024-06-15 08:30:00.5"); invalid when
// it reads as none of them. Read as UTC: the value is written as it stands, never shifted
// by the local clock's rules (a time in a summer-time gap stays as it is), and no time
// zone is looked up for each cell.
QDateTime parseDateTime(const QString& value)
{
    const QString text = value.trimmed();
    static const QRegularExpression between(QStringLiteral("[ T]"));
    const qsizetype gap = text.indexOf(between);
    if (gap > 0) {
        const QDate date = QDate::fromString(text.left(gap), Qt::ISODate);
        const QTime time = QTime::fromString(text.mid(gap + 1), Qt::ISODateWithMs);
        return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
    }
    if (const QDate date = QDate::fromString(text, Qt::ISODate); date.isValid())
        return QDateTime(date, QTime(0, 0), Qt::UTC);
    const QTime time = QTime::fromString(text, Qt::ISODateWithMs);
    return time.isValid() ? QDateTime(QDate(2000, 1, 1), time, Qt::UTC) : QDateTime();
}

// The number of decimal digits in a text.
qsizetype digitCount(const QString& text)
{
    return std::count_if(text.cbegin(), text.cend(), [](QChar ch) { return ch.isDigit(); });
}

// The default text of a boolean: "True" or "False" whatever the driver's spelling.
QString booleanText(const QString& value)
{
    const QString v = value.trimmed().toLower();
    if (v == QLatin1String("1") || v == QLatin1String("-1") || v == QLatin1String("t") ||
        v == QLatin1String("true"))
        return QStringLiteral("True");
    if (v == QLatin1String("0") || v == QLatin1String("f") || v == QLatin1String("false"))
        return QStringLiteral("False");
    return value;
}

// The column's letters as the sheet names it: A…Z, then AA…
QString columnLetters(int column)
{
    QString letters;
    for (int n = column; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(char16_t(u'A' + (n - 1) % 26)));
    return letters;
}

// A value of a numeric field becomes a number in the sheet, of a date/time field a date,
// time or both, of a boolean field "True" or "False", everything else its text; an empty
// value (a null) leaves the cell empty. A value the sheet cannot take as such is written
// as its text, cut to its first platform::kCellChars characters where it is longer (false
// then: the caller counts it); another failed write is passed over.
bool writeCell(platform::SpreadsheetWorkbook& book, int row, int column, int type, const QString& value)
{
    if (value.isEmpty())
        return true;
    if (type == platform::ado::adBoolean) {
        book.setText(row, column, booleanText(value));
        return true;
    }
    if (const auto shown = dateTimeShown(type)) {
        const QDateTime stamp = parseDateTime(value);
        if (stamp.isValid() && book.setDateTime(row, column, stamp, *shown))
            return true;
    }
    if (platform::ado::isNumericType(type)) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok && digitCount(value) <= kExactDigits && book.setNumber(row, column, number))
            return true;
    }
    if (value.size() <= platform::kCellChars) {
        book.setText(row, column, value);
        return true;
    }
    // A character beyond the Basic Multilingual Plane is not cut in half.
    qsizetype length = platform::kCellChars;
    if (value[length - 1].isHighSurrogate())
        --length;
    book.setText(row, column, value.left(length));
    return false;
}

// Each column as wide as its header and the widest of the first rows, within reason.
void fitColumns(platform::SpreadsheetWorkbook& book, const QList<platform::ado::Field>& fields,
                const QList<QStringList>& firstRows)
{
    for (int i = 0; i < int(fields.size()); ++i) {
        qsizetype widest = fields[i].name.size();
        for (const QStringList& record : firstRows)
            widest = std::max(widest, record.value(i).size());
        book.setColumnWidth(i + 1, double(std::min<qsizetype>(widest, kWidestColumnChars)) + kColumnMargin);
    }
}

// The file name shows the sheet's name where it can.
QString fileTemplate(const QString& folder, const QString& sheetName)
{
    QString stem = sheetName;
    stem.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    if (stem.isEmpty())
        stem = QStringLiteral("grid");
    return folder + QLatin1Char('/') + stem + QStringLiteral("-XXXXXX.xlsx");
}

// Why no workbook can be made in `folder`, in the user's words where the cause is plain.
QString folderProblem(const QString& folder, const QString& error)
{
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QStringLiteral("the export folder %1 is not a folder (a file of that name is there).")
            .arg(folder);
    if (!info.exists())
        return QStringLiteral("the export folder %1 does not exist.").arg(folder);
    return QStringLiteral("the folder %1 cannot be written to: %2").arg(folder, error);
}

// A workbook being written to its file on the worker thread; it owns what the packing
// touches, so that an export cancelled meanwhile can leave it to end by itself.
class Packing
{
public:
    Packing(std::unique_ptr<platform::SpreadsheetWorkbook> book, std::shared_ptr<platform::UnnamedFile> file)
        : book_(std::move(book)), file_(std::move(file))
    {
    }
    void pack()
    {
        const bool written = book_->save();
        std::lock_guard lock(mutex_);
        saved = written;
        error = book_->errorString();
        if (abandoned_)
            file_->drop();
    }
    // Nobody waits for the file any more: it goes now, and again once written where the
    // writing could give it its name back.
    void abandon()
    {
        std::lock_guard lock(mutex_);
        abandoned_ = true;
        file_->drop();
    }

    bool saved = false;
    QString error;

private:
    std::unique_ptr<platform::SpreadsheetWorkbook> book_;
    const std::shared_ptr<platform::UnnamedFile> file_;
    std::mutex mutex_;
    bool abandoned_ = false;
};

} // namespace

bool openWithDesktop(const QString& path)
{
    // The desktop's opener starts even when no program takes workbooks, and then shows
    // nothing: ask first which program it would use, where the desktop can tell.
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"),
                 QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")});
    if (query.waitForFinished(3000) && query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
        query.readAllStandardOutput().trimmed().isEmpty())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString exportMessage(ExportOutcome outcome, const QString& writtenPath, const ExportProblem& problem)
{
    // Rows on several sheets are told whether the workbook opened or not.
    const QString sheets =
        problem.sheets > 1
            ? QStringLiteral("The %1 rows did not fit one sheet: they were written on %2 sheets, each "
                             "with the header row.")
                  .arg(problem.rowsWritten)
                  .arg(problem.sheets)
            : QString();
    switch (outcome) {
    case ExportOutcome::CannotOpen:
        return QStringLiteral("Excel cannot be open");
    case ExportOutcome::NotOpened: {
        QString text = QStringLiteral("Excel cannot be open") + QLatin1Char('\n') + writtenPath;
        for (const QString& line : {sheets, cutCellsNote(problem)}) {
            if (!line.isEmpty())
                text += QLatin1Char('\n') + line;
        }
        return text;
    }
    case ExportOutcome::Cancelled:
        return QStringLiteral("Export cancelled after %1 rows; no workbook was kept.")
            .arg(problem.rowsWritten);
    case ExportOutcome::Failed: {
        QString text = QStringLiteral("Export failed");
        if (!problem.reason.isEmpty()) {
            QString reason = problem.reason.simplified();
            reason[0] = reason[0].toUpper();
            text += QLatin1Char('\n') + reason;
        }
        if (problem.cutShort)
            text +=
                QStringLiteral("\n%1 rows had been written when the export stopped; no workbook was kept.")
                    .arg(problem.rowsWritten);
        return text;
    }
    case ExportOutcome::Shown:
        break;
    }
    const QString cut = cutCellsNote(problem);
    return sheets.isEmpty() || cut.isEmpty() ? sheets + cut : sheets + QLatin1Char('\n') + cut;
}

QString cutCellsNote(const ExportProblem& problem)
{
    if (problem.cutCells == 0)
        return {};
    const ExportCell& first = problem.firstCut;
    const QString where = QStringLiteral("sheet \"%1\", row %2, column %3 (%4)")
                              .arg(first.sheet)
                              .arg(first.row)
                              .arg(columnLetters(first.column), first.field);
    if (problem.cutCells == 1)
        return QStringLiteral("1 value was longer than a cell holds: it was written as its first %1 "
                              "characters, on %2.")
            .arg(platform::kCellChars)
            .arg(where);
    return QStringLiteral("%1 values were longer than a cell holds: each was written as its first %2 "
                          "characters. The first is on %3.")
        .arg(problem.cutCells)
        .arg(platform::kCellChars)
        .arg(where);
}

QString continuedSheetName(const QString& first, int number)
{
    const QString suffix = QStringLiteral(" (%1)").arg(number);
    return first.left(kMaxSheetName - suffix.size()) + suffix;
}

ExportOutcome exportRows(platform::ado::RowCursor* rows, const QString& sheetName, const QString& folder,
                         const SpreadsheetOpener& open, QString* writtenPath, ExportProblem* problem,
                         const ExportPacing& pacing)
{
    ExportProblem unused;
    ExportProblem& why = problem ? *problem : unused;
    why = ExportProblem();
    const auto goOn = [&](qint64 written) { return !pacing.progress || pacing.progress(written); };
    // The workbook, its sheet and the header row. Its file has no name until the export is
    // kept: an export that stops before, the program closed or killed, leaves nothing.
    auto file = std::make_shared<platform::UnnamedFile>();
    if (QString error; !file->create(fileTemplate(folder, sheetName), &error)) {
        why.reason = folderProblem(folder, error);
        return ExportOutcome::Failed;
    }
    auto workbook = std::make_unique<platform::SpreadsheetWorkbook>(
        file->writePath(), QStringLiteral("the workbook in the export folder %1").arg(folder));
    platform::SpreadsheetWorkbook& book = *workbook;
    if (!book.isValid() || !book.addSheet(sheetName))
        return ExportOutcome::CannotOpen;
    // A data control that has run no query (or whose last query failed) has no fields.
    if (!rows || rows->fields().isEmpty())
        return ExportOutcome::CannotOpen;
    const QList<platform::ado::Field> fields = rows->fields();
    const auto writeHeader = [&] {
        for (int i = 0; i < int(fields.size()); ++i) {
            if (!book.setText(1, i + 1, fields[i].name))
                return false;
        }
        return true;
    };
    if (!writeHeader())
        return ExportOutcome::CannotOpen;
    why.sheets = 1;

    // A read that fails (a dropped link, say) leaves the workbook short of rows: it is
    // not kept, and the message says where the rows stopped.
    const auto cutShort = [&](const platform::ado::Status& read) {
        why.reason = QStringLiteral("the rows could not be read: ") + read.message;
        why.cutShort = true;
        return ExportOutcome::Failed;
    };
    // A query without records has no first record to move to.
    QList<QStringList> chunk;
    platform::ado::Status read = rows->fetch(kExportChunk, &chunk);
    if (!read.ok)
        return cutShort(read);
    if (chunk.isEmpty()) {
        why.reason = QStringLiteral("there are no rows to export: the table, or the part of it chosen, is "
                                    "empty; no workbook was written.");
        return ExportOutcome::Failed;
    }
    const QList<QStringList> firstRows = chunk;
    fitColumns(book, fields, firstRows);
    const int sheetRows = std::max(2, pacing.sheetRows);
    int row = 1;
    QString sheet = sheetName;

    // The records, a chunk at a time; a cell that cannot take its value stays empty, one
    // too long for it is cut and counted. A full sheet is followed by another under the
    // same header, never by a silent cut.
    while (!chunk.isEmpty()) {
        for (const QStringList& record : std::as_const(chunk)) {
            if (row == sheetRows) {
                ++why.sheets;
                sheet = continuedSheetName(sheetName, why.sheets);
                if (!book.nextSheet(sheet) || !writeHeader()) {
                    why.reason = book.errorString();
                    return ExportOutcome::Failed;
                }
                fitColumns(book, fields, firstRows);
                row = 1;
            }
            ++row;
            for (int i = 0; i < int(fields.size()); ++i) {
                if (writeCell(book, row, i + 1, fields[i].type, record.value(i)))
                    continue;
                if (why.cutCells++ == 0)
                    why.firstCut = {sheet, row, i + 1, fields[i].name};
            }
            ++why.rowsWritten;
        }
        chunk.clear();
        if (!goOn(why.rowsWritten))
            return ExportOutcome::Cancelled;
        read = rows->fetch(kExportChunk, &chunk);
        if (!read.ok)
            return cutShort(read);
    }
    if (!goOn(-1))
        return ExportOutcome::Cancelled;
    // Packing a large workbook takes seconds: the window goes on meanwhile. Cancelled
    // then, the export ends at once and the packing finishes by itself into a file that
    // is dropped.
    const auto packing = std::make_shared<Packing>(std::move(workbook), file);
    const bool packed = platform::runWhileYielding([packing] { packing->pack(); }, platform::kNoTimeLimit,
                                                   [&] { return pacing.cancelled && pacing.cancelled(); });
    if (!packed) {
        packing->abandon();
        return ExportOutcome::Cancelled;
    }
    if (!packing->saved) {
        why.reason = packing->error;
        return ExportOutcome::Failed;
    }
    // Cancelled as the packing ended: the file goes as any other.
    if (!goOn(-1))
        return ExportOutcome::Cancelled;
    QString path;
    if (QString error; !file->keep(&path, &error)) {
        why.reason = folderProblem(folder, error);
        return ExportOutcome::Failed;
    }
    // Where the file system names the file at once, the folder may have gone with it
    // meanwhile: a workbook is named only where it is.
    if (!QFileInfo(path).isFile()) {
        why.reason = QStringLiteral("the workbook %1 is not there: the export folder was removed or moved "
                                    "while the rows were written.")
                         .arg(path);
        return ExportOutcome::Failed;
    }
    if (writtenPath)
        *writtenPath = path;
    // With no program to show it, the workbook stays for the user to open elsewhere.
    if (!open || !open(path))
        return ExportOutcome::NotOpened;
    return ExportOutcome::Shown;
}

} // namespace browser
