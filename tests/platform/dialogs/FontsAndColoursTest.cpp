// Fonts a window is given and the colours a parent or a control chooses, read from what the controls drew; and the
// focus frame, which inverts what is under it.

#include "platform/mfc/CBrush.h"
#include "platform/mfc/CClientDC.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/CStatic.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/DrawingRecord.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"
#include "platform/win/WindowPicture.h"
#include "resources/ResourceTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The driver's handlers are registered under this id too, so it must match the one each dialog is
// constructed with.
constexpr UINT ColoursTemplate = 66300;

constexpr int IDC_PLAIN = 3401;
constexpr int IDC_CHOSEN = 3402;
constexpr int IDC_OWN = 3403;
constexpr int IDC_RIGHT = 3404;
constexpr int IDC_FIELD = 3405;

constexpr DWORD Child = WS_CHILD | WS_VISIBLE;

// Positions are in dialog units. The right-aligned static is wider and taller than the others,
// which leaves room for its text in the larger font the font test gives it.
constexpr Resources::DialogControl kControls[] = {
    {IDC_PLAIN, "Static", "Plain", Child | SS_LEFT, 0, {7, 7, 60, 8}},
    {IDC_CHOSEN, "Static", "Chosen", Child | SS_LEFT, 0, {7, 17, 60, 8}},
    {IDC_OWN, "Static", "Own", Child | SS_LEFT, 0, {7, 27, 60, 8}},
    {IDC_RIGHT, "Static", "Wide", Child | SS_RIGHT, 0, {7, 37, 100, 20}},
    {IDC_FIELD, "Edit", "typed", Child | WS_BORDER | ES_AUTOHSCROLL, 0, {7, 60, 60, 14}},
    {IDCANCEL, "Button", "Cancel", Child | BS_PUSHBUTTON, 0, {7, 80, 50, 14}},
};

// DS_SETFONT is what makes the font entry count; the font test reads that font back before it sets
// another.
constexpr Resources::DialogTemplate kDialogs[] = {
    {ColoursTemplate,
     "Colours",
     WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 120, 100},
     {8, "MS Shell Dlg"},
     kControls},
};

// The table must stay above the registrar: objects in one source file are constructed in the order
// they are declared, and the registrar takes the table in its constructor.
const Resources::ResourceTable kTable{"font and colour tests", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

// These five colours all differ, so a colour read back from a drawing tells who chose it.
constexpr COLORREF ParentText = RGB(200, 0, 0);
constexpr COLORREF ParentFace = RGB(0, 0, 160);
constexpr COLORREF OwnText = RGB(0, 120, 0);
constexpr COLORREF OwnFace = RGB(250, 240, 0);
constexpr COLORREF EditText = RGB(90, 0, 90);

// Chooses its own colours; a null brush leaves them to the parent.
class OwnColourStatic : public CStatic
{
public:
    bool choose = true;

protected:
    // Answers the colour question that the parent reflects back to the control. The text colour is
    // set on the device context and the face goes back as the brush. The null answer leaves before
    // touching the context, so neither colour changes.
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor)
    {
        kinds.push_back(nCtlColor);
        if (!choose) return nullptr;
        pDC->SetTextColor(OwnText);
        return m_face;
    }

public:
    // Records each question, including those answered with no brush, so a test can tell a control
    // that declined from one that was never asked.
    std::vector<UINT> kinds;

private:
    // A member, because the handler returns only a handle: the brush must still exist when the
    // control fills its background after the handler has returned.
    CBrush m_face{OwnFace};

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OwnColourStatic, CStatic)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

// Colours one static and the edit itself, and leaves the others to the default, which lets a control choose.
class ColourDialog : public CDialog
{
public:
    ColourDialog() : CDialog(ColoursTemplate) {}

    OwnColourStatic own;
    std::vector<std::pair<int, UINT>> asked;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The static already exists, built from the template. Subclassing routes its messages
        // through the object's own map, without which the reflected question would not reach
        // CtlColor.
        own.SubclassDlgItem(IDC_OWN, this);
        return TRUE;
    }

    // The question is recorded before any choice is made, so the early return for the chosen
    // static does not hide it. That return also skips the default, so that static is never asked
    // to choose for itself.
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        asked.emplace_back(pWnd->GetDlgCtrlID(), nCtlColor);
        if (pWnd->GetDlgCtrlID() == IDC_CHOSEN) {
            pDC->SetTextColor(ParentText);
            return m_face;
        }
        // Only the text colour is set for the edit; the brush still comes from the default call
        // below, so the field shows a mix of both.
        if (nCtlColor == CTLCOLOR_EDIT) pDC->SetTextColor(EditText);
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    }

