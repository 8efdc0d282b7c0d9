#pragma once
// Keeping the program's windows and dialogs on the screen they open on, frame included:
// a window opens at its designed size only where that fits the screen's free area, and
// is fitted again once the window manager has framed it.

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <functional>

class QWidget;

namespace platform
{

// Where a window's top-left corner goes to be centred on a screen, never negative.
QPoint centredOrigin(const QSize& screen, const QSize& window);

// The outer size a window opens at: the designed size, made smaller where the screen's
// free area (less the frame the window manager adds) cannot hold it.
QSize fittedWindowSize(const QSize& designed, const QSize& available, const QSize& frame);

// Where a window of outer size `window` goes on a screen whose free area is `available`:
// centred, and never left of or above that area.
QPoint fittedOrigin(const QRect& available, const QSize& window);

// What the window manager adds around `window`, in the window's own units; empty while it
// has not framed the window (or where there is none).
QMargins frameOf(const QWidget* window);
// The room the window needs around its client area to lie on the screen with its frame.
QSize frameRoom(const QWidget* window);

// Where a window whose outer rectangle (frame included) is `outer` goes within `available`:
// as near its place as it can be, its top-left part in view where it is the larger.
QPoint placedWithin(const QRect& available, const QRect& outer);

// The free area of the screen `window` is on (the primary screen before it has one).
QRect availableArea(const QWidget* window);

// Gives `window` its designed size, or less where the free area cannot hold it with its
// frame, and centres it there.
void fitCentred(QWidget* window, const QSize& designed);

// Brings `window` within the free area with its frame, moved no further and made no
// smaller than it must be, so a dialog stays near where it opened.
void moveOntoScreen(QWidget* window);

// Fits a window to its screen again once the window manager has framed it. The frame is
// only known some time after the window is mapped, later than its first show event, so
// the window is watched for a while after it shows: each time its frame lies off the
// screen's free area, `fit` runs. It stops once a framed window lies within that area.
class FrameFit : public QObject
{
    Q_OBJECT
public:
    FrameFit(QWidget* window, std::function<void()> fit);

private:
    void check();
    void finish();

    QWidget* window_;
    std::function<void()> fit_;
    QTimer poll_;
    QElapsedTimer since_;
    QElapsedTimer fitting_; // since when the framed window has lain within the free area
    int fits_ = 0;
};

// Keeps a dialog about to be shown on the screen once framed (FrameFit with moveOntoScreen).
void keepOnScreen(QWidget* dialog);

} // namespace platform
