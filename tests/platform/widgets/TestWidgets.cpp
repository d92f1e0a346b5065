/*
 * Supplies the dialog templates and helper windows that widget tests share. The templates are put
 * in a resource table and registered during static initialisation, so a dialog can be built from
 * its number alone. The two helper windows turn the registered messages they receive into lines of
 * text in a log that the test owns and passes by reference; that log must outlive the window.
 */
#include "tests/platform/widgets/TestWidgets.h"

#include "platform/halvix/CNumberEdit.h"
#include "platform/mfc/WinControls.h"
#include "platform/quendra/CGenericDragDropWindowManager.h"
#include "platform/quendra/GenericObjectMessages.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace TestWidgets {

namespace {

using Resources::DialogControl;
using Resources::DialogTemplate;

// DS_SETFONT says that the template carries a font, which is the {8, "MS Shell Dlg"} entry in
// kDialogs.
constexpr DWORD PopupStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE;
// BS_PUSHBUTTON is zero, so a button can add BS_DEFPUSHBUTTON to this set and become the default
// one.
constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// Positions are x, y, width and height in dialog units: OK runs from 130 to 180 and Cancel from
// 185 to 235, inside the host's width of 240.
constexpr DialogControl kHostControls[] = {
    {IDC_LABEL, "Static", "Drop zone", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, {7, 130, 60, 10}},
    {IDOK, "Button", "OK", Push | BS_DEFPUSHBUTTON | WS_GROUP, 0, {130, 150, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Push, 0, {185, 150, 50, 14}},
};

constexpr DialogControl kCustomControls[] = {
    {IDC_CUSTOM, CustomControlClass, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, {7, 7, 80, 20}},
    {IDOK, "Button", "OK", Push | BS_DEFPUSHBUTTON, 0, {7, 40, 50, 14}},
};

constexpr DialogTemplate kDialogs[] = {
    {HostTemplate, "Widgets", PopupStyle, 0, {0, 0, 240, 170}, {8, "MS Shell Dlg"}, kHostControls},
    {CustomControlTemplate, "Custom", PopupStyle, 0, {0, 0, 100, 60}, {8, "MS Shell Dlg"}, kCustomControls},
};

const Resources::ResourceTable kTable{"widget tests", kDialogs, {}, {}, nullptr};
// Must stay below kTable: objects in one source file are initialised from top to bottom, and the
// registrar is handed the finished table.
const Resources::ResourceRegistrar kRegistrar(kTable);

// Registered messages get their numbers at run time, so they are kept in variables, which is what
// ON_REGISTERED_MESSAGE takes.
UINT g_dragArrayAvailable = GenericObjectMessages::DragArrayAvailable();
UINT g_dropComplete = GenericObjectMessages::DropComplete();
UINT g_editClose = RegisterWindowMessage(CNumberEdit::GetEditCloseMessageString());

// Gives 0 for no window, so a drag without a source or target can still be logged.
int IdOf(const CWnd* window)
{
    return window != nullptr ? window->GetDlgCtrlID() : 0;
}

} // namespace

HostDialog::HostDialog() : CDialog(HostTemplate) {}

BEGIN_MESSAGE_MAP(DropWindow, CWnd)
ON_WM_MOUSEMOVE()
ON_REGISTERED_MESSAGE(g_dragArrayAvailable, &DropWindow::OnDragArrayAvailable)
ON_REGISTERED_MESSAGE(g_dropComplete, &DropWindow::OnDropComplete)
END_MESSAGE_MAP()

DropWindow::DropWindow(std::vector<std::string>& log) : m_log(log) {}

BOOL DropWindow::Create(CWnd* pParent, UINT nID, const RECT& rect)
{
    // The window has to exist before it is registered as a drop target, so a failed creation
    // returns first.
    if (!CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, rect, pParent, nID)) return FALSE;
    m_dragDrop.RegisterDropTarget(this);
    SetAllowDrop(true);
    return TRUE;
}

void DropWindow::OnMouseMove(UINT nFlags, CPoint point)
{
    // Moves keep coming while the button is held; the IsDragging test lets only the first of them
    // start a drag.
    if ((nFlags & MK_LBUTTON) && !CGenericDragDropWindowManager::GetDragDropWindowManager().IsDragging())
        m_dragDrop.BeginDragDrop(this, &m_objects);
    CWnd::OnMouseMove(nFlags, point);
}

LRESULT DropWindow::OnDragArrayAvailable(WPARAM wParam, LPARAM lParam)
{
    Log(GenericObjectMessages::DragArrayAvailableName, wParam, lParam);
    return 1;
}

LRESULT DropWindow::OnDropComplete(WPARAM wParam, LPARAM lParam)
{
    Log(GenericObjectMessages::DropCompleteName, wParam, lParam);
    return 1;
}

// Source and target are asked of the manager instead of being taken from wParam, so a log line
// shows whether the two agree. lParam must point to a live CGenericObjectArray, as its size is
// read without a check.
void DropWindow::Log(const char* message, WPARAM wParam, LPARAM lParam)
{
    const auto& manager = CGenericDragDropWindowManager::GetDragDropWindowManager();
    const auto* objects = reinterpret_cast<const CGenericObjectArray*>(lParam);
    m_log.push_back(std::to_string(GetDlgCtrlID()) + " " + message + " wParam " + std::to_string(wParam) + " from " +
                    std::to_string(IdOf(manager.GetDragSource())) + " to " +
                    std::to_string(IdOf(manager.GetDropTarget())) + " with " + std::to_string(objects->GetSize()));
}

BEGIN_MESSAGE_MAP(EditorPanel, CWnd)
ON_REGISTERED_MESSAGE(g_editClose, &EditorPanel::OnEditClose)
END_MESSAGE_MAP()

EditorPanel::EditorPanel(std::vector<std::string>& log) : m_log(log) {}

BOOL EditorPanel::Create(CWnd* pParent, UINT nID, const RECT& rect)
{
    // A control parent, so the driver finds the editor inside it as a person would.
    return CWnd::CreateEx(WS_EX_CONTROLPARENT, nullptr, "", WS_CHILD | WS_VISIBLE, rect, pParent, nID);
}

LRESULT EditorPanel::OnEditClose(WPARAM wParam, LPARAM lParam)
{
    // For a handle with no attached object FromHandle gives a plain temporary CWnd; the cast then
    // yields null and the value is logged as -1.
    const auto* edit = dynamic_cast<const CNumberEdit*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)));
    // wParam packs two numbers: 77881 is 65536 + 12345, logged as "close 12345 keep 1".
    m_log.push_back("close " + std::to_string(LOWORD(wParam)) + " keep " + std::to_string(HIWORD(wParam)) + " value " +
                    std::to_string(edit != nullptr ? edit->GetAsInteger() : -1));
    return 0;
}

// Keeps the order of the names. Raw pointers taken from the result are valid only while the caller
// keeps the vector.
std::vector<std::unique_ptr<CGenericObject>> Objects(std::initializer_list<const char*> names)
{
    std::vector<std::unique_ptr<CGenericObject>> objects;
    for (const char* name : names)
        objects.push_back(std::make_unique<CGenericObject>(name));
    return objects;
}

} // namespace TestWidgets
