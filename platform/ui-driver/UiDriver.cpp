/*
 * Plays a prepared script against the modal windows and message boxes a program opens. Handlers
 * and expectations are queued first; the modal hook then passes each window to RunHandler and the
 * box hook each box to AnswerBox, which look for the matching entry and use it up. Something
 * unexpected throws UiDriverFailure on the spot, while entries still waiting when the driver is
 * destroyed go to a reporter shared by all drivers. File dialogs and popup menus are left to the
 * common dialog script, whose leftovers join the same report.
 */
#include "platform/ui-driver/UiDriver.h"

#include "platform/mfc/CWnd.h"
#include "platform/ui-driver/UiDriverFailure.h"
#include "platform/ui-driver/WindowDump.h"
#include "platform/win/WinTimers.h"
#include "platform/win/WinWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// "MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2": the flags as the program wrote them.
std::string FlagNames(UINT flags)
{
    static constexpr const char* Types[] = {"MB_OK",    "MB_OKCANCEL",    "MB_ABORTRETRYIGNORE", "MB_YESNOCANCEL",
                                            "MB_YESNO", "MB_RETRYCANCEL", "MB_CANCELTRYCONTINUE"};
    static constexpr const char* Icons[] = {nullptr, "MB_ICONSTOP", "MB_ICONQUESTION", "MB_ICONEXCLAMATION",
                                            "MB_ICONINFORMATION"};
    // Each field is shifted down to index its table: 0x134 has type 4, icon 3 and default button
    // 1, which gives the example above. Default buttons count from 0 in the flags but from 1 in
    // their names.
    const UINT type = flags & MB_TYPEMASK;
    std::string names = type < std::size(Types) ? Types[type] : "type " + std::to_string(type);
    const UINT icon = (flags & MB_ICONMASK) >> 4;
    // Icon 0 means no icon and is skipped, so the null at the start of the table is not read.
    if (icon != 0) names += std::string("|") + (icon < std::size(Icons) ? Icons[icon] : "icon " + std::to_string(icon));
    const UINT defaultButton = (flags & MB_DEFMASK) >> 8;
    if (defaultButton != 0) names += "|MB_DEFBUTTON" + std::to_string(defaultButton + 1);
    // Bits outside the three fields are kept as hex, so two differing flag values do not print
    // alike in a failure message.
    if (const UINT rest = flags & ~(MB_TYPEMASK | MB_ICONMASK | MB_DEFMASK)) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "|0x%X", rest);
        names += hex;
    }
    return names;
}

std::string Describe(const Headless::MessageBoxCall& box)
{
    return "message box " + WindowDump::Quoted(box.text) + " (caption " + WindowDump::Quoted(box.caption) + ", " +
           FlagNames(box.type) + ")";
}

std::string WhatOpened(HWND window, UINT templateId)
{
    // Id 0 stands for a window that was not made from a dialog template.
    return (templateId != 0 ? "dialog template " + std::to_string(templateId) : std::string("window")) + " " +
           WindowDump::Quoted(WindowDump::TextOf(window));
}

// No test framework to tell: say what is missing and stop, so it cannot pass unseen.
void AbortUnplayed(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
}

UiDriver::UnplayedReporter& Reporter()
{
    // Created on first use and returned by reference, so SetUnplayedReporter can replace it for
    // every driver in the process.
    static UiDriver::UnplayedReporter reporter = &AbortUnplayed;
    return reporter;
}

} // namespace

MessageBoxExpectation::MessageBoxExpectation(std::string text) : m_text(std::move(text)) {}

// A caption or flags left unset are not compared, and without an answer the box's default button
// is pressed.
MessageBoxExpectation& MessageBoxExpectation::Caption(std::string caption)
{
    m_caption = std::move(caption);
    return *this;
}

MessageBoxExpectation& MessageBoxExpectation::Flags(UINT flags)
{
    m_flags = flags;
    return *this;
}

MessageBoxExpectation& MessageBoxExpectation::Answer(int answer)
{
    m_answer = answer;
    return *this;
}

UiDriver::ModalHook::ModalHook(UiDriver& driver) : m_driver(driver) {}

BOOL UiDriver::ModalHook::Idle(CWnd& window, UINT templateId)
{
    return m_driver.RunHandler(window, templateId);
}

UiDriver::BoxHook::BoxHook(UiDriver& driver) : m_driver(driver) {}

int UiDriver::BoxHook::Answer(const Headless::MessageBoxCall& box)
{
    return m_driver.AnswerBox(box);
}

// The number of exceptions in flight is noted so that the destructor can tell whether a new one is
// unwinding its scope, even for a driver created while another exception was already being handled
// by a destructor.
UiDriver::UiDriver() : m_uncaughtAtStart(std::uncaught_exceptions()), m_modal(*this), m_boxService(*this) {}

UiDriver::~UiDriver()
{
    const std::vector<std::string> unplayed = Unplayed();
    // Stays silent when an exception is passing through: the script was cut short by that failure,
    // and the default reporter's abort would hide it.
    if (unplayed.empty() || std::uncaught_exceptions() > m_uncaughtAtStart) return;
    std::string message = "the UI script was not played to its end:";
    for (const std::string& line : unplayed)
        message += "\n  " + line;
    Reporter()(message);
}

