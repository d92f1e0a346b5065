/*
 * Checks what a styled button draws and that it still reports clicks like an ordinary one. The
 * look is tested on the recorded drawing operations rather than on pixels: the host is painted,
 * then the button's record is searched for its text and for a frame. Style, alignment, colour and
 * enabled state must be set before that painting, since the record shows the state at the time of
 * drawing.
 */
#include "platform/mfc/CMFCButton.h"

#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/DrawingRecord.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"
#include "platform/win/WindowPicture.h"
#include "tests/platform/dialogs/TestDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace TestDialogs;
using Headless::DrawOpKind;

constexpr UINT ButtonId = 3001;

TEST(CMFCButtonTest, AStatusLineIsBorderlessColouredTextAsItsStylesSay)
{
    struct LookCase
    {
        const char* name;
        CMFCButton::FlatStyle flat;
        CMFCButton::AlignStyle align;
        DWORD style;
        bool enabled;
        bool framed;
        UINT format; // the alignment and line bits of DrawText
        COLORREF colour;
    };
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    // BS_MULTILINE decides between wrapped text and a single line centred vertically, and the flat
    // style decides whether a frame is drawn.
    const LookCase cases[] = {
        {"status line", CMFCButton::BUTTONSTYLE_NOBORDERS, CMFCButton::ALIGN_LEFT, BS_MULTILINE, true, false,
         DT_LEFT | DT_WORDBREAK, RGB(192, 0, 0)},
        {"plain button", CMFCButton::BUTTONSTYLE_3D, CMFCButton::ALIGN_CENTER, 0, true, true,
         DT_CENTER | DT_SINGLELINE | DT_VCENTER, RGB(192, 0, 0)},
        {"right on one line", CMFCButton::BUTTONSTYLE_NOBORDERS, CMFCButton::ALIGN_RIGHT, 0, true, false,
         DT_RIGHT | DT_SINGLELINE | DT_VCENTER, RGB(192, 0, 0)},
        {"disabled shows grey", CMFCButton::BUTTONSTYLE_NOBORDERS, CMFCButton::ALIGN_LEFT, BS_MULTILINE, false, false,
         DT_LEFT | DT_WORDBREAK, grey},
    };
    // Masks out other DrawText bits before comparing. DT_LEFT is zero, so left alignment is proved
    // by the absence of the centre and right bits.
    constexpr UINT Layout = DT_LEFT | DT_CENTER | DT_RIGHT | DT_WORDBREAK | DT_SINGLELINE | DT_VCENTER;
    UiDriver ui;
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.name);
        HostDialog host;
        ASSERT_TRUE(host.Create(HostTemplate));
        CMFCButton status;
        ASSERT_TRUE(status.Create("The condition is valid", WS_VISIBLE | BS_PUSHBUTTON | c.style, RECT{10, 10, 200, 40},
                                  &host, ButtonId));
        status.m_nFlatStyle = c.flat;
        status.m_nAlignStyle = c.align;
        // The red is set in the disabled case too, where the system's grey must win over it.
        status.SetTextColor(RGB(192, 0, 0));
        status.EnableWindow(c.enabled);
        Headless::PictureOf(host);
        const Headless::DrawingRecord& record = Headless::RecordOf(status.GetSafeHwnd());
        const auto text = std::find_if(record.begin(), record.end(),
                                       [](const Headless::DrawOp& op) { return op.kind == DrawOpKind::Text; });
        // Stops the test when no text was drawn, because the lines below read through the
        // iterator.
        ASSERT_NE(record.end(), text);
        EXPECT_EQ("The condition is valid", text->text);
        EXPECT_EQ(c.colour, text->textColour);
        EXPECT_EQ(c.format, text->format & Layout);
        // Either operation counts as a frame, so a borderless button must have drawn neither.
        const bool framed = std::any_of(record.begin(), record.end(), [](const Headless::DrawOp& op) {
            return op.kind == DrawOpKind::FrameControl || op.kind == DrawOpKind::Edge;
        });
        EXPECT_EQ(c.framed, framed);
    }
}

TEST(CMFCButtonTest, ItStillClicksAsAButton)
{
    UiDriver ui;
    HostDialog host;
    ASSERT_TRUE(host.Create(HostTemplate));
    CMFCButton button;
    ASSERT_TRUE(button.Create("Add", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, RECT{10, 10, 80, 30}, &host, ButtonId));
    // Discards entries from the set-up, because the check compares the whole log: one click must
    // give exactly one notification.
    host.m_log.clear();
    DialogView(host).Click(ButtonId);
    EXPECT_EQ(std::vector<std::string>{std::to_string(ButtonId) + " BN_CLICKED unchecked"}, host.m_log);
}

} // namespace
