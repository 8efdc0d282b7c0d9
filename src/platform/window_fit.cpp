#include "platform/window_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace platform
{

QPoint centredOrigin(const QSize& screen, const QSize& window)
{
    const float top = float(screen.height()) / 2.0f - float(window.height()) / 2.0f;
    const float left = float(screen.width()) / 2.0f - float(window.width()) / 2.0f;
    return QPoint(left < 0 ? 0 : int(left), top < 0 ? 0 : int(top));
}

QSize fittedWindowSize(const QSize& designed, const QSize& available, const QSize& frame)
{
    return designed.boundedTo((available - frame).expandedTo(QSize(1, 1)));
}

QPoint fittedOrigin(const QRect& available, const QSize& window)
{
    return available.topLeft() + centredOrigin(available.size(), window);
}

QMargins frameOf(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle && handle->isVisible() ? handle->frameMargins() : QMargins();
}

QSize frameRoom(const QWidget* window)
{
    const QMargins frame = frameOf(window);
    if (frame.isNull())
        return {0, 0};
    QSize room(frame.left() + frame.right(), frame.top() + frame.bottom());
    // At a fractional scale the frame and the window are rounded to whole units apart, and
    // together may take a pixel more on the screen than they say.
    const qreal scale = window->windowHandle()->devicePixelRatio();
    if (scale != std::floor(scale))
        room += QSize(1, 1);
    return room;
}

QRect availableArea(const QWidget* window)
{
    const QScreen* display = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return display ? display->availableGeometry() : QRect();
}

void fitCentred(QWidget* window, const QSize& designed)
{
    const QRect available = availableArea(window);
    if (available.isEmpty())
        return;
    // Nothing is known of the frame before the window manager has drawn it.
    const QSize frame = frameRoom(window);
    window->resize(fittedWindowSize(designed, available.size(), frame));
    window->move(fittedOrigin(available, window->size() + frame));
}

QPoint placedWithin(const QRect& available, const QRect& outer)
{
    // Pushed back in from the right and bottom edges first, then from the left and top.
    const int x = std::min(outer.x(), available.right() + 1 - outer.width());
    const int y = std::min(outer.y(), available.bottom() + 1 - outer.height());
    return QPoint(std::max(available.left(), x), std::max(available.top(), y));
}

void moveOntoScreen(QWidget* window)
{
    const QRect available = availableArea(window);
    if (available.isEmpty())
        return;
    const QSize room = frameRoom(window);
    window->resize(fittedWindowSize(window->size(), available.size(), room));
    // A window's place is that of its frame's top-left corner.
    window->move(placedWithin(available, QRect(window->pos(), window->size() + room)));
}

namespace
{

// How long a window manager may take to frame a new window, and how often it is looked at.
constexpr int kFrameWaitMs = 10000;
constexpr int kFramePollMs = 25;
// A manager that keeps pushing the window back is not fought for ever.
constexpr int kMostFits = 3;
// The window's own geometry shows a fit as soon as it is asked for; the manager applies it
// a moment later, and may still place the window anew. A fit counts once it has held this long.
constexpr int kSettledMs = 300;

} // namespace

FrameFit::FrameFit(QWidget* window, std::function<void()> fit)
    : QObject(window), window_(window), fit_(std::move(fit))
{
    poll_.setInterval(kFramePollMs);
    connect(&poll_, &QTimer::timeout, this, &FrameFit::check);
    since_.start();
    poll_.start();
    // Without a window manager, or with a quick one, the frame is known at once.
    QTimer::singleShot(0, this, &FrameFit::check);
}

void FrameFit::check()
{
    const QScreen* display = window_->screen();
    if (!display || since_.elapsed() > kFrameWaitMs) {
        finish();
        return;
    }
    if (frameOf(window_).isNull())
        return;
    const QRect framed = window_->geometry().marginsAdded(frameOf(window_));
    if (display->availableGeometry().contains(framed)) {
        if (!fitting_.isValid())
            fitting_.start();
        else if (fitting_.elapsed() >= kSettledMs)
            finish();
        return;
    }
    fitting_.invalidate();
    if (++fits_ > kMostFits) {
        finish();
        return;
    }
    fit_();
}

void FrameFit::finish()
{
    poll_.stop();
    deleteLater();
}

void keepOnScreen(QWidget* dialog)
{
    new FrameFit(dialog, [dialog] { moveOntoScreen(dialog); });
}

} // namespace platform