private:
    CBrush m_face{ParentFace};

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ColourDialog, CDialog)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

// A dialog without a handler of its own: a reflecting control still chooses.
class PlainDialog : public CDialog
{
public:
    PlainDialog() : CDialog(ColoursTemplate) {}

    OwnColourStatic own;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        own.SubclassDlgItem(IDC_OWN, this);
        return TRUE;
    }
};

// Returns the earliest operation of that kind, or null if the control drew none. The pointer
// refers to an element of the record, not to a copy.
const Headless::DrawOp* FirstOf(HWND control, Headless::DrawOpKind kind)
{
    for (const Headless::DrawOp& op : Headless::RecordOf(control))
        if (op.kind == kind) return &op;
    return nullptr;
}

struct Drawn
{
    COLORREF face;
    COLORREF text;
};

// The first fill stands for the face and the first text for the text colour. A missing operation
// yields CLR_INVALID, which no RGB value equals, so the comparison fails instead of reading
// through null.
Drawn DrawnBy(HWND control)
{
    const Headless::DrawOp* fill = FirstOf(control, Headless::DrawOpKind::Fill);
    const Headless::DrawOp* text = FirstOf(control, Headless::DrawOpKind::Text);
    return {fill != nullptr ? fill->brush.lbColor : CLR_INVALID, text != nullptr ? text->textColour : CLR_INVALID};
}

TEST(FontsAndColoursTest, AControlPaintsWithTheColoursItsParentOrItselfChooses)
{
    UiDriver ui;
    ColourDialog dialog;
    // Registered before DoModal, which does not return until the dialog closes; the checks run
    // while it is open.
    ui.OnDialog(ColoursTemplate, [&](DialogView& d) {
        // The picture itself is not used. It is asked for so that the controls draw, and their
        // records are read afterwards.
        Headless::PictureOf(d.Window());
        const struct
        {
            const char* name;
            int control;
            Drawn expected;
        } cases[] = {
            {"the default colours", IDC_PLAIN, {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_WINDOWTEXT)}},
            {"chosen by the parent", IDC_CHOSEN, {ParentFace, ParentText}},
            {"chosen by the control, reflected", IDC_OWN, {OwnFace, OwnText}},
            {"the parent's text colour over the default face", IDC_FIELD, {GetSysColor(COLOR_WINDOW), EditText}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const Drawn drawn = DrawnBy(d.Control(c.control));
            EXPECT_EQ(c.expected.face, drawn.face);
            EXPECT_EQ(c.expected.text, drawn.text);
        }
        // Compares the whole list, so a second question during the drawing would fail as surely as
        // a wrong kind.
        EXPECT_EQ(std::vector<UINT>{CTLCOLOR_STATIC}, dialog.own.kinds);
        d.Cancel();
    });
    dialog.DoModal();
    // The parent hears every question with the kind of control asking.
    for (const auto& [control, kind] : dialog.asked) {
        SCOPED_TRACE(control);
        EXPECT_EQ(control == IDC_FIELD ? CTLCOLOR_EDIT : control == IDCANCEL ? CTLCOLOR_BTN : CTLCOLOR_STATIC, kind);
    }
}

TEST(FontsAndColoursTest, AReflectingControlChoosesUnderAParentWithoutAHandlerAndANullBrushLeavesTheDefault)
{
    for (const bool choose : {true, false}) {
        SCOPED_TRACE(choose ? "the control chooses" : "the control answers no brush");
        UiDriver ui;
        PlainDialog dialog;
        // Must be set before DoModal, since the control is asked while the dialog is open.
        dialog.own.choose = choose;
        ui.OnDialog(ColoursTemplate, [&](DialogView& d) {
            Headless::PictureOf(d.Window());
            const Drawn drawn = DrawnBy(d.Control(IDC_OWN));
            EXPECT_EQ(choose ? OwnFace : GetSysColor(COLOR_BTNFACE), drawn.face);
            EXPECT_EQ(choose ? OwnText : GetSysColor(COLOR_WINDOWTEXT), drawn.text);
            // Without this, the round with no brush would also pass if the control had never been
            // asked, because the default colours look the same.
            EXPECT_FALSE(dialog.own.kinds.empty());
            d.Cancel();
        });
        dialog.DoModal();
    }
}

