/*
 * Writes one .xlsx workbook through libxlsxwriter. The constructor opens the library's workbook in
 * constant-memory mode, addSheet gives it its first sheet, nextSheet moves writing on to a further
 * one, and the set calls fill cells and column widths of the current sheet. save writes the file
 * and frees the library's objects. Row and column numbers arrive counted from 1 and go to the
 * library counted from 0. Each failure stores its reason through fail() and returns false; after
 * save every further call fails at its own check.
 */
#include "platform/spreadsheet.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <xlsxwriter.h>

namespace platform
{

namespace
{

constexpr qsizetype kMaxSheetName = 31;
// The row count callers are given must equal the library's limit, which inSheet checks.
static_assert(kSheetRows == LXW_ROW_MAX);

bool sheetNameTaken(const QString& name)
{
    if (name.isEmpty() || name.size() > kMaxSheetName)
        return false;
    if (name.startsWith(QLatin1Char('\'')) || name.endsWith(QLatin1Char('\'')))
        return false;
    for (QChar ch : name) {
        if (QStringLiteral("[]:*?/\\").contains(ch))
            return false;
    }
    // Reserved by spreadsheet programs for their change history.
    return name.compare(QStringLiteral("History"), Qt::CaseInsensitive) != 0;
}

// Bounds in the numbering callers use, from 1 up to the library's maxima; row 0 is refused here,
// before subtracting one could wrap in the library's unsigned index types.
bool inSheet(int row, int column)
{
    return row >= 1 && row <= LXW_ROW_MAX && column >= 1 && column <= LXW_COL_MAX;
}

} // namespace

SpreadsheetWorkbook::SpreadsheetWorkbook(const QString& path, const QString& shownAs)
    : path_(path), shownAs_(shownAs.isEmpty() ? path : shownAs)
{
    // Rows go to a scratch file as they are finished, so a large grid never sits in
    // memory twice.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    workbook_ = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    // With no workbook, isValid() reports false and each later call fails at its first check.
    if (!workbook_)
        error_ = QStringLiteral("cannot create a workbook for %1").arg(shownAs_);
}

SpreadsheetWorkbook::~SpreadsheetWorkbook()
{
    if (workbook_)
        lxw_workbook_free(workbook_);
}

bool SpreadsheetWorkbook::fail(const QString& what)
{
    error_ = what;
    return false;
}

bool SpreadsheetWorkbook::addSheet(const QString& name)
{
    if (!workbook_)
        return fail(QStringLiteral("the workbook is not open"));
    if (sheet_)
        return fail(QStringLiteral("the workbook already has its sheet"));
    if (!sheetNameTaken(name))
        return fail(QStringLiteral("\"%1\" cannot name a sheet").arg(name));
    // The library may still refuse a name that passed the check here; that case is reported like
    // any refused name.
    sheet_ = workbook_add_worksheet(workbook_, name.toUtf8().constData());
    if (!sheet_)
        return fail(QStringLiteral("\"%1\" cannot name a sheet").arg(name));
    // The taken names start from this one. nextSheet compares names without regard to case, so
    // "Data" followed by "data" is refused.
    sheetNames_ = {name};
    return true;
}

bool SpreadsheetWorkbook::nextSheet(const QString& name)
{
    if (!workbook_ || !sheet_)
        return fail(QStringLiteral("the workbook has no first sheet"));
    if (!sheetNameTaken(name) || sheetNames_.contains(name, Qt::CaseInsensitive))
        return fail(QStringLiteral("\"%1\" cannot name a sheet").arg(name));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook_, name.toUtf8().constData());
    if (!sheet)
        return fail(QStringLiteral("\"%1\" cannot name a sheet").arg(name));
    // From here on, cell writes reach only this newest sheet; no earlier sheet can be written
    // again.
    sheet_ = sheet;
    sheetNames_.append(name);
    return true;
}

bool SpreadsheetWorkbook::setText(int row, int column, const QString& text)
{
    if (!sheet_ || !inSheet(row, column))
        return fail(QStringLiteral("no cell (%1, %2)").arg(row).arg(column));
    // Cell (1, 1) goes to the library as (0, 0). Text is passed as UTF-8, and a refusal such as
    // overlong text comes back as rc and is reported with the library's message.
    const lxw_error rc = worksheet_write_string(sheet_, lxw_row_t(row - 1), lxw_col_t(column - 1),
                                                text.toUtf8().constData(), nullptr);
    return rc == LXW_NO_ERROR ? true : fail(QString::fromUtf8(lxw_strerror(rc)));
}

