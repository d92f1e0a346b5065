/*
 * Builds a bar in two stages, the child window first and then the template's controls inside it,
 * and ends by loading the members into those controls. Data exchange in both directions goes
 * through UpdateData. It hands CDataExchange::Run a callback, and through it a derived bar's
 * DoDataExchange is reached by virtual call.
 */
#include "platform/mfc/CDialogBar.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/detail/DialogWindow.h"
#include "platform/mfc/detail/StandardClasses.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

#include <stdexcept>
#include <string>

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

namespace {

constexpr DWORD WindowStyleBits = 0xFFFF0000;

} // namespace

CDialogBar::CDialogBar() = default;

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
{
    Mfc::detail::StandardClasses::Ensure();
    const Resources::DialogTemplate* dialogTemplate = Resources::FindDialogTemplate(nIDTemplate);
    if (dialogTemplate == nullptr)
        throw std::invalid_argument("CDialogBar: no dialog template " + std::to_string(nIDTemplate));
    const RECT rect = Mfc::detail::DialogWindow::Pixels(dialogTemplate->rect);
    // Only the high 16 bits of nStyle count, and WS_POPUP is cleared because it cannot be combined
    // with WS_CHILD: 0x90000001 is cut to 0x10000000 (WS_VISIBLE) before the child bits are added.
    const DWORD style = (nStyle & WindowStyleBits & ~WS_POPUP) | WS_CHILD | WS_CLIPSIBLINGS;
    if (!CreateEx(WS_EX_CONTROLPARENT, Mfc::detail::DialogWindow::ClassName, nullptr, style, 0, 0,
                  rect.right - rect.left, rect.bottom - rect.top,
                  pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr,
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID))))
        return FALSE;
    Mfc::detail::DialogWindow::CreateControls(m_hWnd, *dialogTemplate);
    return UpdateData(FALSE);
}

BOOL CDialogBar::UpdateData(BOOL bSaveAndValidate)
{
    return CDataExchange::Run(this, bSaveAndValidate, [](CWnd* bar, CDataExchange* pDX) {
        static_cast<CDialogBar*>(bar)->DoDataExchange(pDX);
    });
}

void CDialogBar::DoDataExchange(CDataExchange*) {}
