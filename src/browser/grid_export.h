#pragma once
// Export of the browser's rows into a new workbook, opened in the desktop's spreadsheet
// program. Row 1 holds the field names, each record the next row, in recordset order;
// rows that do not fit one sheet go on in further sheets, each under the same header row.

#include "platform/ado/ado.h"
#include "platform/spreadsheet.h"

#include <QString>
#include <functional>

namespace browser
{

enum class ExportOutcome {
    Shown,      // written and handed to the spreadsheet program
    CannotOpen, // no workbook: it cannot be created, the sheet name is refused, or no
                // rows have been opened yet
    NotOpened,  // written and kept, but no spreadsheet program takes the file
    Failed,     // no records to export, or the file cannot be written
    Cancelled,  // stopped by the user; no workbook kept
};

// A cell of the workbook: its sheet, its row and column (from 1, as the sheet shows them),
// and the field written there.
struct ExportCell {
    QString sheet;
    int row = 0;
    int column = 0;
    QString field;
};

// What an export wrote, and why it stopped short where it did.
struct ExportProblem {
    QString reason;
    qint64 rowsWritten = 0;
    int sheets = 0;        // sheets the rows were written on
    bool cutShort = false; // the rows stopped coming before their end
    // Values longer than a cell holds, written as their first platform::kCellChars
    // characters: how many, and the first of them.
    qint64 cutCells = 0;
    ExportCell firstCut;
};

// How an export goes on: the rows a sheet holds (its header row included), and what is
// told of its progress.
struct ExportPacing {
    int sheetRows = platform::kSheetRows;
    // Called after each chunk of rows written with the number written so far, and with -1
    // once every row is written and the workbook is being packed; false cancels the export.
    std::function<bool(qint64 rowsWritten)> progress;
    // Asked while the workbook is packed (no progress can be told then): true cancels.
    std::function<bool()> cancelled;
};

// Opens a written workbook; false when no program can take it.
using SpreadsheetOpener = std::function<bool(const QString& path)>;
// The desktop's program for the file's type.
bool openWithDesktop(const QString& path);

// The message shown for an outcome; empty for Shown on one sheet. A workbook kept
// unopened is named on a second line; a failure with a known reason gives it on the next
// lines; rows written on several sheets are told on the last.
QString exportMessage(ExportOutcome outcome, const QString& writtenPath = {},
                      const ExportProblem& problem = {});
// What the export says of the values it cut to fit their cells (how many, and where the first
// is); empty when it cut none. The message of a workbook written ends with it.
QString cutCellsNote(const ExportProblem& problem);

// Writes the rows of `rows` (read from where it stands to its end, a chunk at a time)
// into a new workbook in `folder`, its first sheet named `sheetName` and the next ones
// after it, and hands the file to `open`. A null cursor is a browser with no rows opened.
// A read of the rows that fails, a folder that cannot take the file and a file that
// cannot be written all fail the export, with `problem` saying why; a file that is not
// written whole, or whose export is cancelled, is removed. `writtenPath` receives the
// file kept.
ExportOutcome exportRows(platform::ado::RowCursor* rows, const QString& sheetName, const QString& folder,
                         const SpreadsheetOpener& open, QString* writtenPath = nullptr,
                         ExportProblem* problem = nullptr, const ExportPacing& pacing = {});

// The name of sheet `number` (from 2) of an export whose first sheet is `first`: the
// first's name shortened where needed, then " (number)".
QString continuedSheetName(const QString& first, int number);

} // namespace browser
