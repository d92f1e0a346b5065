#pragma once
// The dialog the control tests work: one of each combo box, list box, list view, tree view, up-down with its buddy,
// trackbar and extended combo box, from a template far above the library's ids. It writes down every notification
// its controls send, and lets a test answer the WM_NOTIFY ones.

#include "platform/mfc/CDialog.h"
#include "platform/win/WinNotifications.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace ControlsTest {

constexpr UINT ControlsTemplate = 65500;

constexpr int IDC_KIND = 2001;    // drop-down list, sorted
constexpr int IDC_NAME = 2002;    // drop-down combo box
constexpr int IDC_CHOICES = 2003; // list box with LBS_NOTIFY
constexpr int IDC_REPORT = 2004;  // report list view, editable labels
constexpr int IDC_TREE = 2005;    // tree view with buttons and lines, editable labels
constexpr int IDC_COUNT = 2006;   // the up-down control's buddy
constexpr int IDC_SPIN = 2007;    // up-down: auto buddy, buddy shows the position, aligned right, arrow keys
constexpr int IDC_WEIGHT = 2008;  // trackbar with automatic ticks
constexpr int IDC_OBJECT = 2009;  // extended combo box, drop-down list

struct Notification
{
    int id;
    std::string code; // "CBN_SELCHANGE", "LVN_ITEMCHANGED", "WM_HSCROLL TB_THUMBTRACK", "COMMAND" (a menu's), ...
    std::string detail;
};

class ControlsDialog : public CDialog
{
public:
    ControlsDialog();

    // "CODE detail" of the control's notifications with one of the codes, in the order they came; all of them for an
    // empty list.
    std::vector<std::string> Trace(int id, std::initializer_list<const char*> codes = {}) const;
    void ClearLog() { m_log.clear(); }

    // Sees each WM_NOTIFY first; an answer replaces the dialog's 0.
    std::function<std::optional<LRESULT>(NMHDR&)> onNotify;
    // Fills the controls as OnInitDialog starts, before the members are loaded into them.
    std::function<void(ControlsDialog&)> onInit;
    // Runs for WM_CONTEXTMENU, with the window clicked and the point on the screen.
    std::function<void(CWnd*, CPoint)> onContextMenu;

    // Exchanged by DoDataExchange.
    int m_kind = -1;
    CString m_name;
    int m_choice = -1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

private:
    void Scrolled(const char* message, UINT code, UINT position, CScrollBar* sender);

    std::vector<Notification> m_log;

    DECLARE_MESSAGE_MAP()
};

} // namespace ControlsTest
