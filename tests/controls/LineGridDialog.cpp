/*
 * Hosts a line grid in a dialog and logs the double-click notifications the grid sends. The
 * template is registered at static initialisation, the constructor decides whether the grid gets
 * this dialog as its notify window, and OnInitDialog creates the grid and lays it over the
 * placeholder. From then on OnNotify writes the log that tests read.
 */
#include "tests/controls/LineGridDialog.h"

#include "controls/CLineGridUtils.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinNotifications.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "resources/ResourceTable.h"

namespace ControlsTest {

namespace {

using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The placeholder lacks WS_VISIBLE, so it never shows beneath the grid and serves only to mark the
// place.
constexpr DialogControl kControls[] = {
    {IDC_LINE_GRID_PLACEHOLDER, "Static", "", WS_CHILD | SS_LEFT, 0, {7, 7, 300, 140}},
    {IDOK, "Button", "OK", Push | BS_DEFPUSHBUTTON, 0, {200, 155, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Push, 0, {257, 155, 50, 14}},
};

constexpr DialogTemplate kDialogs[] = {
    {LineGridTemplate,
     "Lines",
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE,
     0,
     {0, 0, 314, 176},
     {8, "MS Shell Dlg"},
     kControls},
};

const Resources::ResourceTable kTable{"line grid tests", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace

LineGridDialog::LineGridDialog(CLineGrid::ILineGridDataProvider& data, CLineGrid::ILineGridUIProvider& look,
                               bool notify)
    : CDialog(LineGridTemplate), m_grid(data, look, notify ? this : nullptr)
{
}

BOOL LineGridDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The 10 by 10 rectangle is provisional; the next call places the grid by the placeholder, so
    // the grid window must exist first.
    m_grid.Create(CRect(0, 0, 10, 10), this, CLineGrid::LineGridControlId);
    CLineGridUtils::SetGridPosition(m_grid, this, GetDlgItem(IDC_LINE_GRID_PLACEHOLDER));
    return TRUE;
}

BOOL LineGridDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (wParam == CLineGrid::LineGridControlId && header->code == NM_DBLCLK) {
        // Looked up at the moment the notification arrives, so the log shows whether the editor
        // was already open then or came later.
        const bool editorOpen = ::GetDlgItem(m_grid.GetSafeHwnd(), CGridCtrl::IDC_INPLACE_CONTROL) != nullptr;
        m_log.push_back("edit start " + std::to_string(header->idFrom) +
                        (header->hwndFrom == m_grid.GetSafeHwnd() ? " from the grid" : " from elsewhere") +
                        (editorOpen ? ", editor open" : ""));
    }
    // Logging takes nothing away from the base class: each notification is passed on, and its
    // result is the one returned.
    return CDialog::OnNotify(wParam, lParam, pResult);
}

} // namespace ControlsTest
