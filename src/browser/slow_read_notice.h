#pragma once
// Names a read that lasts: once it has gone on for a while, `named(true)`; when it ends after
// that, `named(false)`. Reads yield to the window, so the timer fires while they wait.

#include <QTimer>
#include <functional>

namespace browser
{

class SlowReadNotice
{
public:
    SlowReadNotice(int afterMs, std::function<void(bool lasting)> named);
    ~SlowReadNotice();
    SlowReadNotice(const SlowReadNotice&) = delete;
    SlowReadNotice& operator=(const SlowReadNotice&) = delete;

private:
    QTimer timer_;
    bool shown_ = false;
    std::function<void(bool)> named_;
};

} // namespace browser
