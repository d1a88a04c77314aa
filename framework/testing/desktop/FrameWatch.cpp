#include "framework/testing/desktop/FrameWatch.h"

#include "framework/testing/desktop/Waiting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace fw::testing {
namespace {

constexpr qint64 kQuietMs = 20;  // longer than a frame of the compositor
constexpr qint64 kGiveUpMs = 3000;

QWidgetList ShownWindows() {
    QWidgetList shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) shown.push_back(window);
    return shown;
}

}  // namespace

// Sees every paint of the application, to catch those of the window's widgets.
class FrameWatch::Filter : public QObject {
public:
    explicit Filter(QWidget& window) : window_(&window) {
        QApplication::instance()->installEventFilter(this);
        quiet_.start();
        watching_.start();
        RequestUpdate();
    }
    ~Filter() override { QApplication::instance()->removeEventFilter(this); }

    bool Ready() const {
        return !window_ || (updated_ && quiet_.elapsed() > kQuietMs) || watching_.elapsed() > kGiveUpMs;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!window_) return false;
        // Kept from the window, which would repaint its widgets for it.
        if (event->type() == QEvent::UpdateRequest && watched == window_->windowHandle()) {
            updated_ = true;
            quiet_.restart();
            return true;
        }
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            updated_ = false;
            quiet_.restart();
            RequestUpdate();
        }
        return false;
    }

private:
    void RequestUpdate() {
        if (QWindow* handle = window_->windowHandle()) handle->requestUpdate();
    }

    QPointer<QWidget> window_;
    bool updated_ = false;  // an update request came after its last paint
    QElapsedTimer quiet_;   // since its last paint or update request
    QElapsedTimer watching_;
};

FrameWatch::FrameWatch(QWidget& window) : filter_(std::make_unique<Filter>(window)) {}

FrameWatch::~FrameWatch() = default;

bool FrameWatch::Ready() const { return filter_->Ready(); }

// All hidden at once, with no event between the last look and the hiding, so none has
// painted since. A window that opens meanwhile gets a few more rounds.
void HideWindowsBetweenFrames() {
    for (int round = 0; round < 3; ++round) {
        std::vector<QPointer<QWidget>> shown;
        std::vector<std::unique_ptr<FrameWatch>> watches;
        for (QWidget* window : ShownWindows()) {
            shown.emplace_back(window);
            watches.push_back(std::make_unique<FrameWatch>(*window));
        }
        if (shown.empty()) return;
        WaitUntil([&] { return std::all_of(watches.begin(), watches.end(), [](const auto& w) { return w->Ready(); }); });
        for (const QPointer<QWidget>& window : shown)
            if (window) window->hide();
    }
}

}  // namespace fw::testing
