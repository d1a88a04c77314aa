#pragma once
// When the toolkit's Wayland client lets a window be hidden and deleted. In 6.4 it must
// not hide a window while the compositor's answer to the window's last frame (the frame
// callback's "done") is on its way, nor delete it while its frame-event thread still
// handles that answer: both threads then destroy the frame callback, unlocked, and
// libwayland-client aborts the run (`wl_proxy_unref: Assertion proxy->refcount > 0`),
// or the event thread works on a window that is gone. The toolkit delivers a window's
// update request only once that answer has been handled, and a window sends a new frame
// only after its widgets paint. So a window that has had an update request since it
// last painted, and nothing since for longer than a frame, has no answer on its way and
// none being handled.
#include <memory>

class QWidget;

namespace fw::testing {

class FrameWatch {
public:
    explicit FrameWatch(QWidget& window);
    ~FrameWatch();
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    // Settled as above, or still not after a few seconds: an update request that never
    // comes must not hang a test, and hiding the window then is as unsafe as it ever was.
    bool Ready() const;

private:
    class Filter;
    std::unique_ptr<Filter> filter_;
};

// Hides every shown top-level window, once all of them are ready.
void HideWindowsBetweenFrames();

}  // namespace fw::testing
