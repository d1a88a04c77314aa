#pragma once
// Reads a modal dialog of the program's as the user and the window system see it: its
// kind, its text, its title and its owner, in the toolkit and on the X server.
#include <optional>
#include <string>

class QWidget;

namespace fw::testing {

struct DialogSeen {
    // "message box", "file dialog" (the toolkit's own), "native file dialog" (the
    // desktop's own, GTK's on a GNOME-like desktop, shown by the toolkit's platform theme
    // in place of its hidden widget), else the widget's class name.
    std::string kind;
    // A message box: its text as the user reads it (markup already rendered when the box
    // took the text as markup). A file dialog: its name filters.
    std::string text;
    // Its title as the user reads it: on X as the server holds it, the one a window
    // manager shows; elsewhere the window's own, which the toolkit draws where it draws
    // the title bar itself (Wayland without the compositor's decorations). Empty for a
    // native dialog off X.
    std::string title;
    // The program's window that owns it in the toolkit (its transient parent), by class
    // name ("ControlWnd.ControlWnd"); empty when it has no owner, and for a native dialog,
    // of which the toolkit keeps no record.
    std::string owner;
    // The same as the X server holds it (WM_TRANSIENT_FOR), which a window manager keeps
    // it above; empty when it names no window, or on other window systems.
    std::string ownerOnScreen;
    bool answered = false;  // false: no answer was queued for it
};

// Whether the widget is a file dialog that shows the desktop's own dialog in its place.
bool IsNativeFileDialog(const QWidget& modal);
// Nothing while the dialog is not on screen yet.
std::optional<DialogSeen> ReadDialog(QWidget& modal);

}  // namespace fw::testing
