/*
 * Puts the condition editor's page into a property sheet of its own, so that a named condition can
 * be edited as an object. Each constructor adds the same member page, and a transfer reaches that
 * page only when the object really is a named condition.
 */
#include "routing/CKivUINamedConditionPropertySheet.h"

#include "platform/kivora/CKivNamedCondition.h"
#include "resources/tables/ConditionEditor.h"

IMPLEMENT_DYNCREATE(CKivUINamedConditionPropertiesPage, CKivUINamedConditionPropertiesPageBase)

CKivUINamedConditionPropertiesPage::CKivUINamedConditionPropertiesPage()
    : CKivUINamedConditionPropertiesPageBase(Resources::Dialog::IDD_NAMED_CONDITION_PAGE)
{
}

IMPLEMENT_DYNCREATE(CKivUINamedConditionPropertySheet, CKivUIDataClonePropertySheet)

CKivUINamedConditionPropertySheet::CKivUINamedConditionPropertySheet(UINT nIDCaption, CWnd* pParentWnd,
                                                                     UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    // The sheet keeps a pointer to the page, not a copy, so the page is a member and lives as long
    // as the sheet.
    AddPage(&m_conditionPage);
}

CKivUINamedConditionPropertySheet::CKivUINamedConditionPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd,
                                                                     UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPage(&m_conditionPage);
}

CKivUINamedConditionPropertySheet::CKivUINamedConditionPropertySheet()
{
    AddPage(&m_conditionPage);
}

int CKivUINamedConditionPropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    // A null object fails the cast too and gives 0.
    if (dynamic_cast<CKivNamedCondition*>(object) == nullptr) return 0;
    m_conditionPage.TransObjectData(object, direction);
    return 1;
}
