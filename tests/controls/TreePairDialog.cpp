/*
 * Puts two object trees in one dialog and logs the registered messages they send to it. The data
 * exchange ties the tree members to the template's controls, OnInitDialog then initialises them,
 * and the message map leads each message to a handler that adds one log line. Only the delete
 * request has an answer that a test can choose.
 */
#include "tests/controls/TreePairDialog.h"

#include "framework/KivoraUIMessages.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTreeView.h"
#include "platform/win/WinWindow.h"
#include "resources/ResourceTable.h"

namespace ControlsTest {

namespace {

using Resources::DialogControl;
using Resources::DialogTemplate;

// TVS_SHOWSELALWAYS keeps the selection of one tree visible while the other has the focus.
constexpr DWORD TreeStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES |
                            TVS_LINESATROOT | TVS_SHOWSELALWAYS;

constexpr DialogControl kControls[] = {
    {IDC_AVAILABLE_TREE, WC_TREEVIEW, "", TreeStyle, 0, {7, 7, 140, 160}},
    {IDC_CHOSEN_TREE, WC_TREEVIEW, "", TreeStyle, 0, {160, 7, 140, 160}},
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {250, 175, 50, 14}},
};

constexpr DialogTemplate kDialogs[] = {
    {TreePairTemplate,
     "Trees",
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE,
     0,
     {0, 0, 310, 195},
     {8, "MS Shell Dlg"},
     kControls},
};

const Resources::ResourceTable kTable{"object tree tests", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

// WPARAM is unsigned, so the cast makes a value sent as -1 read "-1" instead of a huge number.
std::string IdText(WPARAM wParam)
{
    return std::to_string(static_cast<long long>(wParam));
}

} // namespace

// These message numbers are variables set at run time, which is why the map uses the entries for
// registered messages and not ON_MESSAGE.
BEGIN_MESSAGE_MAP(TreePairDialog, CDialog)
ON_REGISTERED_MESSAGE(KivoraUIMessages::g_deleteRequest, &TreePairDialog::OnDeleteRequest)
ON_REGISTERED_MESSAGE(KivoraUIMessages::g_dragArrayAvailable, &TreePairDialog::OnDragArrayAvailable)
ON_REGISTERED_MESSAGE(KivoraUIMessages::g_dropComplete, &TreePairDialog::OnDropComplete)
END_MESSAGE_MAP()

TreePairDialog::TreePairDialog() : CDialog(TreePairTemplate) {}

BOOL TreePairDialog::OnInitDialog()
{
    // The base class runs the data exchange that attaches both trees to their windows, so it must
    // come before the Initialise calls.
    CDialog::OnInitDialog();
    m_available.Initialise(true);
    m_chosen.Initialise(true);
    return TRUE;
}

void TreePairDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AVAILABLE_TREE, m_available);
    DDX_Control(pDX, IDC_CHOSEN_TREE, m_chosen);
}

// Here wParam is the sender's window handle and lParam points to the array of objects to delete,
// which is only read for its size. The request is logged before it is answered, so refused
// requests show up too. The chosen tree gets m_deleteAnswer, any other sender 0.
LRESULT TreePairDialog::OnDeleteRequest(WPARAM wParam, LPARAM lParam)
{
    const auto* doomed = reinterpret_cast<const CGenericObjectArray*>(lParam);
    const HWND sender = reinterpret_cast<HWND>(wParam);
    m_log.push_back("delete request " + std::to_string(::GetDlgCtrlID(sender)) + " with " +
                    std::to_string(doomed->GetSize()));
    return sender == m_chosen.GetSafeHwnd() ? m_deleteAnswer : 0;
}

LRESULT TreePairDialog::OnDragArrayAvailable(WPARAM wParam, LPARAM)
{
    // Unlike in the delete request, wParam is logged directly as a number and not treated as a
    // window handle.
    m_log.push_back("drag array available " + IdText(wParam));
    return 0;
}

LRESULT TreePairDialog::OnDropComplete(WPARAM wParam, LPARAM)
{
    m_log.push_back("drop complete " + IdText(wParam));
    return 0;
}

} // namespace ControlsTest
