/*
 * A single-shot timer started on construction calls named(true) when it fires. The destructor
 * stops the timer and calls named(false) only if true was already sent.
 */
#include "browser/slow_read_notice.h"

namespace browser
{

SlowReadNotice::SlowReadNotice(int afterMs, std::function<void(bool lasting)> named)
    : named_(std::move(named))
{
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        shown_ = true;
        named_(true);
    });
    timer_.start(afterMs);
}

SlowReadNotice::~SlowReadNotice()
{
    timer_.stop();
    if (shown_)
        named_(false);
}

} // namespace browser
