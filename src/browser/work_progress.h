#pragma once
// A long piece of the browser's work, shown once it has lasted a while: how far it is, and
// a Cancel button (Escape anywhere in the window does the same, and so does closing it). The work runs on the
// window's thread and reports each step; between steps the window handles the user's
// input as it comes, so that a click acts when it is made (or is refused), never after
// the work has ended.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace browser
{

class WorkProgress : public QWidget
{
    Q_OBJECT
public:
    explicit WorkProgress(QWidget* parent = nullptr);
    ~WorkProgress() override;

    // A work of `total` rows begins (-1: the count is not known); `doing` names it, as
    // "Exporting".
    void begin(const QString& doing, qint64 total);
    // A work whose rows are not known while it runs (a query, a count): the strip says
    // only what runs, as "Sorting...". `doing` may change as the work goes on.
    void beginWithoutRows(const QString& doing);
    void setDoing(const QString& doing);
    // `done` rows are done (-1: the rows are all done and the work is closing). Shows them
    // once the work has lasted kShownAfter, and lets the window handle its events when it
    // has not for a moment. False once the user has cancelled. A work that waits on the
    // database before its first step shows itself all the same (the wait handles events).
    bool step(qint64 done);
    // The work is over: the strip goes.
    void end();
    bool cancelled() const { return cancelled_; }
    bool running() const { return running_; }

signals:
    // What the strip shows, for the status bar (the strip goes with its page when the user
    // turns to another); empty once the work is over.
    void shownText(const QString& text);
    // The user cancelled: the statement the work waits on should stop. Asked again while
    // the work goes on, so that a statement begun just after the click stops too.
    void stopAsked();

public:
    static constexpr int kShownAfterMs = 1000;
    // The longest the window goes without handling its events while a work steps.
    static constexpr int kEventPassMs = 30;
    // How often the numbers shown change.
    static constexpr int kShowEveryMs = 100;
    // How often a cancelled work's statement is asked again to stop.
    static constexpr int kStopAgainMs = 100;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cancel();
    void show(qint64 done);

    QLabel* text_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QString doing_;
    qint64 total_ = -1;
    QElapsedTimer started_;
    QElapsedTimer lastPass_;
    QElapsedTimer lastShown_;
    QTimer* shownAfter_ = nullptr;
    QTimer* stopAgain_ = nullptr;
    bool rows_ = true; // the work counts its rows
    qint64 done_ = 0;
    bool running_ = false;
    bool cancelled_ = false;
};

} // namespace browser
