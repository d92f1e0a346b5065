/*
 * Wraps an up-down window: calls after creation turn into UDM_ messages, and the window itself
 * holds the position, range, base and buddy, so the object adds no state. The 16-bit calls pack
 * values into words, while the 32-bit ones pass them whole or through pointers.
 */
#include "platform/mfc/CSpinButtonCtrl.h"

#include "platform/mfc/detail/StandardClasses.h"
#include "platform/mfc/detail/UpDownControl.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

CSpinButtonCtrl::CSpinButtonCtrl() = default;

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // Has to come before creation, which finds the window class by its name.
    Mfc::detail::StandardClasses::Ensure();
    return CWnd::Create(Mfc::detail::UpDownControl::ClassName, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CSpinButtonCtrl::SetAccel(int nAccel, UDACCEL* pAccel)
{
    return static_cast<BOOL>(SendMessage(UDM_SETACCEL, static_cast<WPARAM>(nAccel), reinterpret_cast<LPARAM>(pAccel)));
}

UINT CSpinButtonCtrl::GetAccel(int nAccel, UDACCEL* pAccel) const
{
    return static_cast<UINT>(SendMessage(UDM_GETACCEL, static_cast<WPARAM>(nAccel), reinterpret_cast<LPARAM>(pAccel)));
}

int CSpinButtonCtrl::SetBase(int nBase)
{
    return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(nBase)));
}

UINT CSpinButtonCtrl::GetBase() const
{
    return static_cast<UINT>(SendMessage(UDM_GETBASE));
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
    // A null pWndBuddy is caught here because GetSafeHwnd must not be called through a null
    // pointer; the message then carries a null handle.
    const HWND buddy = pWndBuddy != nullptr ? pWndBuddy->GetSafeHwnd() : nullptr;
    return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy))));
}

CWnd* CSpinButtonCtrl::GetBuddy() const
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY)));
}

int CSpinButtonCtrl::SetPos(int nPos)
{
    // Only the low 16 bits of nPos are sent. The SHORT cast restores the former position's sign: a
    // low word of 0xFFFB is -5, not 65531.
    return static_cast<SHORT>(LOWORD(static_cast<std::uintmax_t>(SendMessage(UDM_SETPOS, 0, MAKELPARAM(nPos, 0)))));
}

int CSpinButtonCtrl::GetPos() const
{
    return static_cast<int>(SendMessage(UDM_GETPOS));
}

int CSpinButtonCtrl::SetPos32(int nPos)
{
    return static_cast<int>(SendMessage(UDM_SETPOS32, 0, nPos));
}

int CSpinButtonCtrl::GetPos32(BOOL* lpbError) const
{
    return static_cast<int>(SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(lpbError)));
}

void CSpinButtonCtrl::SetRange(short nLower, short nUpper)
{
    // The upper limit goes in the low word: (-1, 100) is packed as 0xFFFF0064.
    SendMessage(UDM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(nUpper), static_cast<WORD>(nLower)));
}

void CSpinButtonCtrl::SetRange32(int nLower, int nUpper)
{
    SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper);
}

DWORD CSpinButtonCtrl::GetRange() const
{
    return static_cast<DWORD>(SendMessage(UDM_GETRANGE));
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    const DWORD range = GetRange();
    // HIWORD and LOWORD are unsigned, so SHORT brings back negative limits: 0xFFFF0064 gives lower
    // -1 and upper 100.
    lower = static_cast<SHORT>(HIWORD(range));
    upper = static_cast<SHORT>(LOWORD(range));
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}
