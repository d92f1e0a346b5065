#pragma once
// The supply-type editor: one page of bars, one per entity type, for one supply type.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "profiles/CSuppyTypeDialog.h"

class CSupplyTypePropertySheet : public CKivUIDataClonePropertySheet
{
public:
    explicit CSupplyTypePropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CSupplyTypePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CSupplyTypePropertySheet();

    // The object must be a supply type (std::bad_cast otherwise). Answers 1.
    int TransObjectData(CGenericObject* object, int direction) override;
    // Enter and Escape never close the sheet.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CSuppyTypeDialog& GetPage() { return m_page; }

private:
    CSuppyTypeDialog m_page;

    DECLARE_DYNCREATE(CSupplyTypePropertySheet)
};
