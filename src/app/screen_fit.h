#pragma once
// Keeping the main window's pages reachable on a small screen: the page area scrolls when
// the window is smaller than the pages need (the window itself is fitted to the screen
// through platform/window_fit.h).

#include <QScrollArea>
#include <QSize>

namespace app
{

// A scroll area that asks for the whole of its page, so the window around it is designed
// at the size where nothing scrolls, yet lets itself be made smaller.
class PageScroller : public QScrollArea
{
    Q_OBJECT
public:
    explicit PageScroller(QWidget* parent = nullptr);
    QSize sizeHint() const override;
};

} // namespace app