// Returns the reporter it replaces so that the caller can put it back; null brings back the one
// that aborts.
UiDriver::UnplayedReporter UiDriver::SetUnplayedReporter(UnplayedReporter reporter)
{
    const UnplayedReporter previous = Reporter();
    Reporter() = reporter != nullptr ? reporter : &AbortUnplayed;
    return previous;
}

void UiDriver::OnDialog(UINT templateId, DialogHandler handler)
{
    m_handlers.push_back(Handler{templateId, {}, std::move(handler)});
}

void UiDriver::OnDialog(std::string caption, DialogHandler handler)
{
    // Template id 0 marks a handler that RunHandler matches by caption instead.
    m_handlers.push_back(Handler{0, std::move(caption), std::move(handler)});
}

MessageBoxExpectation& UiDriver::ExpectMessageBox(std::string text)
{
    // Queued at once with its text alone; the caller adds caption, flags and answer through the
    // returned reference.
    return m_boxes.emplace_back(std::move(text));
}

PopupMenuExpectation& UiDriver::ExpectPopupMenu()
{
    return m_commonDialogs.ExpectPopupMenu();
}

FileDialogExpectation& UiDriver::ExpectFileDialog()
{
    return m_commonDialogs.ExpectFileDialog();
}

void UiDriver::AdvanceClock(std::uint64_t milliseconds)
{
    Headless::AdvanceClock(milliseconds);
}

const std::vector<Headless::MessageBoxCall>& UiDriver::MessageBoxes() const
{
    return m_boxService.Boxes();
}

const std::vector<UINT>& UiDriver::Beeps() const
{
    return m_boxService.Beeps();
}

const CommonDialogScript& UiDriver::CommonDialogs() const
{
    return m_commonDialogs;
}

BOOL UiDriver::RunHandler(CWnd& window, UINT templateId)
{
    const HWND handle = window.GetSafeHwnd();
    // A window is handled once, so seeing it again means its handler returned without closing it.
    // The check comes before the search so that the window cannot use up a handler meant for a
    // later one.
    if (m_handled.count(handle) != 0)
        throw UiDriverFailure(WhatOpened(handle, templateId) + " is still open after its handler finished\n" +
                              WindowDump::Of(handle));
    const std::string caption = WindowDump::TextOf(handle);
    // The earliest queued match wins, so two handlers for the same template are played in the
    // order they were added, one per opening.
    const auto handler = std::find_if(m_handlers.begin(), m_handlers.end(), [&](const Handler& candidate) {
        return candidate.templateId != 0 ? candidate.templateId == templateId : candidate.caption == caption;
    });
    if (handler == m_handlers.end())
        throw UiDriverFailure("unexpected modal " + WhatOpened(handle, templateId) + "\n" + WindowDump::Of(handle));
    // The handler is moved out and its entry erased before it runs, because it may open another
    // dialog and so re-enter this method, or queue more handlers, either of which changes the list
    // under the iterator.
    const DialogHandler run = std::move(handler->run);
    m_handlers.erase(handler);
    m_handled.insert(handle);
    DialogView view(handle);
    run(view);
    return TRUE;
}

int UiDriver::AnswerBox(const Headless::MessageBoxCall& box)
{
    // Boxes are matched by exact text. Met entries stay in the list but are passed over, so the
    // same text expected twice is answered in the order queued.
    const auto expected = std::find_if(m_boxes.begin(), m_boxes.end(), [&](const MessageBoxExpectation& candidate) {
        return !candidate.m_met && candidate.m_text == box.text;
    });
    if (expected == m_boxes.end()) throw UiDriverFailure("unexpected " + Describe(box));
    // A wrong caption fails at once instead of trying a later expectation with the same text.
    if (expected->m_caption && *expected->m_caption != box.caption)
        throw UiDriverFailure(Describe(box) + ": the caption expected was " + WindowDump::Quoted(*expected->m_caption));
    // The whole value is compared: expecting MB_YESNO fails for a box that also has an icon flag.
    if (expected->m_flags && *expected->m_flags != box.type)
        throw UiDriverFailure(Describe(box) + ": the flags expected were " + FlagNames(*expected->m_flags));
    const std::vector<int> buttons = Headless::ButtonsOf(box.type);
    const int answer = expected->m_answer.value_or(Headless::DefaultButtonOf(box.type));
    // The answer has to be a button the box really shows: answering IDYES to an MB_OK box throws
    // instead of returning a result the program could not get from a person.
    if (std::find(buttons.begin(), buttons.end(), answer) == buttons.end())
        throw UiDriverFailure(Describe(box) + " has no button " + std::to_string(answer) + " to press");
    // Marked only after all checks have passed, so a box that failed one still counts as unplayed.
    expected->m_met = true;
    return answer;
}

std::vector<std::string> UiDriver::Unplayed() const
{
    std::vector<std::string> unmet;
    // A handler is erased when it runs, so those still listed were not used; boxes stay listed and
    // need the flag.
    for (const Handler& handler : m_handlers)
        unmet.push_back(handler.templateId != 0
                            ? "dialog template " + std::to_string(handler.templateId) + " never opened"
                            : "window " + WindowDump::Quoted(handler.caption) + " never opened");
    for (const MessageBoxExpectation& box : m_boxes)
        if (!box.m_met) unmet.push_back("message box " + WindowDump::Quoted(box.m_text) + " never shown");
    const std::vector<std::string> commonDialogs = m_commonDialogs.Unplayed();
    unmet.insert(unmet.end(), commonDialogs.begin(), commonDialogs.end());
    return unmet;
}
