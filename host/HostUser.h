#pragma once
// The host as the user of the dialogs it opens, on the same hook a test's UI driver uses: when a modal loop falls
// idle the dialog is printed (when it is new or something was done to it) and the next command is read and carried
// out on it; a message box is printed with its caption, text and buttons and waits for a command that answers it.

#include "platform/mfc/ModalDriver.h"
#include "platform/win/MessageBoxService.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace KivoraHost {

class HostUser : public Mfc::ModalDriver, public Headless::MessageBoxService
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

    BOOL Idle(CWnd& window, UINT templateId) override;

protected:
    int Answer(const Headless::MessageBoxCall& box) override;

private:
    std::ostream& m_out;
    std::function<void()> m_next;
    HWND m_dialog = nullptr;
    HWND m_dumped = nullptr;
    bool m_dumpDue = false;
    const Headless::MessageBoxCall* m_box = nullptr;
    std::optional<int> m_answer;
};

} // namespace KivoraHost
