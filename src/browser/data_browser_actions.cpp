// The Data Browser's queries, grid picks and export.

#include "browser/browser_queries.h"
#include "browser/data_browser_page.h"
#include "browser/date_bound.h"
#include "browser/recordset_model.h"
#include "browser/work_progress.h"
#include "kit/action_guard.h"
#include "platform/ado/row_cursor.h"
#include "platform/user_feedback.h"

#include <QHeaderView>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <utility>

namespace browser
{

// A browser action holding the run guard for as long as it runs. Clicked while the grid
// reads its next rows, the action waits: it is kept and runs once that read has ended
// (the last one clicked wins). Clicked while another browser action runs, or anything else
// holds the guard (a generation run, a Connect), it is refused, as those refuse each other:
// nothing clicked during a long export or query acts after it.
class DataBrowserPage::Action
{
public:
    Action(DataBrowserPage& page, std::function<void()> again) : page_(page), alive_(&page)
    {
        if (page.cancelling()) {
            page.followCancelledAction(std::move(again));
            return;
        }
        if (page.acting_)
            return;
        if (page.model_->reading()) {
            page.pending_ = std::move(again);
            return;
        }
        guard_.emplace(*page.guard_);
        if (*guard_)
            page.acting_ = true;
    }
    ~Action()
    {
        if (!*this || !alive_)
            return;
        page_.acting_ = false;
        page_.runPendingLater();
    }
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // True when the action holds the guard and goes on now.
    explicit operator bool() const { return guard_ && *guard_; }

private:
    DataBrowserPage& page_;
    const QPointer<DataBrowserPage> alive_;
    std::optional<kit::ActionGuard> guard_;
};

void DataBrowserPage::runPendingLater()
{
    // Queued: the read that ends is still on the stack, and the guard still held.
    QTimer::singleShot(0, this, [this] {
        if (!pending_ || acting_ || model_->reading())
            return;
        const std::function<void()> action = std::exchange(pending_, {});
        action();
    });
}

void DataBrowserPage::followCancelledAction(std::function<void()> action)
{
    pending_ = std::move(action);
    emit notice(QStringLiteral("Cancelling: what you asked for follows once the last action has stopped."));
}

void DataBrowserPage::nameSlowRead(bool lasting)
{
    emit waitingText(lasting ? QStringLiteral("Reading rows from the database...") : QString());
}

void DataBrowserPage::showQuery(const platform::ado::TableQuery& query,
                                const platform::ado::TableQuery& counted)
{
    platform::setWaitCursor(true);
    // The grid lets go of the last query's cursor before the next one runs.
    model_->rebind(nullptr);
    lastQueryRead_ = false;
    countSource_.reset();
    if (data2_) {
        // Each query is a new action: a connection that failed to open before (a file that
        // could not be read then, a server that did not answer) is tried again.
        data2_->allowNewTry();
        data2_->setQuery(query);
        const platform::ado::Status status = data2_->refreshCursor();
        lastQueryRead_ = status.ok && !cutShort();
        if (lastQueryRead_) {
            countSource_ = counted;
            model_->rebind(data2_->cursor());
        }
        // A read that failed at the first rows keeps its reason in the status bar: no count
        // goes beside them.
        const bool broke = lastQueryRead_ && model_->readBroke();
        if (broke) {
            lastQueryRead_ = false;
            countSource_.reset();
        }
        // Cancelled while the statement ran or its first rows came: the grid is left empty
        // rather than with the rows of a query cut short.
        if (lastQueryRead_ && cutShort()) {
            model_->rebind(nullptr);
            lastQueryRead_ = false;
            countSource_.reset();
        }
        if (lastQueryRead_) {
            fitColumns();
            emit queryShown();
            nameUnreadableColumns();
        } else if (broke) {
            fitColumns();
        } else if (!status.ok) {
            reportFailure(status.message);
        }
    }
    platform::setWaitCursor(false);
}

void DataBrowserPage::nameUnreadableColumns()
{
    QStringList named;
    const std::shared_ptr<platform::ado::RowCursor> rows = data2_->cursor();
    for (const platform::ado::Field& field : rows ? rows->fields() : QList<platform::ado::Field>()) {
        if (!field.unreadable.isEmpty())
            named.append(
                QStringLiteral("the column %1 cannot be read: %2").arg(field.name, field.unreadable));
    }
    if (named.isEmpty())
        return;
    QString text = named.join(QStringLiteral("; ")) + QLatin1Char('.');
    text[0] = text[0].toUpper();
    emit notice(text);
}

bool DataBrowserPage::cutShort() const
{
    return progress_->running() && progress_->cancelled();
}

void DataBrowserPage::showAndCount(const QString& doing, const QString& action,
                                   const platform::ado::TableQuery& query,
                                   const platform::ado::TableQuery& counted)
{
    const QPointer<DataBrowserPage> alive(this);
    progress_->beginWithoutRows(doing);
    showQuery(query, counted);
    if (!alive)
        return;
    const bool queryCut = cutShort();
    // A query cut short or refused has no count, and its reason stays in the status bar.
    if (queryCut || !lastQueryRead_) {
        nr->clear();
    } else {
        progress_->setDoing(QStringLiteral("Counting the rows"));
        recc();
        if (!alive)
            return;
    }
    const bool countCut = cutShort();
    progress_->end();
    if (queryCut)
        emit notice(QStringLiteral("%1 cancelled; the grid is left empty.").arg(action));
    else if (countCut)
        emit notice(QStringLiteral("Count cancelled; Records Count is left empty."));
}

void DataBrowserPage::reportFailure(const QString& reason)
{
    // A statement stopped because the user cancelled it is no failure to name.
    if (cutShort())
        return;
    QString line = reason.simplified();
    if (!line.isEmpty())
        line[0] = line[0].toUpper();
    emit queryFailed(line);
}

platform::ado::SqlName DataBrowserPage::selectedTable()
{
    const QString table = t->selectedText();
    return {table, data2_ ? data2_->tableInSql(table) : table};
}

platform::ado::SqlName DataBrowserPage::selectedColumn()
{
    const QString column = c->text();
    return {column, data2_ ? data2_->columnInSql(column) : column};
}

void DataBrowserPage::fitColumns()
{
    QHeaderView* header = ss2->horizontalHeader();
    columnWidths_.clear();
    // The header's own text always fits.
    for (int column = 0; column < model_->columnCount(); ++column) {
        columnWidths_.append(header->sectionSizeHint(column));
        header->resizeSection(column, columnWidths_.last());
    }
    widenColumns(0, model_->rowCount() - 1);
}

void DataBrowserPage::widenColumns(int first, int last)
{
    QHeaderView* header = ss2->horizontalHeader();
    const int widest = header->fontMetrics().horizontalAdvance(QLatin1Char('x')) * kWidestColumnChars;
    const int gridLine = ss2->showGrid() ? 1 : 0;
    const QFontMetrics metrics = ss2->fontMetrics();
    for (int column = 0; column < int(columnWidths_.size()) && column < model_->columnCount(); ++column) {
        // The view's size of a cell is its text's width and fixed margins: only the widest
        // text of a line is measured by the view, so many rows cost little on the window's
        // thread. A text of several lines is measured whole.
        int needed = 0, widestRow = -1, widestText = -1;
        for (int row = first; row <= last; ++row) {
            const QModelIndex cell = model_->index(row, column);
            const QString text = cell.data().toString();
            if (text.contains(QLatin1Char('\n'))) {
                needed = std::max(needed, ss2->sizeHintForIndex(cell).width() + gridLine);
                continue;
            }
            const int advance = metrics.horizontalAdvance(text);
            if (advance > widestText) {
                widestText = advance;
                widestRow = row;
            }
        }
        if (widestRow >= 0)
            needed =
                std::max(needed, ss2->sizeHintForIndex(model_->index(widestRow, column)).width() + gridLine);
        needed = std::min(needed, widest);
        if (needed > columnWidths_[column]) {
            columnWidths_[column] = needed;
            header->resizeSection(column, needed);
        }
    }
}

void DataBrowserPage::recc()
{
    platform::setWaitCursor(true);
    // A query that failed has no count.
    if (!data2_ || !lastQueryRead_) {
        nr->clear();
    } else {
        qint64 count = 0;
        const platform::ado::Status status =
            countSource_ ? data2_->countRows(*countSource_, &count)
                         : platform::ado::Status::failure(QStringLiteral("no query to count"));
        // A count cancelled as it ended is not shown: the user was told it was cancelled.
        if (status.ok && !cutShort()) {
            nr->setText(QString::number(count));
            model_->setRowTotal(count);
        } else {
            nr->clear();
            reportFailure(status.message);
        }
    }
    platform::setWaitCursor(false);
}

void DataBrowserPage::Command2_Click()
{
    // With no table chosen there is nothing to open.
    if (t->selectedText().isEmpty())
        return;
    const Action action(*this, [this] { Command2_Click(); });
    if (!action)
        return;
    c->clear();
    v->clear();
    showAndCount(QStringLiteral("Opening"), QStringLiteral("Open"), openQuery(selectedTable()));
}

void DataBrowserPage::c_srt_Click(int index)
{
    if ((index != 0 && index != 1) || t->selectedText().isEmpty())
        return;
    // Without a column the database would read the direction as one.
    if (c->text().trimmed().isEmpty()) {
        emit notice(QStringLiteral("Choose a column to sort by: type its name in the Column box or click "
                                   "its header in the grid."));
        return;
    }
    const Action action(*this, [this, index] { c_srt_Click(index); });
    if (!action)
        return;
    const platform::ado::SqlName table = selectedTable();
    // The order changes no count: the rows are counted unsorted.
    showAndCount(QStringLiteral("Sorting"), QStringLiteral("Sort"),
                 sortQuery(table, selectedColumn(), index == 1), openQuery(table));
}

void DataBrowserPage::Command7_Click()
{
    if (t->selectedText().isEmpty())
        return;
    const Action action(*this, [this] { Command7_Click(); });
    if (!action)
        return;
    int kind = NoFilter;
    for (int i = 0; i < 4; ++i) {
        if (s1[std::size_t(i)]->isChecked())
            kind = i;
    }
    showAndCount(QStringLiteral("Selecting"), QStringLiteral("Select"),
                 filterQuery(selectedTable(), selectedColumn(), v->text(), kind));
}

void DataBrowserPage::Command10_Click()
{
    if (t->selectedText().isEmpty())
        return;
    const Action action(*this, [this] { Command10_Click(); });
    if (!action)
        return;
    const RangeKind kind = rangeKind(tp->text());
    QString from = sfr->text();
    QString to = sto->text();
    const QLocale locale;
    for (auto [box, bound] : {std::pair{sfr, &from}, std::pair{sto, &to}}) {
        if (box->text().isEmpty())
            continue;
        // The boxes show the dates as month/day/year; the query takes dates and times
        // in the form the driver's escape reads.
        if (kind == RangeKind::Date || kind == RangeKind::Timestamp) {
            *bound = dateForQuery(box->text(), locale);
            box->setText(rewriteDateBound(box->text(), locale));
        } else if (kind == RangeKind::Time) {
            *bound = timeForQuery(box->text(), locale);
        }
    }
    showAndCount(QStringLiteral("Searching"), QStringLiteral("Search"),
                 rangeQuery(selectedTable(), selectedColumn(), kind, from, to, singlePrecision(tp->text())));
}

void DataBrowserPage::ss2_pick_column(int columnIndex)
{
    if (columnIndex < 0 || columnIndex >= model_->columnCount())
        return;
    c->setText(model_->headerData(columnIndex, Qt::Horizontal).toString());
    tp->setText(QString::number(model_->fields().at(columnIndex).type));
}

void DataBrowserPage::ss2_pick_current_column()
{
    const QModelIndex current = ss2->currentIndex();
    if (current.isValid())
        ss2_pick_column(current.column());
}

void DataBrowserPage::ss2_pick_value()
{
    const QModelIndex current = ss2->currentIndex();
    if (current.isValid())
        v->setText(current.data().toString());
}

void DataBrowserPage::Command4_Click()
{
    const Action action(*this, [this] { Command4_Click(); });
    if (!action)
        return;
    const QPointer<DataBrowserPage> alive(this);
    platform::setWaitCursor(true);
    bool counted = false;
    const qint64 total = nr->text().toLongLong(&counted);
    // From here on the export shows itself once it lasts, the wait for its query included.
    progress_->begin(QStringLiteral("Exporting"), counted ? total : -1);
    // The export reads the grid's query afresh, from its first row to its last.
    std::unique_ptr<platform::ado::RowCursor> rows;
    platform::ado::Status opened;
    if (data2_ && lastQueryRead_)
        opened = data2_->openCursor(&rows);
    QString written;
    ExportProblem problem;
    ExportOutcome outcome = ExportOutcome::Failed;
    if (!alive || progress_->cancelled()) {
        outcome = ExportOutcome::Cancelled;
    } else if (opened.ok) {
        ExportPacing pacing;
        pacing.sheetRows = sheetRows_;
        WorkProgress* progress = progress_;
        pacing.progress = [progress, alive](qint64 done) { return alive && progress->step(done); };
        pacing.cancelled = [progress, alive] { return !alive || progress->cancelled(); };
        outcome =
            exportRows(rows.get(), t->selectedText(), exportFolder_, opener_, &written, &problem, pacing);
    } else {
        problem.reason = QStringLiteral("the rows could not be read: ") + opened.message;
    }
    platform::setWaitCursor(false);
    if (!alive)
        return;
    progress_->end();
    if (outcome == ExportOutcome::Cancelled)
        emit notice(exportMessage(outcome, written, problem));
    else if (const QString message = exportMessage(outcome, written, problem); !message.isEmpty())
        messages_.show(message, window());
    // Values cut to fit their cells are told in the status bar too, where they stay.
    if (outcome == ExportOutcome::Shown || outcome == ExportOutcome::NotOpened) {
        if (const QString cut = cutCellsNote(problem); !cut.isEmpty())
            emit notice(cut);
    }
}

} // namespace browser
