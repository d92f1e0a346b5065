/*
 * Draws a colour swatch on a button and runs the dialogs that change it. A click goes through
 * OnClicked to ChooseColour, which opens the palette and, if asked, the dialog for any colour,
 * then updates the colour and the automatic flag that GetColour and OnPaint read. The dialog
 * templates are built at compile time from the colour table, and a colour's place in that table
 * fixes its control id, its cell and the entry looked up after a pick.
 */
#include "platform/halvix/CPaletteButton.h"

#include "platform/mfc/CClientDC.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/WinControls.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinWindow.h"
#include "resources/ResourceTable.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

IMPLEMENT_DYNAMIC(CPaletteButton, CButton)

BEGIN_MESSAGE_MAP(CPaletteButton, CButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, &CPaletteButton::OnClicked)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

using Resources::DialogControl;

struct PaletteColour
{
    const char* name;
    COLORREF colour;
};

// The order matters: entry 0 has the first colour id, 1001, and the rest follow one by one. The
// names become the captions of the cells.
constexpr PaletteColour kColours[] = {
    {"Black", RGB(0, 0, 0)},
    {"Dark Red", RGB(128, 0, 0)},
    {"Red", RGB(255, 0, 0)},
    {"Orange", RGB(255, 128, 0)},
    {"Yellow", RGB(255, 255, 0)},
    {"Green", RGB(0, 128, 0)},
    {"Teal", RGB(0, 128, 128)},
    {"Blue", RGB(0, 0, 255)},
    {"Indigo", RGB(75, 0, 130)},
    {"Violet", RGB(128, 0, 128)},
    {"White", RGB(255, 255, 255)},
    {"Grey", RGB(128, 128, 128)},
    {"Light Grey", RGB(192, 192, 192)},
    {"Pink", RGB(255, 192, 203)},
    {"Gold", RGB(255, 215, 0)},
    {"Lime", RGB(0, 255, 0)},
    {"Cyan", RGB(0, 255, 255)},
    {"Sky Blue", RGB(135, 206, 235)},
    {"Navy", RGB(0, 0, 128)},
    {"Brown", RGB(139, 69, 19)},
};
constexpr int ColourCount = static_cast<int>(std::size(kColours));
// A cell id that reached IDC_OTHER would be taken for the other button. The 20 colours use 1001 to
// 1020, which leaves room for nine more.
static_assert(CPaletteButton::IDC_FIRST_COLOUR + ColourCount <= CPaletteButton::IDC_OTHER);

// Cells and gaps in dialog units; the palette lays its cells out again for its number of columns.
constexpr short Margin = 4;
constexpr short Cell = 14;
constexpr short Gap = 2;
// Ten cells with the nine gaps between them: 10 * 16 - 2 = 158 units.
constexpr short Wide = 10 * (Cell + Gap) - Gap;
constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// Places a cell in rows of ten below the automatic button. Index 13 is column 3 of row 1, so x is
// 4 + 3 * 16 = 52 and y is 4 + 14 + 2 + 16 = 36.
constexpr DialogControl Cells(int index)
{
    return {CPaletteButton::IDC_FIRST_COLOUR + index,
            "Button",
            kColours[index].name,
            Push,
            0,
            {static_cast<short>(Margin + index % 10 * (Cell + Gap)),
             static_cast<short>(Margin + Cell + Gap + index / 10 * (Cell + Gap)), Cell, Cell}};
}

// Expands the index sequence into one cell per colour, between the automatic and other buttons
// that account for the 2 in the array size. Those two have no caption here, since the owner
// supplies their labels at run time.
template <std::size_t... Index>
constexpr std::array<DialogControl, sizeof...(Index) + 2> PaletteControls(std::index_sequence<Index...>)
{
    return {{{CPaletteButton::IDC_AUTOMATIC, "Button", "", Push, 0, {Margin, Margin, Wide, Cell}},
             Cells(Index)...,
             {CPaletteButton::IDC_OTHER, "Button", "", Push, 0, {Margin, Margin + 3 * (Cell + Gap), Wide, Cell}}}};
}

constexpr auto kPaletteControls = PaletteControls(std::make_index_sequence<ColourCount>());

constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
// ES_NUMBER keeps typing to digits; the upper limit is checked when the dialog's data is
// exchanged.
constexpr DWORD Number = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_NUMBER;

// A label's mnemonic moves the focus to the next control that can take it, so each label must
// stand directly before its edit. The edits share id numbers with palette cells, which does no
// harm because they live in different dialogs.
constexpr DialogControl kOtherControls[] = {
    {-1, "Static", "&Red:", Label, 0, {7, 9, 30, 8}},
    {CPaletteButton::IDC_RED, "Edit", "", Number, WS_EX_CLIENTEDGE, {40, 7, 30, 14}},
    {-1, "Static", "&Green:", Label, 0, {7, 27, 30, 8}},
    {CPaletteButton::IDC_GREEN, "Edit", "", Number, WS_EX_CLIENTEDGE, {40, 25, 30, 14}},
    {-1, "Static", "&Blue:", Label, 0, {7, 45, 30, 8}},
    {CPaletteButton::IDC_BLUE, "Edit", "", Number, WS_EX_CLIENTEDGE, {40, 43, 30, 14}},
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {80, 7, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Push, 0, {80, 25, 50, 14}},
};

