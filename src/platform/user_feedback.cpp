/*
 * Shows feedback to the user: a wait cursor, message boxes, and event processing during long work.
 * The wait cursor's state is one shared flag, so repeated calls push at most one override cursor.
 * Messages::show hands the text to a sink if one is set, and otherwise shows a modal box. The box
 * shows the text's first lines, with the whole text in a scrolling pane that can be copied, and is
 * kept within the screen.
 */
#include "platform/user_feedback.h"

#include "platform/window_fit.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace platform
{

namespace
{

// A function-local static, so every caller shares one flag.
bool& busyState()
{
    static bool busy = false;
    return busy;
}

} // namespace

void setWaitCursor(bool busy)
{
    // Asking twice for the same state does nothing, so the override cursor is never stacked by
    // this code.
    if (busy == busyState())
        return;
    busyState() = busy;
    if (busy) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
        // Pops every override cursor on the stack, including any pushed elsewhere.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
}

bool waitCursorShown()
{
    return busyState();
}

void Messages::show(const QString& text, QWidget* parent) const
{
    // With a sink set, no box is shown.
    if (sink_) {
        sink_(text);
        return;
    }
    const MessageBoxTexts texts = messageBoxTexts(text);
    QDialog box(parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setWindowTitle(QStringLiteral("Quillmere"));
    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    // Without any screen, a room of 800 by 600 is assumed.
    const QSize room = screen ? screen->availableGeometry().size() : QSize(800, 600);
    auto* layout = new QVBoxLayout(&box);
    auto* shown = new QLabel(texts.text, &box);
    shown->setObjectName(QStringLiteral("messageText"));
    shown->setTextFormat(Qt::PlainText);
    shown->setWordWrap(true);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    shown->setMaximumWidth(room.width() * 3 / 4);
    layout->addWidget(shown);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    if (!texts.detailedText.isEmpty()) {
        // The whole list, to scroll through and copy.
        auto* details = new QPlainTextEdit(texts.detailedText, &box);
        details->setObjectName(QStringLiteral("messageDetails"));
        details->setReadOnly(true);
        details->setLineWrapMode(QPlainTextEdit::NoWrap);
        details->setMinimumHeight(details->fontMetrics().lineSpacing() * 6);
        layout->addWidget(details, 1);
        QPushButton* copy = buttons->addButton(QStringLiteral("Copy"), QDialogButtonBox::ActionRole);
        copy->setObjectName(QStringLiteral("messageCopy"));
        QObject::connect(copy, &QPushButton::clicked, &box,
                         [all = texts.detailedText] { QGuiApplication::clipboard()->setText(all); });
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    // However long the text, the box stays within the screen; the details pane scrolls.
    const QSize most(room.width() * 9 / 10, room.height() * 9 / 10);
    box.setMaximumSize(most);
    box.resize(box.sizeHint().boundedTo(most));
    // With the frame the window manager adds, the box may still reach past the screen's edge.
    keepOnScreen(&box);
    // Blocks in the dialog's own event loop until OK is pressed or the box is closed.
    box.exec();
}

MessageBoxTexts messageBoxTexts(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    // With N lines shown, a text of N + 3 lines shows its first N and "… and 3 more", and the
    // whole text goes to the details pane.
    if (lines.size() <= kShownMessageLines)
        return {text, QString()};
    const QStringList shown = lines.mid(0, kShownMessageLines);
    return {shown.join(QLatin1Char('\n')) +
                QStringLiteral("\n\u2026 and %1 more").arg(lines.size() - kShownMessageLines),
            text};
}

void yield()
{
    // User input is handled too, so clicks and keys may act while the caller's work is under way.
    QCoreApplication::processEvents();
}

void yieldWithoutInput()
{
    // Repaints and timers run, but clicks and keys wait until the caller returns to the event
    // loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace platform
