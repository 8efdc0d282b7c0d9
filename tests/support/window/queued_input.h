#pragma once
// The user's input queued as a window system hands it over, to be delivered at the next
// pass of the event loop: QTest delivers its clicks at once instead, which would bypass the
// queue a test may be about (input made while the program works).

#include <QPointF>
#include <QWidget>
#include <QWindow>

#include <dlfcn.h>

namespace testsupport
{

// QtGui's window-system interface has no public header: its exported entry point is
// reached by name.
using QueueMouseEvent = bool (*)(QWindow*, const QPointF&, const QPointF&, Qt::MouseButtons, Qt::MouseButton,
                                 QEvent::Type, Qt::KeyboardModifiers, Qt::MouseEventSource);
inline constexpr char kQueueMouseEvent[] =
    "_ZN22QWindowSystemInterface16handleMouseEventINS_20AsynchronousDeliveryEEEbP7QWindowRK7QPointFS6_"
    "6QFlagsIN2Qt11MouseButtonEES9_N6QEvent4TypeES7_INS8_16KeyboardModifierEENS8_16MouseEventSourceE";

inline QueueMouseEvent queueMouseEvent()
{
    return reinterpret_cast<QueueMouseEvent>(dlsym(RTLD_DEFAULT, kQueueMouseEvent));
}

// Queues a press and a release of the left button in the middle of `target`.
inline void queueClick(QWidget* target)
{
    QWidget* window = target->window();
    const QPointF local = target->mapTo(window, target->rect().center());
    const QPointF global = window->mapToGlobal(local);
    const QueueMouseEvent queue = queueMouseEvent();
    queue(window->windowHandle(), local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
          Qt::NoModifier, Qt::MouseEventNotSynthesized);
    queue(window->windowHandle(), local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
          Qt::NoModifier, Qt::MouseEventNotSynthesized);
}

} // namespace testsupport
