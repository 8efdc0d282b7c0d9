/*
 * Shows a strip for a long work that runs on the window's thread and reports each step. begin
 * installs an application-wide event filter and starts the timers. step refreshes the text at most
 * every kShowEveryMs once kShownAfterMs has passed, and hands the window its events every
 * kEventPassMs. end removes the filter and hides the strip. Cancel, Escape or closing the window
 * sets cancelled_, which step then returns as false, and stopAsked is sent again every
 * kStopAgainMs until end.
 */
#include "browser/work_progress.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace browser
{

WorkProgress::WorkProgress(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("workProgress"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("workText"));
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("workBar"));
    bar_->setTextVisible(false);
    bar_->setMaximumWidth(200);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("workCancel"));
    cancel_->setToolTip(QStringLiteral("Cancel (Esc)"));
    row->addWidget(text_);
    row->addWidget(bar_);
    row->addWidget(cancel_);
    connect(cancel_, &QPushButton::clicked, this, &WorkProgress::cancel);
    shownAfter_ = new QTimer(this);
    shownAfter_->setSingleShot(true);
    shownAfter_->setInterval(kShownAfterMs);
    // Covers a work that stalls before its first step: the strip still appears after
    // kShownAfterMs, showing the last done_ reported.
    connect(shownAfter_, &QTimer::timeout, this, [this] {
        if (running_ && isHidden())
            show(done_);
    });
    stopAgain_ = new QTimer(this);
    stopAgain_->setInterval(kStopAgainMs);
    // Repeats stopAsked until end stops this timer; only cancel starts it.
    connect(stopAgain_, &QTimer::timeout, this, &WorkProgress::stopAsked);
    hide();
}

WorkProgress::~WorkProgress()
{
    // The filter is installed only while running, so it is removed only in that case.
    if (running_)
        qApp->removeEventFilter(this);
}

void WorkProgress::begin(const QString& doing, qint64 total)
{
    doing_ = doing;
    total_ = total;
    rows_ = true;
    cancelled_ = false;
    // A begin while a work is already running keeps the one filter installed instead of adding a
    // second.
    if (!running_)
        qApp->installEventFilter(this);
    running_ = true;
    done_ = 0;
    started_.start();
    lastPass_.start();
    // Invalidated so that the first step after kShownAfterMs shows at once, without waiting for
    // kShowEveryMs.
    lastShown_.invalidate();
    shownAfter_->start();
}

void WorkProgress::beginWithoutRows(const QString& doing)
{
    begin(doing, -1);
    // Set after begin, which always resets rows_ to true.
    rows_ = false;
}

void WorkProgress::setDoing(const QString& doing)
{
    doing_ = doing;
    if (running_ && !isHidden() && !cancelled_)
        show(done_);
}

bool WorkProgress::step(qint64 done)
{
    if (!running_)
        return true;
    done_ = done;
    if (started_.elapsed() >= kShownAfterMs &&
        (!lastShown_.isValid() || lastShown_.elapsed() >= kShowEveryMs || done < 0)) {
        show(done);
        lastShown_.start();
    }
    // The work keeps the window's thread: the user's clicks and keys are handled here,
    // while it runs, and not queued up until it ends.
    if (lastPass_.elapsed() >= kEventPassMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        lastPass_.start();
    }
    return !cancelled_;
}

void WorkProgress::show(qint64 done)
{
    if (!rows_) {
        text_->setText(cancelled_ ? QStringLiteral("%1: cancelling...").arg(doing_)
                                  : doing_ + QStringLiteral("..."));
        bar_->setRange(0, 0);
    } else if (done < 0) {
        text_->setText(QStringLiteral("%1: every row written, the file is being packed").arg(doing_));
        bar_->setRange(0, 0);
    } else if (total_ > 0) {
        text_->setText(QStringLiteral("%1: %2 of %3 rows").arg(doing_).arg(done).arg(total_));
        // The bar counts in thousandths, whatever the number of rows.
        bar_->setRange(0, 1000);
        // For example, 250 of 1000 rows gives 250; a done beyond the total is clamped, so the bar
        // stops at 1000.
        bar_->setValue(int(std::min<qint64>(done, total_) * 1000 / total_));
    } else {
        text_->setText(QStringLiteral("%1: %2 rows").arg(doing_).arg(done));
        bar_->setRange(0, 0);
    }
    cancel_->setEnabled(!cancelled_);
    emit shownText(text_->text());
    if (isHidden()) {
        QWidget::show();
        // Shown at once: the work goes on right after this call.
        repaint();
    }
}

void WorkProgress::end()
{
    if (!running_)
        return;
    qApp->removeEventFilter(this);
    running_ = false;
    shownAfter_->stop();
    stopAgain_->stop();
    if (!isHidden())
        emit shownText(QString());
    hide();
}

void WorkProgress::cancel()
{
    // A second cancel, or one after end, does nothing, so stopAsked is not restarted.
    if (!running_ || cancelled_)
        return;
    cancelled_ = true;
    cancel_->setEnabled(false);
    text_->setText(QStringLiteral("%1: cancelling...").arg(doing_));
    if (!isHidden())
        emit shownText(text_->text());
    stopAgain_->start();
    emit stopAsked();
}

bool WorkProgress::eventFilter(QObject* watched, QEvent* event)
{
    // Escape in any widget of this window cancels, as the button does.
    if (running_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window()) {
        cancel();
        // Returning true swallows the Escape, so no widget acts on it as well.
        return true;
    }
    // The window closed: nobody waits for the work, which stops as on Cancel.
    if (running_ && event->type() == QEvent::Close && watched == window())
        cancel();
    return QWidget::eventFilter(watched, event);
}

} // namespace browser
