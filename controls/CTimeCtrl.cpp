/*
 * Puts a masked time edit and a pair of spin buttons into one control window and acts as their
 * front. Times, ranges, format and text go straight to the edit, which holds the values, while the
 * look of the spin buttons is kept here until RecreateSpinCtrl builds them. The children are made
 * from PreSubclassWindow or from OnCreate, depending on how the window came about. Focus and
 * enabling are handed down to them.
 */
#include "controls/CTimeCtrl.h"

#include "platform/mfc/WinControls.h"
#include "platform/quendra/ApplicationRegistration.h"
#include "platform/utility/PropertyAccessorHolder.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinUpDown.h"

IMPLEMENT_DYNAMIC(CTimeCtrl, CWnd)

BEGIN_MESSAGE_MAP(CTimeCtrl, CWnd)
ON_WM_CREATE()
ON_WM_SETFOCUS()
ON_WM_ENABLE()
ON_NOTIFY_REFLECT_EX(NM_KILLFOCUS, &CTimeCtrl::OnKillFocus)
END_MESSAGE_MAP()

CTimeCtrl::CTimeCtrl()
{
    // The registry is shared by all instances, so each constructor offers the same names and
    // AddIfMissing keeps one entry for each.
    auto& properties = Vantel::Utility::Detail::PropertyRegistry<CTimeCtrl>::Instance();
    properties.AddIfMissing("Alignment", &CTimeCtrl::GetAlignment);
    properties.AddIfMissing("ArrowKeysEnabled", &CTimeCtrl::GetArrowKeysEnabled);
    properties.AddIfMissing("HorizontalSpin", &CTimeCtrl::GetHorizontalSpin);
    properties.AddIfMissing("Format", &CTimeCtrl::GetFormat);
    Vantel::Application::RegisterCtrl("CTimeCtrl");
}

BOOL CTimeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_creating = true;
    const BOOL created = CWnd::Create(nullptr, nullptr, dwStyle, rect, pParentWnd, nID);
    m_creating = false;
    return created;
}

// Also serves the first creation, when there is no old spin window to destroy. With an alignment
// style the up-down control places itself beside its buddy and narrows it, so the small starting
// rectangle does not matter there.
void CTimeCtrl::RecreateSpinCtrl()
{
    if (m_spin.GetSafeHwnd() != nullptr) m_spin.DestroyWindow();
    DWORD style = WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS;
    if (m_alignment == AlignedLeft) style |= UDS_ALIGNLEFT;
    if (m_alignment == AlignedRight) style |= UDS_ALIGNRIGHT;
    if (m_horizontalSpin) style |= UDS_HORZ;
    m_spin.Create(style, RECT{0, 0, 5, 5}, this, SpinId);
    m_spin.SetBuddy(&m_edit);
}

ATL::CTime CTimeCtrl::GetTime(std::size_t index) const
{
    return m_edit.GetTime(index);
}

void CTimeCtrl::SetTime(std::size_t index, ATL::CTime time)
{
    m_edit.SetTime(index, time);
}

void CTimeCtrl::SetTimeRange(std::size_t index, ATL::CTime min, ATL::CTime max)
{
    m_edit.SetTimeRange(index, min, max);
}

std::string CTimeCtrl::GetWindowText() const
{
    CString text;
    m_edit.GetWindowText(text);
    return std::string(text);
}

CTimeCtrl::SpinAlignment CTimeCtrl::GetAlignment() const
{
    return m_alignment;
}

void CTimeCtrl::PutAlignment(SpinAlignment alignment)
{
    m_alignment = alignment;
}

boost::any CTimeCtrl::GetProperty(const std::string& name) const
{
    return Vantel::Utility::Detail::PropertyRegistry<CTimeCtrl>::Instance().Get(*this, name);
}

bool CTimeCtrl::GetArrowKeysEnabled() const
{
    return m_arrowKeysEnabled;
}

void CTimeCtrl::PutArrowKeysEnabled(bool enabled)
{
    m_arrowKeysEnabled = enabled;
}

bool CTimeCtrl::GetHorizontalSpin() const
{
    return m_horizontalSpin;
}

void CTimeCtrl::PutHorizontalSpin(bool horizontal)
{
    m_horizontalSpin = horizontal;
}

const std::string& CTimeCtrl::GetFormat() const
{
    return m_edit.GetFormat();
}

void CTimeCtrl::PutFormat(const std::string& format)
{
    m_edit.PutFormat(format);
}

CTimeCtrlEditCtrl& CTimeCtrl::GetEditCtrl()
{
    return m_edit;
}

CTimeCtrlSpinButtonCtrl& CTimeCtrl::GetSpinCtrl()
{
    return m_spin;
}

// MFC calls this both while Create is running, before WM_CREATE, and when an existing window is
// attached. An attached window has had its WM_CREATE already, so its children must be made here.
void CTimeCtrl::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    if (!m_creating) CreateChildren();
}

int CTimeCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    CreateChildren();
    return 0;
}

// An edit that already has a window ends this at once, so the children are made once per window.
// The edit must come before the spin buttons, which take it as their buddy. Its tab stops are set
// last because they need a window, which the format set in the edit's constructor did not have.
void CTimeCtrl::CreateChildren()
{
    if (m_edit.GetSafeHwnd() != nullptr) return;
    RECT client{};
    GetClientRect(&client);
    m_edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_NOHIDESEL | ES_MULTILINE, client, this, EditId);
    m_edit.ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    RecreateSpinCtrl();
    m_edit.UpdateTabStops();
}

void CTimeCtrl::OnSetFocus(CWnd* pOldWnd)
{
    m_edit.SetFocus();
}

void CTimeCtrl::OnEnable(BOOL bEnable)
{
    m_edit.EnableWindow(bEnable);
    m_spin.EnableWindow(bEnable);
}

// TRUE ends the handling of the notice, so the parent does not see a loss of focus while one of
// the two children has it; FALSE lets it go on to the parent.
BOOL CTimeCtrl::OnKillFocus(NMHDR* pNMHDR, LRESULT* pResult)
{
    const CWnd* focus = GetFocus();
    if (focus != nullptr && (focus == &m_edit || focus == &m_spin)) {
        *pResult = 0;
        return TRUE;
    }
    return FALSE;
}