// The palette's height allows four rows: automatic, two of colours, and other. It is only a
// starting size, as LayOut resizes the window.
constexpr Resources::DialogTemplate kDialogs[] = {
    {CPaletteButton::IDD_PALETTE,
     "Colours",
     WS_POPUP | WS_BORDER | DS_SETFONT,
     0,
     {0, 0, Margin + Wide + Margin, Margin + 4 * (Cell + Gap) + Margin},
     {8, "MS Shell Dlg"},
     kPaletteControls},
    {CPaletteButton::IDD_OTHER_COLOUR,
     "Colour",
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 137, 64},
     {8, "MS Shell Dlg"},
     kOtherControls},
};

const Resources::ResourceTable kTable{"palette button dialogs", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

// The palette: answers IDOK with the control the user picked.
class PaletteDialog : public CDialog
{
public:
    PaletteDialog(CWnd* button, const CString& automaticLabel, bool automaticOffered, const CString& otherLabel,
                  bool otherOffered, int columns)
        : CDialog(CPaletteButton::IDD_PALETTE, button), m_automaticLabel(automaticLabel),
          m_automaticOffered(automaticOffered), m_otherLabel(otherLabel), m_otherOffered(otherOffered),
          m_columns(columns)
    {
    }

    // Has a meaning only after DoModal returned IDOK; until a button is clicked it is 0, which is
    // no button's id.
    int GetChoice() const { return m_choice; }

protected:
    BOOL OnInitDialog() override
    {
        // The base class call comes first, and the captions are set before the buttons are placed
        // or hidden.
        CDialog::OnInitDialog();
        GetDlgItem(CPaletteButton::IDC_AUTOMATIC)->SetWindowText(m_automaticLabel);
        GetDlgItem(CPaletteButton::IDC_OTHER)->SetWindowText(m_otherLabel);
        LayOut();
        return TRUE;
    }

    // One handler serves the whole id range, so the id itself is the answer that ChooseColour
    // decodes.
    afx_msg void OnChoice(UINT id)
    {
        m_choice = static_cast<int>(id);
        EndDialog(IDOK);
    }

private:
    // The offered buttons span the rows of cells, above and below them; what is not offered takes no room.
    void LayOut()
    {
        // The rectangle only carries measures through MapDialogRect, which scales left by the
        // horizontal dialog unit and top and bottom by the vertical one. Cell size and step both
        // come from vertical measures, so the cells are square in pixels.
        CRect unit(Margin, Cell, Margin + Gap, Cell + Gap);
        MapDialogRect(&unit);
        const int margin = unit.left;
        const int cell = unit.top;
        const int step = unit.bottom;
        // Rounds up so that a part-filled row counts: 20 colours in 8 columns give 27 / 8 = 3
        // rows. The column count must not be zero.
        const int rows = (ColourCount + m_columns - 1) / m_columns;
        // The last column has no gap after it. With a step of 32 and a cell of 28 pixels, 8
        // columns are 256 - 4 = 252 wide.
        const int width = m_columns * step - (step - cell);
        int y = margin;
        if (m_automaticOffered) {
            GetDlgItem(CPaletteButton::IDC_AUTOMATIC)->MoveWindow(margin, y, width, cell);
            y += step;
        } else {
            GetDlgItem(CPaletteButton::IDC_AUTOMATIC)->ShowWindow(SW_HIDE);
        }
        // Cells fill row by row: with 8 columns, index 13 lands in column 5 of row 1.
        for (int index = 0; index < ColourCount; ++index)
            GetDlgItem(CPaletteButton::IDC_FIRST_COLOUR + index)
                ->MoveWindow(margin + index % m_columns * step, y + index / m_columns * step, cell, cell);
        y += rows * step;
        if (m_otherOffered) {
            GetDlgItem(CPaletteButton::IDC_OTHER)->MoveWindow(margin, y, width, cell);
            y += step;
        } else {
            GetDlgItem(CPaletteButton::IDC_OTHER)->ShowWindow(SW_HIDE);
        }
        // The difference between window and client size is the frame, which must be added because
        // SetWindowPos takes the outer size. By now y is one gap past the last row, so that gap is
        // taken off before the bottom margin is added.
        CRect window;
        GetWindowRect(&window);
        CRect client;
        GetClientRect(&client);
        SetWindowPos(nullptr, 0, 0, window.Width() - client.Width() + margin + width + margin,
                     window.Height() - client.Height() + y - (step - cell) + margin,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    CString m_automaticLabel;
    bool m_automaticOffered;
    CString m_otherLabel;
    bool m_otherOffered;
    int m_columns;
    int m_choice = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaletteDialog, CDialog)
ON_CONTROL_RANGE(BN_CLICKED, CPaletteButton::IDC_AUTOMATIC, CPaletteButton::IDC_OTHER, &PaletteDialog::OnChoice)
END_MESSAGE_MAP()

// Any colour by its parts, each 0 to 255.
class OtherColourDialog : public CDialog
{
public:
    OtherColourDialog(CWnd* button, COLORREF colour)
        : CDialog(CPaletteButton::IDD_OTHER_COLOUR, button), m_red(GetRValue(colour)), m_green(GetGValue(colour)),
          m_blue(GetBValue(colour))
    {
    }

    // After IDOK the parts have passed the range checks, so the casts to BYTE lose nothing.
    COLORREF GetColour() const
    {
        return RGB(static_cast<BYTE>(m_red), static_cast<BYTE>(m_green), static_cast<BYTE>(m_blue));
    }

protected:
    // Runs both ways: it fills the edits when the dialog opens and reads them on OK. Each range
    // check must directly follow its own DDX_Text, because a failed check returns the focus to the
    // control exchanged last. A failure also keeps the dialog open.
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Text(pDX, CPaletteButton::IDC_RED, m_red);
        DDV_MinMaxInt(pDX, m_red, 0, 255);
        DDX_Text(pDX, CPaletteButton::IDC_GREEN, m_green);
        DDV_MinMaxInt(pDX, m_green, 0, 255);
        DDX_Text(pDX, CPaletteButton::IDC_BLUE, m_blue);
        DDV_MinMaxInt(pDX, m_blue, 0, 255);
    }

private:
    int m_red;
    int m_green;
    int m_blue;
};

} // namespace

CPaletteButton::CPaletteButton() : m_colour(GetSysColor(COLOR_BTNTEXT)), m_automaticColour(GetSysColor(COLOR_BTNTEXT))
{
}

COLORREF CPaletteButton::GetColour() const
{
    return m_automatic ? m_automaticColour : m_colour;
}

void CPaletteButton::SetColour(COLORREF colour)
{
    m_colour = colour;
    m_automatic = false;
    Repaint();
}

void CPaletteButton::SetAutomatic()
{
    m_automatic = true;
    Repaint();
}

// The colour is taken over even when the button is not offered, and it shows at once if the
// automatic choice stands. The label is used the next time the palette opens.
void CPaletteButton::EnableAutomaticButton(LPCTSTR label, COLORREF automaticColour, BOOL enable)
{
    m_automaticLabel = label;
    m_automaticColour = automaticColour;
    m_automaticOffered = enable != FALSE;
    Repaint();
}

void CPaletteButton::EnableOtherButton(LPCTSTR label, BOOL enable)
{
    m_otherLabel = label;
    m_otherOffered = enable != FALSE;
}

void CPaletteButton::SetColumnsNumber(int columns)
{
    // LayOut divides by this number, so zero or less becomes 1.
    m_columns = std::max(columns, 1);
}

// A click is the palette's; the parent hears of it only when a colour was picked.
BOOL CPaletteButton::OnClicked()
{
    // For a reflected message TRUE ends the handling here, while FALSE lets the notification go on
    // to the parent.
    if (!ChooseColour()) return TRUE;
    Repaint();
    return FALSE;
}

void CPaletteButton::OnPaint()
{
    // The system draws the button first and the swatch goes on top. That drawing also validates
    // the window, so a client DC is used afterwards; a paint DC would have nothing left to paint.
    Default();
    CClientDC dc(this);
    CRect swatch;
    GetClientRect(&swatch);
    constexpr int Inset = 4;
    swatch.DeflateRect(Inset, Inset);
    dc.FillSolidRect(&swatch, GetColour());
    dc.Draw3dRect(&swatch, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
}

// Each way out without a pick returns before any member is changed, so the old colour and the
// automatic flag stay as they were.
bool CPaletteButton::ChooseColour()
{
    PaletteDialog palette(this, m_automaticLabel, m_automaticOffered, m_otherLabel, m_otherOffered, m_columns);
    if (palette.DoModal() != IDOK) return false;
    const int choice = palette.GetChoice();
    if (choice == IDC_AUTOMATIC) {
        m_automatic = true;
        return true;
    }
    if (choice == IDC_OTHER) {
        // Starts from the colour now shown, which is the automatic one while that choice stands.
        OtherColourDialog other(this, GetColour());
        if (other.DoModal() != IDOK) return false;
        m_colour = other.GetColour();
    } else {
        // Only colour ids are left here: 1016 gives entry 15, Lime.
        m_colour = kColours[choice - IDC_FIRST_COLOUR].colour;
    }
    m_automatic = false;
    return true;
}

void CPaletteButton::Repaint()
{
    // The setters may be called before the window exists; the first paint then shows the result.
    if (GetSafeHwnd() != nullptr) Invalidate();
}
