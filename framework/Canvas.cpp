#include "framework/Canvas.h"

#include "framework/detail/PictureImage.h"
#include "framework/detail/WidgetHost.h"

#include <QMouseEvent>
#include <QPainter>

namespace fw {
namespace {

// Presses pass through to the window beneath.
class CanvasWidget : public QWidget {
public:
    CanvasWidget(Canvas& control, QWidget* parent) : QWidget(parent), control_(control) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (!control_.Backdrop()) return;
        const Picture::Image& pixels = control_.Backdrop()->Pixels();
        QPainter painter(this);
        if (devicePixelRatioF() > 1 && !pixels.doubleSize.isNull()) {
            // Into the 1x picture's box: at ratio 2 each pixel lands on one device pixel,
            // at 1.25 or 1.5 the smooth scaling keeps the outlines even.
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(QPointF(0, 0), QSizeF(pixels.image.size())), pixels.doubleSize);
        } else {
            painter.drawImage(0, 0, pixels.image);
        }
    }
    void mousePressEvent(QMouseEvent* event) override { event->ignore(); }

private:
    Canvas& control_;
};

}  // namespace

Canvas::Canvas(Window& owner, std::string name)
    : RectControl(owner, std::move(name), detail::MakeHost<CanvasWidget>(owner, *this, false)) {
    SetProperties(CanvasProperties{});
}

Canvas::~Canvas() = default;

void Canvas::SetProperties(const CanvasProperties& p) {
    Host().takesFocus = p.AllowFocus;
    ApplyCommon(p.bounds, p.common);
    Host().widget->setAutoFillBackground(!p.Transparent);
}

void Canvas::SetBackdrop(std::shared_ptr<Picture> picture) {
    backdrop_ = std::move(picture);
    Host().widget->update();
}

}  // namespace fw