bool SpreadsheetWorkbook::setNumber(int row, int column, double value)
{
    if (!sheet_ || !inSheet(row, column))
        return fail(QStringLiteral("no cell (%1, %2)").arg(row).arg(column));
    const lxw_error rc =
        worksheet_write_number(sheet_, lxw_row_t(row - 1), lxw_col_t(column - 1), value, nullptr);
    return rc == LXW_NO_ERROR ? true : fail(QString::fromUtf8(lxw_strerror(rc)));
}

lxw_format* SpreadsheetWorkbook::formatFor(DateTimeShown shown)
{
    // These patterns are indexed by the DateTimeShown value, so they follow the enum's order:
    // Date, Time, DateAndTime.
    static constexpr const char* patterns[] = {"yyyy-mm-dd", "hh:mm:ss", "yyyy-mm-dd hh:mm:ss"};
    const int index = int(shown);
    // Each format is made once per workbook, on first use, and reused afterwards. A failed
    // creation leaves null, so it is tried again on the next call.
    if (!dateTimeFormats_[index]) {
        dateTimeFormats_[index] = workbook_add_format(workbook_);
        if (dateTimeFormats_[index])
            format_set_num_format(dateTimeFormats_[index], patterns[index]);
    }
    return dateTimeFormats_[index];
}

bool SpreadsheetWorkbook::setDateTime(int row, int column, const QDateTime& value, DateTimeShown shown)
{
    if (!sheet_ || !inSheet(row, column))
        return fail(QStringLiteral("no cell (%1, %2)").arg(row).arg(column));
    const QDate date = value.date();
    const QTime time = value.time();
    // Spreadsheet programs count days from 1900 and stop at 9999.
    if (shown != DateTimeShown::Time && (date.year() < 1900 || date.year() > 9999))
        return fail(QStringLiteral("%1 is outside the sheet's dates").arg(date.toString(Qt::ISODate)));
    lxw_datetime stamp{};
    // A date of 0/0/0 makes the serial number the time of day alone; a Date cell keeps
    // no time of day.
    if (shown != DateTimeShown::Time) {
        stamp.year = date.year();
        stamp.month = date.month();
        stamp.day = date.day();
    }
    if (shown != DateTimeShown::Date) {
        stamp.hour = time.hour();
        stamp.min = time.minute();
        // For a Time cell of 13:30:15.250, the date stays 0/0/0 and the stamp gets hour 13, min 30
        // and sec 15.25, so the milliseconds survive as a fraction.
        stamp.sec = time.second() + time.msec() / 1000.0;
    }
    const lxw_error rc =
        worksheet_write_datetime(sheet_, lxw_row_t(row - 1), lxw_col_t(column - 1), &stamp, formatFor(shown));
    return rc == LXW_NO_ERROR ? true : fail(QString::fromUtf8(lxw_strerror(rc)));
}

bool SpreadsheetWorkbook::setColumnWidth(int column, double characters)
{
    if (!sheet_ || !inSheet(1, column))
        return fail(QStringLiteral("no column %1").arg(column));
    const lxw_col_t index = lxw_col_t(column - 1);
    // Giving the same first and last column sets the width of that one column only.
    const lxw_error rc = worksheet_set_column(sheet_, index, index, characters, nullptr);
    return rc == LXW_NO_ERROR ? true : fail(QString::fromUtf8(lxw_strerror(rc)));
}

bool SpreadsheetWorkbook::save()
{
    if (!workbook_)
        return fail(QStringLiteral("the workbook is not open"));
    // workbook_close frees the workbook whatever it returns.
    errno = 0;
    const lxw_error rc = workbook_close(workbook_);
    // errno is cleared just before the close and read straight after it, so a disk-full error from
    // the close's own writes is not confused with one left by an earlier call.
    const int written = errno;
    // The sheet pointer and the cached formats belonged to the freed workbook, so they are cleared
    // whatever the result.
    workbook_ = nullptr;
    sheet_ = nullptr;
    sheetNames_.clear();
    std::fill(std::begin(dateTimeFormats_), std::end(dateTimeFormats_), nullptr);
    // ENOSPC and EDQUOT both mean no room was left, so both get the disk-full message.
    if (rc != LXW_NO_ERROR && (written == ENOSPC || written == EDQUOT))
        return fail(QStringLiteral("the disk is full: %1 cannot be written").arg(shownAs_));
    if (rc != LXW_NO_ERROR)
        return fail(QStringLiteral("cannot write %1: %2").arg(shownAs_, QString::fromUtf8(lxw_strerror(rc))));
    return true;
}

} // namespace platform
