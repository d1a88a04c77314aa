// On a GNOME-like desktop the toolkit's GTK platform theme shows GTK's own file dialog.
// On X the program keeps it: GTK's connection of its own names the main window its
// owner (WM_TRANSIENT_FOR), which a window manager keeps it above. No toolkit code can
// choose a file in it, so the test cancels it.
#include "DesktopTest.h"

namespace {

TEST_F(DesktopTest, GtksFileDialogOnXIsOwnedByTheMainWindow) {
    class ControlWnd& w = OpenMainWindow();
    w.pFld()->SetText("2");
    w.RyFld()->SetText(".5");
    dialogs.CancelFileDialog();

    fw::testing::MouseDown(*w.calcBtn());

    ASSERT_EQ(dialogs.Seen().size(), 1u);
    const fw::testing::DialogSeen& seen = dialogs.Seen()[0];
    EXPECT_EQ(seen.kind, "native file dialog") << "not GTK's: is qt6-gtk-platformtheme installed?";
    EXPECT_EQ(seen.ownerOnScreen, w.ClassName()) << "GTK's dialog's WM_TRANSIENT_FOR";
    EXPECT_EQ(seen.title, "Open") << "GTK's dialog's title";
}

}  // namespace
