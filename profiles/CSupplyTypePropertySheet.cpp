/*
 * Hosts the one supply page and passes load and save on to it. Saving first ends a pending drag or
 * cell edit and then writes the shares; any other direction loads.
 */
#include "profiles/CSupplyTypePropertySheet.h"

#include "platform/kivora/CSupplyType.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessages.h"

#include <typeinfo>

IMPLEMENT_DYNCREATE(CSupplyTypePropertySheet, CKivUIDataClonePropertySheet)

CSupplyTypePropertySheet::CSupplyTypePropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    AddPage(&m_page);
}

CSupplyTypePropertySheet::CSupplyTypePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPage(&m_page);
}

CSupplyTypePropertySheet::CSupplyTypePropertySheet()
{
    AddPage(&m_page);
}

int CSupplyTypePropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    auto* supply = dynamic_cast<CSupplyType*>(object);
    // The cast gives null for a null object as well as for another type, and both throw before the
    // page is touched.
    if (supply == nullptr) throw std::bad_cast();
    if (direction == e_pagesIntoObject) {
        m_page.PrepareExportData();
        m_page.SaveSupplyType(*supply);
    } else {
        m_page.LoadSupplyType(*supply);
    }
    return 1;
}

BOOL CSupplyTypePropertySheet::PreTranslateMessage(MSG* pMsg)
{
    // With the focus inside the page, its own PreTranslateMessage sees these keys first; this
    // catches them elsewhere on the sheet.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) return TRUE;
    return CKivUIDataClonePropertySheet::PreTranslateMessage(pMsg);
}
