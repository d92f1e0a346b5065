/*
 * Supplies dialog templates and dialog classes that are driven through their windows. The control
 * arrays feed the template table, which a static registrar hands over during start-up, so a dialog
 * class needs only a template id to open. While a dialog runs, its handlers and DoDataExchange
 * move values between the controls and public members, which a test sets before opening it and
 * reads afterwards. The selector template also needs its window class registered before a dialog
 * is created from it.
 */
#include "tests/platform/dialogs/TestDialogs.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "resources/ResourceTable.h"

namespace TestDialogs {

namespace {

using Resources::DialogControl;
using Resources::DialogTemplate;

// WS_VISIBLE is left out here and added by the templates that should show as soon as they are
// created, without DoModal showing them.
constexpr DWORD PopupStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Field = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD DefaultPush = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON;

// The order matters: it is the tab order, and a label's mnemonic moves the focus to the control
// after it, so each label stands right before its edit. WS_GROUP on Left opens the radio group and
// WS_GROUP on Verbose ends it. The "or" label between Middle and Right carries no WS_GROUP, so it
// does not split the group.
constexpr DialogControl kNumberControls[] = {
    {-1, "Static", "&Value:", Label, 0, {7, 9, 40, 8}},
    {IDC_VALUE, "Edit", "", Field, WS_EX_CLIENTEDGE, {50, 7, 60, 14}},
    {-1, "Static", "&Name:", Label, 0, {7, 27, 40, 8}},
    {IDC_NAME, "Edit", "", Field, WS_EX_CLIENTEDGE, {50, 25, 60, 14}},
    {IDC_LEFT,
     "Button",
     "&Left",
     WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON,
     0,
     {7, 45, 40, 10}},
    {IDC_MIDDLE, "Button", "&Middle", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0, {50, 45, 40, 10}},
    {-1, "Static", "or", Label, 0, {93, 46, 10, 8}},
    {IDC_RIGHT, "Button", "&Right", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0, {106, 45, 40, 10}},
    {IDC_VERBOSE,
     "Button",
     "&Verbose",
     WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX,
     0,
     {7, 60, 60, 10}},
    {IDC_ASK, "Button", "&Ask...", Push, 0, {7, 78, 50, 14}},
    {IDC_DETAILS, "Button", "&Details...", Push, 0, {60, 78, 50, 14}},
    {IDOK, "Button", "OK", DefaultPush, 0, {90, 100, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Push, 0, {143, 100, 50, 14}},
};

// ES_WANTRETURN lets Enter start a new line in the note; without it the key would press the
// default OK button.
constexpr DialogControl kDetailsControls[] = {
    {IDC_NOTE, "Edit", "", Field | ES_MULTILINE | ES_WANTRETURN, WS_EX_CLIENTEDGE, {7, 7, 120, 40}},
    {IDOK, "Button", "OK", DefaultPush, 0, {20, 52, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Push, 0, {75, 52, 50, 14}},
};

constexpr DialogControl kExchangeControls[] = {
    {IDC_INT, "Edit", "", Field, 0, {7, 7, 80, 14}},           {IDC_UINT, "Edit", "", Field, 0, {7, 25, 80, 14}},
    {IDC_LONG, "Edit", "", Field, 0, {7, 43, 80, 14}},         {IDC_FLOAT, "Edit", "", Field, 0, {7, 61, 80, 14}},
    {IDC_DOUBLE, "Edit", "", Field, 0, {7, 79, 80, 14}},       {IDOK, "Button", "OK", DefaultPush, 0, {7, 97, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Push, 0, {60, 97, 50, 14}},
};

// Both controls name the class "TestSelector", so creating this dialog fails until
// RegisterSelectorClass has run.
constexpr DialogControl kSelectorControls[] = {
    {IDC_COMBO, "TestSelector", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, {7, 7, 80, 12}},
    {IDC_LIST, "TestSelector", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, {7, 25, 80, 40}},
    {IDOK, "Button", "OK", DefaultPush, 0, {7, 70, 50, 14}},
};

constexpr DialogControl kHostControls[] = {
    {IDOK, "Button", "OK", DefaultPush, 0, {7, 150, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Push, 0, {60, 150, 50, 14}},
};

constexpr DialogControl kPanelControls[] = {
    {-1, "Static", "Panel", Label, 0, {2, 4, 30, 8}},
    {IDC_PANEL_EDIT, "Edit", "", Field, 0, {35, 2, 60, 14}},
};

// Template ids must differ, since a dialog is found by its id. The panel is the one child
// template: DS_CONTROL lets the Tab key pass between its controls and the host's. It covers y 100
// to 118 in the host, clear of the host's buttons, which start at y 150.
constexpr DialogTemplate kDialogs[] = {
    {NumberTemplate, "Number Test", PopupStyle, 0, {0, 0, 200, 120}, {8, "MS Shell Dlg"}, kNumberControls},
    {DetailsTemplate, "Details", PopupStyle, 0, {10, 10, 135, 72}, {8, "MS Shell Dlg"}, kDetailsControls},
    {ExchangeTemplate,
     "Exchange Test",
     PopupStyle | WS_VISIBLE,
     0,
     {0, 0, 120, 118},
     {8, "MS Shell Dlg"},
     kExchangeControls},
    {SelectorTemplate,
     "Selector Test",
     PopupStyle | WS_VISIBLE,
     0,
     {0, 0, 100, 90},
     {8, "MS Shell Dlg"},
     kSelectorControls},
    {HostTemplate, "Host", PopupStyle | WS_VISIBLE, 0, {0, 0, 240, 170}, {8, "MS Shell Dlg"}, kHostControls},
    {PanelTemplate,
     "",
     WS_CHILD | WS_VISIBLE | DS_CONTROL | DS_SETFONT,
     0,
     {7, 100, 100, 18},
     {8, "MS Shell Dlg"},
     kPanelControls},
};

const Resources::ResourceTable kTable{"dialog tests", kDialogs, {}, {}, nullptr};
// Registration happens during static initialisation, before a test body runs. kTable must stay
// above this line, because objects in one source file are initialised in the order of their
// definitions.
const Resources::ResourceRegistrar kRegistrar(kTable);

// Knows the click of a button and the notifications of an edit; a code outside that list comes
// back as "other", never as null, so the caller can append the result directly.
const char* CodeName(UINT code)
{
    switch (code) {
    case BN_CLICKED:
        return "BN_CLICKED";
    case EN_SETFOCUS:
        return "EN_SETFOCUS";
    case EN_KILLFOCUS:
        return "EN_KILLFOCUS";
    case EN_CHANGE:
        return "EN_CHANGE";
    case EN_UPDATE:
        return "EN_UPDATE";
    case EN_MAXTEXT:
        return "EN_MAXTEXT";
    default:
        return "other";
    }
}

LRESULT CALLBACK SelectorProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCREATE:
        // New window data is zero, which would read as "first item selected"; -1 means no
        // selection. The case then goes on to DefWindowProc, whose TRUE answer lets the creation
        // continue.
        SetWindowLongPtr(window, GWLP_USERDATA, -1);
        break;
    case CB_SETCURSEL:
    case LB_SETCURSEL:
        // The cast to int restores the sign before widening: a selection of -1 that arrives as
        // 0xFFFFFFFF is stored as -1 and not as 4294967295. The index is not checked against a
        // count, as the control holds no items.
        SetWindowLongPtr(window, GWLP_USERDATA, static_cast<LONG_PTR>(static_cast<int>(wParam)));
        return static_cast<int>(wParam);
    case CB_GETCURSEL:
    case LB_GETCURSEL:
        return GetWindowLongPtr(window, GWLP_USERDATA);
    case CB_SELECTSTRING:
        // Reports "no match" and leaves the stored selection as it was.
        return CB_ERR;
    default:
        break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace

BEGIN_MESSAGE_MAP(NumberDialog, CDialog)
ON_EN_CHANGE(IDC_VALUE, &NumberDialog::OnValueChanged)
ON_BN_CLICKED(IDC_ASK, &NumberDialog::OnAsk)
ON_BN_CLICKED(IDC_DETAILS, &NumberDialog::OnDetails)
ON_WM_TIMER()
END_MESSAGE_MAP()

NumberDialog::NumberDialog(CWnd* pParent) : CDialog(NumberTemplate, pParent) {}

BOOL NumberDialog::OnInitDialog()
{
    // The base class runs first, because it fills the controls from the members; the changes below
    // then apply to a dialog that is already set up.
    const BOOL result = CDialog::OnInitDialog();
    if (m_cancelIsDefault) SetDefID(IDCANCEL);
    // A period of zero means no timer. The null callback makes the ticks arrive as WM_TIMER
    // messages, which the message map sends to OnTimer.
    if (m_tickEvery != 0) SetTimer(1, m_tickEvery, nullptr);
    return result;
}

// Runs in both directions, filling the controls on opening and reading them back on OK. Each check
// must directly follow the exchange of its own field, since a failed check puts the focus on the
// control exchanged last. On saving, "101" in the value field fails the range 0 to 100 and ends
// the exchange, so the name and the buttons are not read.
void NumberDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_VALUE, m_value);
    DDV_MinMaxInt(pDX, m_value, 0, 100);
    DDX_Text(pDX, IDC_NAME, m_name);
    DDV_MaxChars(pDX, m_name, 8);
    // Takes the id of the group's first button and stores an index that counts radio buttons only:
    // 0 for Left, 1 for Middle, 2 for Right, and -1 when none is checked.
    DDX_Radio(pDX, IDC_LEFT, m_side);
    DDX_Check(pDX, IDC_VERBOSE, m_verbose);
}

void NumberDialog::OnValueChanged()
{
    ++m_valueChanges;
}

void NumberDialog::OnAsk()
{
    m_askAnswer = MessageBox("Really?", "Ask", MB_YESNO | MB_ICONQUESTION);
}

void NumberDialog::OnDetails()
{
    // A plain CDialog is enough, as the note's text is not exchanged with a member. DoModal
    // returns only once the nested dialog has closed, and each opening overwrites the result of
    // the one before.
    CDialog details(DetailsTemplate, this);
    m_detailsResult = details.DoModal();
}

void NumberDialog::OnTimer(UINT_PTR)
{
    ++m_ticks;
}

ExchangeDialog::ExchangeDialog() : CDialog(ExchangeTemplate) {}

// The limits are members read at the time of the exchange, so a test can narrow a range on the
// dialog object before opening it.
void ExchangeDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_INT, m_int);
    DDV_MinMaxInt(pDX, m_int, m_intMin, m_intMax);
    DDX_Text(pDX, IDC_UINT, m_uint);
    DDV_MinMaxUInt(pDX, m_uint, m_uintMin, m_uintMax);
    DDX_Text(pDX, IDC_LONG, m_long);
    DDV_MinMaxLong(pDX, m_long, m_longMin, m_longMax);
    DDX_Text(pDX, IDC_FLOAT, m_float);
    DDV_MinMaxFloat(pDX, m_float, m_floatMin, m_floatMax);
    DDX_Text(pDX, IDC_DOUBLE, m_double);
    DDV_MinMaxDouble(pDX, m_double, m_doubleMin, m_doubleMax);
}

HostDialog::HostDialog() : CDialog(HostTemplate) {}

BOOL HostDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const auto control = reinterpret_cast<HWND>(lParam);
    // Commands from menus and accelerators carry no control handle and are not logged. For a
    // control, the low word of wParam is its id and the high word is the notification code.
    if (control != nullptr) {
        std::string entry = std::to_string(LOWORD(wParam)) + " " + CodeName(HIWORD(wParam));
        static constexpr const char* States[] = {" unchecked", " checked", " indeterminate"};
        // An auto button changes its state before it notifies, so the entry shows the state after
        // the click. A push button answers 0 and is logged as " unchecked". The remainder keeps
        // the answers 0, 1 and 2 as they are and bounds the index.
        if (HIWORD(wParam) == BN_CLICKED) entry += States[::SendMessage(control, BM_GETCHECK, 0, 0) % 3];
        m_log.push_back(entry);
    }
    // The entry is written before the base class acts, so a click on OK or Cancel is logged and
    // still closes the dialog.
    return CDialog::OnCommand(wParam, lParam);
}

// Must be called before a dialog is created from SelectorTemplate. The result is not examined, so
// a repeated call, which fails because the class exists, leaves the first registration in place.
void RegisterSelectorClass()
{
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = &SelectorProcedure;
    windowClass.lpszClassName = "TestSelector";
    RegisterClass(&windowClass);
}

} // namespace TestDialogs
