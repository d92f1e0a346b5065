/*
 * Lets typed commands play the user of modal dialogs, message boxes, popup menus and file dialogs.
 * Each request is printed and then hands control to the m_next callback, whose command comes back
 * through Press, ChooseEntry, DismissMenu or AnswerFile to leave an answer. Requests can nest,
 * since a command may open another dialog, so each one saves what was waiting before it and
 * restores it on return or exception.
 */
#include "host/HostUser.h"

#include "host/HostError.h"
#include "platform/mfc/CWnd.h"
#include "platform/ui-driver/CommonDialogScript.h"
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
    // The outer loop runs over the box's buttons, so the text keeps their order and not the
    // table's.
    std::string text;
    for (const int id : Headless::ButtonsOf(box.type))
        for (const ButtonName& button : ButtonNames)
            if (button.id == id) text += (text.empty() ? "" : " ") + std::string(button.name);
    return text;
}

// " (stop)": the box's icon, as a person sees it before reading.
std::string IconText(UINT type)
{
    // The icon is a number within the mask, not single bits: MB_ICONEXCLAMATION is 0x30, which
    // contains both 0x10 for stop and 0x20 for question, so testing bits would mistake it.
    switch (type & MB_ICONMASK) {
    case MB_ICONSTOP:
        return " (stop)";
    case MB_ICONQUESTION:
        return " (question)";
    case MB_ICONEXCLAMATION:
        return " (exclamation)";
    case MB_ICONINFORMATION:
        return " (information)";
    default:
        return "";
    }
}

} // namespace

HostUser::HostUser(std::ostream& out, std::function<void()> next) : m_out(out), m_next(std::move(next)) {}

void HostUser::Press(const std::string& name)
{
    if (m_box == nullptr) throw HostError("no message box is waiting for an answer");
    const std::vector<int> buttons = Headless::ButtonsOf(m_box->type);
    // The name must match exactly and the box must have the button: "ok" on a yes/no box falls
    // through to the error, which lists "yes no".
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
    // After a nested dialog closes, m_dumped still holds its handle, so the outer dialog goes
    // through Opened again instead of Changed. The flag is cleared before the command runs, so an
    // Acted call made by that command counts for the next idle.
    if (m_dialog != m_dumped || m_dumpDue) {
        m_out << (m_dialog != m_dumped ? m_printer.Opened(m_dialog) : m_printer.Changed(m_dialog));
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

template <class Call, class Value>
Value HostUser::WaitFor(const Call*& waiting, const Call& call, std::optional<Value>& answer)
{
    const Call* previous = std::exchange(waiting, &call);
    // An answer left from earlier must not end this wait.
    answer.reset();
    try {
        // Tests whether there is an answer, not its value, so the 0 of a dismissed menu ends the
        // wait too. A command that answers nothing just leads to the next one.
        while (!answer)
            m_next();
    } catch (...) {
        waiting = previous;
        throw;
    }
    waiting = previous;
    m_dumpDue = true;
    // Empties the answer while taking it; otherwise an outer wait of the same kind would accept it
    // as its own.
    return *std::exchange(answer, std::nullopt);
}

int HostUser::Answer(const Headless::MessageBoxCall& box)
{
    m_out << "message box " << WindowDump::Quoted(box.caption) << IconText(box.type) << ": "
          << WindowDump::Quoted(box.text) << " [" << ButtonsText(box) << "]\n";
    return WaitFor(m_box, box, m_answer);
}

void HostUser::ChooseEntry(const std::string& text)
{
    if (m_menu == nullptr) throw HostError("no popup menu is waiting for a choice");
    const Headless::MenuEntry* entry = CommonDialogScript::FindEntry(m_menu->items, text);
    if (entry == nullptr) throw HostError("the popup menu has no entry " + WindowDump::Quoted(text));
    if (!entry->IsChoosable()) throw HostError("the popup menu's entry " + WindowDump::Quoted(text) + " is grayed");
    m_chosen = entry->id;
}

void HostUser::DismissMenu()
{
    if (m_menu == nullptr) throw HostError("no popup menu is waiting for a choice");
    m_chosen = 0;
}

UINT HostUser::Choose(const Headless::PopupMenuCall& menu)
{
    m_out << CommonDialogScript::Describe(menu) << " [choose ENTRY, or cancel]\n";
    return WaitFor(m_menu, menu, m_chosen);
}

void HostUser::AnswerFile(std::optional<std::string> path)
{
    if (m_fileDialog == nullptr) throw HostError("no file dialog is waiting for an answer");
    // An empty path stands for cancelling the dialog.
    m_fileAnswer = Headless::FileDialogAnswer{std::move(path), 0};
}

Headless::FileDialogAnswer HostUser::Answer(const Headless::FileDialogCall& dialog)
{
    m_out << CommonDialogScript::Describe(dialog) << " [file PATH, or cancel]\n";
    return WaitFor(m_fileDialog, dialog, m_fileAnswer);
}

} // namespace KivoraHost
