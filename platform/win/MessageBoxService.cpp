/*
 * Answers message boxes from code and records them together with the beeps. The free functions go
 * to the service installed last, or to the fallback when there is none. Show puts up a window for
 * the box, gets the answer from the queue or from the default button, and then records the box.
 */
#include "platform/win/MessageBoxService.h"

#include "platform/win/detail/MessageBoxWindow.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace Headless {
namespace {

std::vector<MessageBoxService*>& Installed()
{
    static std::vector<MessageBoxService*> installed;
    return installed;
}

MessageBoxService& Current()
{
    return Installed().empty() ? MessageBoxService::Fallback() : *Installed().back();
}

std::string Hex(UINT value)
{
    // The longest 32-bit result, "0xFFFFFFFF", takes 11 characters with its terminator.
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

} // namespace

std::vector<int> ButtonsOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE:
        return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default:
        return {IDOK};
    }
}

int DefaultButtonOf(UINT type)
{
    const std::vector<int> buttons = ButtonsOf(type);
    // The default button's number sits in bits 8 and up: MB_YESNO | MB_DEFBUTTON2 gives index 1,
    // so IDNO. An index past the last button falls back to the first.
    const std::size_t index = (type & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

MessageBoxService::MessageBoxService() : m_installed(true)
{
    Installed().push_back(this);
}

MessageBoxService::MessageBoxService(FallbackTag) : m_installed(false) {}

MessageBoxService::~MessageBoxService()
{
    if (!m_installed) return;
    auto& installed = Installed();
    // Removed by value, not popped, so services may be destroyed in any order.
    installed.erase(std::remove(installed.begin(), installed.end(), this), installed.end());
}

void MessageBoxService::QueueAnswer(int answer)
{
    m_answers.push_back(answer);
}

const std::vector<MessageBoxCall>& MessageBoxService::Boxes() const
{
    return m_boxes;
}

const std::vector<UINT>& MessageBoxService::Beeps() const
{
    return m_beeps;
}

MessageBoxService& MessageBoxService::Fallback()
{
    static MessageBoxService fallback{FallbackTag{}};
    return fallback;
}

int MessageBoxService::Answer(const MessageBoxCall& box)
{
    if (m_answers.empty()) return DefaultButtonOf(box.type);
    const int answer = m_answers.front();
    // Taken off the queue before it is checked, so an answer that throws is used up and the next
    // box gets the one after it.
    m_answers.pop_front();
    const std::vector<int> buttons = ButtonsOf(box.type);
    if (std::find(buttons.begin(), buttons.end(), answer) == buttons.end())
        throw std::invalid_argument("MessageBox: answer " + std::to_string(answer) +
                                    " is not a button of a box of type " + Hex(box.type) + " (\"" + box.text + "\")");
    return answer;
}

int MessageBoxService::Show(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type)
{
    MessageBoxCall box{owner, text != nullptr ? text : "", caption != nullptr ? caption : "Error", type, 0};
    {
        // The box shows on the screen while it waits for its answer.
        const detail::MessageBoxWindow shown(box);
        // If Answer throws, the window is still taken down by its destructor, and the box is not
        // recorded.
        box.answer = Answer(box);
    }
    m_boxes.push_back(box);
    return box.answer;
}

void MessageBoxService::Beep(UINT type)
{
    m_beeps.push_back(type);
}

} // namespace Headless

int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type)
{
    return Headless::Current().Show(owner, text, caption, type);
}

BOOL MessageBeep(UINT type)
{
    Headless::Current().Beep(type);
    return TRUE;
}
