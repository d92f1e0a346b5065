/*
 * Supplies the dialog templates, pages and host dialog for tests of property sheets. The pages
 * share a base class that logs a notification under the page's name before acting on it, so a log
 * shared by several pages shows the order of events across them. Flags let a page refuse to be
 * activated or cancelled. ThreePages bundles the pages for a sheet, and EditorDialog shows a sheet
 * as a child window inside itself.
 */
#include "tests/platform/sheets/TestSheets.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "resources/ResourceTable.h"

namespace TestSheets {

namespace {

using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Field = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// A label stands right before its edit, because its mnemonic moves the focus to the next control
// in this order that can take it.
constexpr DialogControl kNamesControls[] = {
    {-1, "Static", "&Name:", Label, 0, {7, 9, 40, 8}},
    {IDC_NAME, "Edit", "", Field, 0, {50, 7, 80, 14}},
    {-1, "Static", "&Count:", Label, 0, {7, 27, 40, 8}},
    {IDC_COUNT, "Edit", "", Field, 0, {50, 25, 40, 14}},
};

constexpr DialogControl kOptionsControls[] = {
    {IDC_OPTION, "Button", "&Verbose", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, {7, 7, 80, 10}},
};

constexpr DialogControl kNotesControls[] = {
    {IDC_NOTE, "Edit", "", Field | ES_MULTILINE, 0, {7, 7, 130, 60}},
};

constexpr DialogControl kEditorControls[] = {
    {IDC_SHEET_AREA, "Static", "", Label, 0, {7, 7, 250, 160}},
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {150, 175, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Push, 0, {205, 175, 50, 14}},
};

// Page templates as resource editors write them: a disabled child with a caption, and one written as a pop-up.
constexpr DWORD PageStyle = WS_CHILD | WS_DISABLED | WS_CAPTION | DS_SETFONT;
constexpr DWORD PopupStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

constexpr DialogTemplate kDialogs[] = {
    {NamesTemplate, "Names", PageStyle, 0, {0, 0, 200, 100}, {8, "MS Shell Dlg"}, kNamesControls},
    {OptionsTemplate, "Options", PopupStyle, 0, {0, 0, 180, 120}, {8, "MS Shell Dlg"}, kOptionsControls},
    {NotesTemplate, "Notes", PageStyle, 0, {0, 0, 150, 80}, {8, "MS Shell Dlg"}, kNotesControls},
    {EditorTemplate, "Editor", PopupStyle, 0, {0, 0, 265, 195}, {8, "MS Shell Dlg"}, kEditorControls},
};

constexpr Resources::StringEntry kStrings[] = {
    {SheetCaptionString, "Sheet From Resources"},
};

const Resources::ResourceTable kTable{"sheet tests", kDialogs, kStrings, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace

BEGIN_MESSAGE_MAP(LoggingPage, CPropertyPage)
ON_COMMAND(ID_HELP, &LoggingPage::OnHelp)
END_MESSAGE_MAP()

LoggingPage::LoggingPage(UINT templateId, std::string name, Log& log)
    : CPropertyPage(templateId), m_name(std::move(name)), m_log(log)
{
}

// Gives entries such as "Names OnSetActive".
void LoggingPage::Write(const char* what)
{
    m_log.push_back(m_name + " " + what);
}

BOOL LoggingPage::OnInitDialog()
{
    Write("OnInitDialog");
    return CPropertyPage::OnInitDialog();
}

BOOL LoggingPage::OnSetActive()
{
    Write("OnSetActive");
    // A refusal skips the base class but has already left its entry in the log.
    return !m_refuseActivation && CPropertyPage::OnSetActive();
}

BOOL LoggingPage::OnKillActive()
{
    // Read before the base class runs: its data exchange can fail and move the focus to the
    // control at fault.
    m_focusAtKillActive = ::GetFocus();
    Write("OnKillActive");
    return CPropertyPage::OnKillActive();
}

void LoggingPage::OnOK()
{
    Write("OnOK");
}

void LoggingPage::OnCancel()
{
    Write("OnCancel");
}

BOOL LoggingPage::OnQueryCancel()
{
    Write("OnQueryCancel");
    // FALSE keeps the sheet open.
    return !m_refuseCancel;
}

void LoggingPage::OnHelp()
{
    Write("OnHelp");
}

NamesPage::NamesPage(Log& log) : LoggingPage(NamesTemplate, "Names", log) {}

void NamesPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_NAME, m_text);
    DDX_Text(pDX, IDC_COUNT, m_count);
    // Has to follow the exchange of its own field directly, since a failed check puts the focus on
    // the control exchanged last. When saving, 100 passes and 101 makes the exchange fail, which
    // keeps the page active.
    DDV_MinMaxInt(pDX, m_count, 0, 100);
}

BEGIN_MESSAGE_MAP(OptionsPage, LoggingPage)
ON_BN_CLICKED(IDC_OPTION, &OptionsPage::OnOptionClicked)
END_MESSAGE_MAP()

OptionsPage::OptionsPage(Log& log) : LoggingPage(OptionsTemplate, "Options", log) {}

void OptionsPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_OPTION, m_option);
}

void OptionsPage::OnOptionClicked()
{
    // Marks the page as changed, which enables the sheet's Apply button.
    SetModified();
}

NotesPage::NotesPage(Log& log) : LoggingPage(NotesTemplate, "Notes", log) {}

void NotesPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_NOTE, m_note);
}

ThreePages::ThreePages(Log& log) : names(log), options(log), notes(log) {}

// The order fixes the page indexes: names 0, options 1, notes 2. The sheet gets addresses of
// members, so this object has to outlive its use of them.
void ThreePages::AddTo(CPropertySheet& sheet)
{
    sheet.AddPage(&names);
    sheet.AddPage(&options);
    sheet.AddPage(&notes);
}

EditorDialog::EditorDialog(CPropertySheet& sheet) : CDialog(EditorTemplate), m_sheet(sheet) {}

BOOL EditorDialog::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    // Passing WS_CHILD makes the sheet a modeless child of this dialog, and WS_EX_CONTROLPARENT
    // lets the Tab key reach the controls inside it.
    m_sheet.Create(this, WS_CHILD | WS_VISIBLE | WS_TABSTOP, WS_EX_CONTROLPARENT);
    RECT area{};
    GetDlgItem(IDC_SHEET_AREA)->GetWindowRect(&area);
    // The empty label marks the place for the sheet. Its rectangle comes in screen coordinates,
    // while a child window is placed in its parent's client coordinates.
    ScreenToClient(&area);
    // The two zeros are ignored because of SWP_NOSIZE, so the sheet keeps the size it was created
    // with and takes just the label's corner.
    m_sheet.SetWindowPos(nullptr, area.left, area.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return result;
}

} // namespace TestSheets
