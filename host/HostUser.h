#pragma once
// The host as the user of the dialogs it opens, on the same hooks a test's UI driver uses: when a modal loop falls
// idle the dialog is printed (the whole of what shows when it is new, what changed when something was done to it) and
// the next command is read and carried out on it; a message box, a popup menu or a file dialog is printed and waits for
// a command that answers it.

#include "host/DialogPrinter.h"
#include "platform/mfc/ModalDriver.h"
#include "platform/win/FileDialogService.h"
#include "platform/win/MessageBoxService.h"
#include "platform/win/PopupMenuService.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace KivoraHost {

class HostUser : public Mfc::ModalDriver,
                 public Headless::MessageBoxService,
                 public Headless::PopupMenuService,
                 public Headless::FileDialogService
{
public:
    // next reads the user's next command and carries it out; it throws HostError when there is none to read.
    HostUser(std::ostream& out, std::function<void()> next);

    // The dialog waiting for the user, or null.
    HWND GetDialog() const { return m_dialog; }
    // The box waiting for its answer, or null.
    const Headless::MessageBoxCall* GetBox() const { return m_box; }
    // Something was done to the dialog: it is printed again before the next command.
    void Acted() { m_dumpDue = true; }
    // Answers the waiting box with the button of that name (ok, cancel, yes, no, ...); HostError when it has none.
    void Press(const std::string& button);
    // The popup menu and the file dialog waiting for the user, or null.
    const Headless::PopupMenuCall* GetMenu() const { return m_menu; }
    const Headless::FileDialogCall* GetFileDialog() const { return m_fileDialog; }
    // Picks the waiting menu's entry of that text, or none; HostError when no entry of that text can be chosen.
    void ChooseEntry(const std::string& entry);
    void DismissMenu();
    // Answers the waiting file dialog with the path, or cancels it.
    void AnswerFile(std::optional<std::string> path);

    BOOL Idle(CWnd& window, UINT templateId) override;

protected:
    int Answer(const Headless::MessageBoxCall& box) override;
    UINT Choose(const Headless::PopupMenuCall& menu) override;
    Headless::FileDialogAnswer Answer(const Headless::FileDialogCall& dialog) override;

private:
    // Reads commands until one of them sets the answer; the waiting pointer names what waits meanwhile.
    template <class Call, class Value>
    Value WaitFor(const Call*& waiting, const Call& call, std::optional<Value>& answer);

    std::ostream& m_out;
    std::function<void()> m_next;
    HWND m_dialog = nullptr;
    HWND m_dumped = nullptr;
    DialogPrinter m_printer;
    bool m_dumpDue = false;
    const Headless::MessageBoxCall* m_box = nullptr;
    std::optional<int> m_answer;
    const Headless::PopupMenuCall* m_menu = nullptr;
    std::optional<UINT> m_chosen;
    const Headless::FileDialogCall* m_fileDialog = nullptr;
    std::optional<Headless::FileDialogAnswer> m_fileAnswer;
};

} // namespace KivoraHost