TEST(FontsAndColoursTest, AControlMeasuresAndDrawsItsTextInTheFontItWasGiven)
{
    UiDriver ui;
    // Declared ahead of the dialog and so destroyed after it: SetFont does not take the font over,
    // and the window goes on using the handle.
    CFont large;
    // The bar graph's font: the face does not change the metrics, only the height does.
    ASSERT_TRUE(large.CreateFont(22, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, PROOF_QUALITY, 4, "New Times Roman"));
    LOGFONT given{};
    ASSERT_NE(0, large.GetLogFont(&given));
    EXPECT_EQ(22, given.lfHeight);
    EXPECT_EQ(OUT_TT_PRECIS, given.lfOutPrecision);
    EXPECT_EQ(PROOF_QUALITY, given.lfQuality);
    EXPECT_EQ(4, given.lfPitchAndFamily);
    EXPECT_STREQ("New Times Roman", given.lfFaceName);

    CDialog dialog(ColoursTemplate);
    ui.OnDialog(ColoursTemplate, [&](DialogView& d) {
        CWnd* right = dialog.GetDlgItem(IDC_RIGHT);
        // The template's font first: 8 points at 96 dots per inch.
        ASSERT_NE(nullptr, right->GetFont());
        LOGFONT templateFont{};
        right->GetFont()->GetLogFont(&templateFont);
        // 8 * 96 / 72 is 10.67, rounded to 11. The minus sign marks a character height; a positive
        // value, such as the 22 above, asks for a cell height.
        EXPECT_EQ(-11, templateFont.lfHeight);

        right->SetFont(&large);
        EXPECT_EQ(large.m_hObject, right->GetFont()->m_hObject);
        Headless::PictureOf(d.Window());
        const Headless::DrawOp* text = FirstOf(right->m_hWnd, Headless::DrawOpKind::Text);
        ASSERT_NE(nullptr, text);
        EXPECT_EQ(22, text->font.lfHeight);
        // Em 22 - ceil(22 / 7) = 18, so each character advances MulDiv(18, 6, 11) = 10 pixels; right-aligned.
        RECT client{};
        right->GetClientRect(&client);
        // "Wide" has four characters, so the text starts 40 pixels left of the right edge.
        // Left-aligned text would start at the same place whatever its width and would prove
        // nothing about the font.
        EXPECT_EQ(client.right - 4 * 10, text->points.front().x);

        CClientDC dc(right);
        // A fresh device context does not carry the window's font, so it is selected by hand, and
        // the previous one is put back before the context is released.
        CFont* previous = dc.SelectObject(right->GetFont());
        TEXTMETRIC metrics{};
        dc.GetTextMetrics(&metrics);
        EXPECT_EQ(21, metrics.tmHeight);
        EXPECT_EQ(10, metrics.tmAveCharWidth);
        // The same four times 10 pixels as in the drawing, so measuring and drawing agree.
        EXPECT_EQ(40, dc.GetTextExtent("Wide").cx);
        dc.SelectObject(previous);
        d.Cancel();
    });
    dialog.DoModal();
}

TEST(FontsAndColoursTest, AWindowOfItsOwnClassKeepsNoFont)
{
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "plain", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    CFont font;
    // The size is in tenths of a point, so 100 means 10 points.
    font.CreatePointFont(100, "Arial");
    window.SetFont(&font);
    // Keeping a font is up to each window class. The default handling of WM_SETFONT stores
    // nothing, so there is none to return.
    EXPECT_EQ(nullptr, window.GetFont());
}

TEST(FontsAndColoursTest, AFocusFrameInvertsEveryOtherPixelAndASecondOneTakesItAway)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, 8, 6);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    const RECT whole = {0, 0, 8, 6};
    FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // The right and bottom edges are exclusive: the frame covers columns 1 to 6 and rows 1 to 4.
    const RECT frame = {1, 1, 7, 5};
    ASSERT_TRUE(DrawFocusRect(dc, &frame));

    // What is drawn through a memory context is recorded under the bitmap selected into it.
    const Headless::DrawingRecord& record = Headless::RecordOf(bitmap);
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(Headless::DrawOpKind::FocusRect, record.back().kind);
    EXPECT_EQ(frame.left, record.back().rect.left);
    EXPECT_EQ(frame.bottom, record.back().rect.bottom);

    std::string rows;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x)
            rows += GetPixel(dc, x, y) == RGB(0, 0, 0) ? '#' : '.';
        rows += '\n';
    }
    // On the frame's border, the pixels whose x + y is even are inverted: (1,1), (3,1) and (5,1)
    // on top, then (6,2) on the right and (1,3) on the left. The inside stays white.
    EXPECT_EQ("........\n"
              ".#.#.#..\n"
              "......#.\n"
              ".#......\n"
              "..#.#.#.\n"
              "........\n",
              rows);

    // The rectangle must be the same one: inverting the same pixels again brings back the white.
    DrawFocusRect(dc, &frame);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, x, y)) << x << "," << y;
    // A bitmap cannot be deleted while it is selected into a context, so the old one goes back
    // first.
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

} // namespace
