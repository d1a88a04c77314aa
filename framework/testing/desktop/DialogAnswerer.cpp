#include "framework/testing/desktop/DialogAnswerer.h"

#include "framework/testing/Activation.h"
#include "framework/testing/desktop/FrameWatch.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <deque>
#include <memory>
#include <optional>

namespace fw::testing {
namespace {

constexpr int kPollMs = 10;

enum class AnswerKind { AcceptMessageBox, ChooseFile, CancelFileDialog };

struct Answer {
    AnswerKind kind;
    std::string path;
};

void Accept(QMessageBox& box) {
    QAbstractButton* button = box.defaultButton();
    if (!button && !box.buttons().isEmpty()) button = box.buttons().front();
    if (button) QTest::mouseClick(button, Qt::LeftButton);
}

// The path goes into the name field whole, as a paste puts it. Typed key by key, it
// would select each folder on its way in the list, and a name field without the focus
// (the desktop gives the dialog the focus in its own time) keeps them selected, so
// Return would open a folder rather than choose the file.
void Choose(QFileDialog& dialog, const std::string& path) {
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (!name) return dialog.reject();
    ActivateWindow(dialog);
    name->setFocus();
    name->setText(QString::fromStdString(path));
    QTest::keyClick(name, Qt::Key_Return);
}

bool Fits(const Answer& answer, const QWidget& modal) {
    auto* files = qobject_cast<const QFileDialog*>(&modal);
    switch (answer.kind) {
    case AnswerKind::AcceptMessageBox: return qobject_cast<const QMessageBox*>(&modal) != nullptr;
    case AnswerKind::ChooseFile: return files && !IsNativeFileDialog(modal);
    case AnswerKind::CancelFileDialog: return files != nullptr;
    }
    return false;
}

void Dismiss(QWidget& modal) {
    if (auto* dialog = qobject_cast<QDialog*>(&modal)) return dialog->reject();
    modal.close();
}

}  // namespace

struct DialogAnswerer::State {
    QTimer timer;
    std::deque<Answer> queue;
    std::vector<DialogSeen> seen;

    QPointer<QWidget> watched;
    std::unique_ptr<FrameWatch> frames;  // of the watched dialog

    // Answering hides a dialog, and the program then deletes it, so that waits until its
    // frames let it (FrameWatch.h); then it is read once, its title and owner with it.
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !FramesLet(*modal)) return;
        const std::optional<DialogSeen> dialog = ReadDialog(*modal);
        if (dialog) Reply(*modal, *dialog);
    }

    // A native dialog shows no frames of the toolkit's; the toolkit's own are watched
    // from the moment it is on screen.
    bool FramesLet(QWidget& modal) {
        if (IsNativeFileDialog(modal)) return true;
        if (!modal.windowHandle() || !modal.windowHandle()->isExposed()) return false;
        if (&modal != watched) {
            watched = &modal;
            frames = std::make_unique<FrameWatch>(modal);
        }
        if (!frames->Ready()) return false;
        watched = nullptr;
        frames.reset();
        return true;
    }

    // The answer leaves the queue before it is given: answering may open another
    // dialog, whose event loop polls again.
    void Reply(QWidget& modal, const DialogSeen& dialog) {
        const bool fits = !queue.empty() && Fits(queue.front(), modal);
        seen.push_back(dialog);
        seen.back().answered = fits;
        if (!fits) return Dismiss(modal);
        const Answer answer = queue.front();
        queue.pop_front();
        Give(answer, modal);
    }

    static void Give(const Answer& answer, QWidget& modal) {
        switch (answer.kind) {
        case AnswerKind::AcceptMessageBox: return Accept(*qobject_cast<QMessageBox*>(&modal));
        case AnswerKind::ChooseFile: return Choose(*qobject_cast<QFileDialog*>(&modal), answer.path);
        case AnswerKind::CancelFileDialog: return qobject_cast<QFileDialog*>(&modal)->reject();
        }
    }
};

DialogAnswerer::DialogAnswerer() : state_(std::make_unique<State>()) {
    state_->timer.callOnTimeout([state = state_.get()] { state->Poll(); });
    state_->timer.start(kPollMs);
}

DialogAnswerer::~DialogAnswerer() = default;

void DialogAnswerer::AcceptMessageBox() { state_->queue.push_back({AnswerKind::AcceptMessageBox, ""}); }

void DialogAnswerer::ChooseFile(const std::string& path) { state_->queue.push_back({AnswerKind::ChooseFile, path}); }

void DialogAnswerer::CancelFileDialog() { state_->queue.push_back({AnswerKind::CancelFileDialog, ""}); }

const std::vector<DialogSeen>& DialogAnswerer::Seen() const { return state_->seen; }

int DialogAnswerer::Pending() const { return static_cast<int>(state_->queue.size()); }

}  // namespace fw::testing
