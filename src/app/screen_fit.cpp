#include "app/screen_fit.h"

namespace app
{

PageScroller::PageScroller(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // It shows no focus mark, so Tab passes it by for the controls it holds.
    setFocusPolicy(Qt::NoFocus);
    // The pages show through onto the window's own background.
    viewport()->setAutoFillBackground(false);
}

QSize PageScroller::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return widget() ? widget()->minimumSizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
}

} // namespace app
