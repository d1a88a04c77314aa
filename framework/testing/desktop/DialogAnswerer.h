#pragma once
// Answers the toolkit's real modal dialogs as a user would, the way the toolkit's own
// widget tests do: while a dialog's own event loop runs, a timer finds the active modal
// widget, waits until the window system shows it and its frames let it be hidden
// (FrameWatch.h), reads it and answers it with the next answer in the queue. A dialog
// that finds the queue empty is recorded and dismissed, so a test never hangs on it. A
// native file dialog (GTK's) can only be cancelled.
#include "framework/testing/desktop/DialogReader.h"

#include <memory>
#include <string>
#include <vector>

namespace fw::testing {

class DialogAnswerer {
public:
    DialogAnswerer();
    ~DialogAnswerer();
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    // Queues a click on a message box's default button.
    void AcceptMessageBox();
    // Queues putting the path into a file dialog's name field, as a paste does, then
    // Return.
    void ChooseFile(const std::string& path);
    // Queues cancelling a file dialog, the toolkit's or a native one: no toolkit code can
    // choose a file in the desktop's own.
    void CancelFileDialog();

    const std::vector<DialogSeen>& Seen() const;
    // The answers queued and not yet used.
    int Pending() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace fw::testing
