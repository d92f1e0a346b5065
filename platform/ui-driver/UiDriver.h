#pragma once
// The headless user of tests and of the host, installed for its scope. It answers modal dialogs and message boxes as
// the script says: handlers are keyed by what opens (a dialog template id, or a window caption, which is all a window
// without a template has) and each runs once, in the order given for its key. A modal window or message box nothing
// expects, and a handler that leaves its dialog open, fail at once with UiDriverFailure, naming what was on screen.
// Handlers and expectations still waiting when the driver goes are the script's unplayed rest, handed to the
// unplayed reporter.
//
//   UiDriver ui;
//   ui.OnDialog(IDD_GATE, [](DialogView& d) { d.SetText(IDC_NAME, "Main gate"); d.Ok(); });
//   ui.ExpectMessageBox("Gate type change").Answer(IDYES);
//   EXPECT_EQ(IDOK, dialog.DoModal());

#include "platform/mfc/ModalDriver.h"
#include "platform/ui-driver/CommonDialogScript.h"
#include "platform/ui-driver/DialogView.h"
#include "platform/win/MessageBoxService.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A message box the script expects, by its exact text; caption and flags are checked when given.
class MessageBoxExpectation
{
public:
    explicit MessageBoxExpectation(std::string text);

    MessageBoxExpectation& Caption(std::string caption);
    // The MB_ flags exactly as the box is shown with them.
    MessageBoxExpectation& Flags(UINT flags);
    // The button the user presses; without one, the box's default button.
    MessageBoxExpectation& Answer(int answer);

private:
    friend class UiDriver;

    std::string m_text;
    std::optional<std::string> m_caption;
    std::optional<UINT> m_flags;
    std::optional<int> m_answer;
    bool m_met = false;
};

class UiDriver
{
public:
    using DialogHandler = std::function<void(DialogView&)>;

    using UnplayedReporter = void (*)(const std::string& message);

    UiDriver();
    // Reports the unplayed rest of the script, unless an exception is already on its way.
    ~UiDriver();
    UiDriver(const UiDriver&) = delete;
    UiDriver& operator=(const UiDriver&) = delete;

    void OnDialog(UINT templateId, DialogHandler handler);
    void OnDialog(std::string caption, DialogHandler handler);
    MessageBoxExpectation& ExpectMessageBox(std::string text);
    // Popup menus and file dialogs, each kind in the order they open (see CommonDialogScript.h).
    PopupMenuExpectation& ExpectPopupMenu();
    FileDialogExpectation& ExpectFileDialog();

    // Moves the virtual clock on, delivering the timers that fall due.
    void AdvanceClock(std::uint64_t milliseconds);

    // The boxes shown while the driver was installed, with their answers.
    const std::vector<Headless::MessageBoxCall>& MessageBoxes() const;
    const std::vector<UINT>& Beeps() const;
    // The popup menus and file dialogs shown, with what the script picked.
    const CommonDialogScript& CommonDialogs() const;
    // Handlers and expected boxes not used yet, one line each.
    std::vector<std::string> Unplayed() const;

    // Test programs link kivora_ui_driver_gtest, which makes an unplayed script a test failure; without a reporter
    // the message is printed and the program aborts. Answers the reporter it replaces.
    static UnplayedReporter SetUnplayedReporter(UnplayedReporter reporter);

private:
    struct Handler
    {
        UINT templateId; // 0 when keyed by caption
        std::string caption;
        DialogHandler run;
    };

    class ModalHook : public Mfc::ModalDriver
    {
    public:
        explicit ModalHook(UiDriver& driver);
        BOOL Idle(CWnd& window, UINT templateId) override;

    private:
        UiDriver& m_driver;
    };

    class BoxHook : public Headless::MessageBoxService
    {
    public:
        explicit BoxHook(UiDriver& driver);

    protected:
        int Answer(const Headless::MessageBoxCall& box) override;

    private:
        UiDriver& m_driver;
    };

    BOOL RunHandler(CWnd& window, UINT templateId);
    int AnswerBox(const Headless::MessageBoxCall& box);

    std::deque<Handler> m_handlers;
    std::deque<MessageBoxExpectation> m_boxes;
    std::set<HWND> m_handled;
    int m_uncaughtAtStart;
    ModalHook m_modal;
    BoxHook m_boxService;
    CommonDialogScript m_commonDialogs;
};
