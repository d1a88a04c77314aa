#include "framework/testing/desktop/DialogReader.h"

#include "framework/Window.h"
#include "framework/WindowRegistry.h"
#include "framework/detail/HostFrame.h"
#include "framework/detail/WindowHost.h"
#include "framework/testing/desktop/XConnection.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QWindow>

#include <functional>

namespace fw::testing {
namespace {

// The label's text as is when it takes it as plain text; else the text its markup shows.
std::string ShownText(const QMessageBox& box) {
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    if (!label) return box.text().toStdString();
    const QString text = label->text();
    const Qt::TextFormat format = label->textFormat();
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text))) return text.toStdString();
    QTextDocument shown;
    shown.setHtml(text);
    return shown.toPlainText().toStdString();
}

bool OnX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// The class name of the program's window whose frame matches; empty when none does.
std::string ProgramWindow(const std::function<bool(const QWidget& frame)>& matches) {
    for (Window* window : OpenWindows())
        if (matches(*window->Host().frame)) return window->ClassName();
    return "";
}

std::string OwnerInToolkit(const QWidget& modal) {
    const QWindow* parent = modal.windowHandle()->transientParent();
    if (!parent) return "";
    const std::string name = ProgramWindow([&](const QWidget& frame) { return frame.windowHandle() == parent; });
    return name.empty() ? "a window not the program's" : name;
}

// Read over X, after the toolkit's own fallbacks: its title and owner.
void ReadOnScreen(const XConnection& x, xcb_window_t id, DialogSeen& seen) {
    seen.title = x.WindowTitle(id);
    const xcb_window_t owner = x.TransientFor(id);
    if (owner == XCB_WINDOW_NONE) return;
    seen.ownerOnScreen = ProgramWindow([&](const QWidget& frame) { return frame.internalWinId() == owner; });
    if (seen.ownerOnScreen.empty()) seen.ownerOnScreen = "X window " + std::to_string(owner) + ", not the program's";
}

// A native dialog's window comes from another connection of the process: the one shown
// and owned that is none of the toolkit's.
xcb_window_t NativeWindow(const XConnection& x) {
    for (xcb_window_t window : x.ShownOwnedWindows())
        if (!QWidget::find(window)) return window;
    return XCB_WINDOW_NONE;
}

std::string NameFilters(const QFileDialog& dialog) { return dialog.nameFilters().join(";;").toStdString(); }

// Nothing while its window is not on the X server yet; elsewhere nothing can be read of
// it but what the program asked for.
std::optional<DialogSeen> DescribeNative(const QFileDialog& dialog) {
    DialogSeen seen{"native file dialog", NameFilters(dialog)};
    if (!OnX()) return seen;
    XConnection x;
    if (!x.Ok()) return seen;
    const xcb_window_t window = NativeWindow(x);
    if (window == XCB_WINDOW_NONE) return std::nullopt;
    ReadOnScreen(x, window, seen);
    return seen;
}

// What the user and the window system see of it, but whether it is answered.
DialogSeen Describe(QWidget& modal) {
    DialogSeen seen{modal.metaObject()->className()};
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) seen = {"message box", ShownText(*box)};
    if (auto* files = qobject_cast<QFileDialog*>(&modal)) seen = {"file dialog", NameFilters(*files)};
    seen.title = modal.windowHandle()->title().toStdString();
    seen.owner = OwnerInToolkit(modal);
    if (!OnX()) return seen;
    XConnection x;
    if (x.Ok()) ReadOnScreen(x, static_cast<xcb_window_t>(modal.winId()), seen);
    return seen;
}

}  // namespace

// The desktop's own dialog shows in place of the toolkit's widget, which stays hidden.
bool IsNativeFileDialog(const QWidget& modal) {
    return qobject_cast<const QFileDialog*>(&modal) && modal.testAttribute(Qt::WA_DontShowOnScreen);
}

std::optional<DialogSeen> ReadDialog(QWidget& modal) {
    if (IsNativeFileDialog(modal)) return DescribeNative(*qobject_cast<QFileDialog*>(&modal));
    if (!modal.windowHandle() || !modal.windowHandle()->isExposed()) return std::nullopt;
    return Describe(modal);
}

}  // namespace fw::testing
