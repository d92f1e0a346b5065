#include "host/HostUser.h"

#include "host/HostError.h"
#include "platform/mfc/CWnd.h"
#include "platform/ui-driver/WindowDump.h"

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

namespace KivoraHost {

namespace {

struct ButtonName
{
    int id;
    const char* name;
};

constexpr ButtonName ButtonNames[] = {{IDOK, "ok"},       {IDCANCEL, "cancel"}, {IDABORT, "abort"},
                                      {IDRETRY, "retry"}, {IDIGNORE, "ignore"}, {IDYES, "yes"},
                                      {IDNO, "no"},       {IDTRYAGAIN, "try"},  {IDCONTINUE, "continue"}};

// "yes no cancel": the box's buttons as they are answered, left to right.
std::string ButtonsText(const Headless::MessageBoxCall& box)
{
    std::string text;
    for (const int id : Headless::ButtonsOf(box.type))
        for (const ButtonName& button : ButtonNames)
            if (button.id == id) text += (text.empty() ? "" : " ") + std::string(button.name);
    return text;
}

} // namespace

HostUser::HostUser(std::ostream& out, std::function<void()> next) : m_out(out), m_next(std::move(next)) {}

void HostUser::Press(const std::string& name)
{
    if (m_box == nullptr) throw HostError("no message box is waiting for an answer");
    const std::vector<int> buttons = Headless::ButtonsOf(m_box->type);
    for (const ButtonName& button : ButtonNames)
        if (name == button.name && std::find(buttons.begin(), buttons.end(), button.id) != buttons.end()) {
            m_answer = button.id;
            return;
        }
    throw HostError("the message box has no " + name + " button: answer " + ButtonsText(*m_box));
}

BOOL HostUser::Idle(CWnd& window, UINT)
{
    const HWND previous = std::exchange(m_dialog, window.GetSafeHwnd());
    if (m_dialog != m_dumped || m_dumpDue) {
        m_out << WindowDump::Of(m_dialog);
        m_dumped = m_dialog;
        m_dumpDue = false;
    }
    // The command may be the one that ends the loop, or fail and take the loop down with it.
    try {
        m_next();
    } catch (...) {
        m_dialog = previous;
        throw;
    }
    m_dialog = previous;
    return TRUE;
}

int HostUser::Answer(const Headless::MessageBoxCall& box)
{
    m_out << "message box " << WindowDump::Quoted(box.caption) << ": " << WindowDump::Quoted(box.text) << " ["
          << ButtonsText(box) << "]\n";
    const Headless::MessageBoxCall* previous = std::exchange(m_box, &box);
    m_answer.reset();
    try {
        while (!m_answer)
            m_next();
    } catch (...) {
        m_box = previous;
        throw;
    }
    m_box = previous;
    m_dumpDue = true;
    return *std::exchange(m_answer, std::nullopt);
}

} // namespace KivoraHost
