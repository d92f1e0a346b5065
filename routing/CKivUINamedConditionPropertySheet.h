#pragma once
// The editor of a named condition itself, as the data-clones editor and the hosts open it for objects of that
// class: one page with the condition editor.

#include "routing/CKivUINamedConditionPropertiesPageBase.h"

#include "framework/CKivUIDataClonePropertySheet.h"

class CKivUINamedConditionPropertiesPage : public CKivUINamedConditionPropertiesPageBase
{
public:
    CKivUINamedConditionPropertiesPage();

    DECLARE_DYNCREATE(CKivUINamedConditionPropertiesPage)
};

class CKivUINamedConditionPropertySheet : public CKivUIDataClonePropertySheet
{
public:
    explicit CKivUINamedConditionPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CKivUINamedConditionPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CKivUINamedConditionPropertySheet();

    // 0 unless the object is a named condition; the page transfers it otherwise.
    int TransObjectData(CGenericObject* object, int direction) override;

    CKivUINamedConditionPropertiesPage& GetConditionPage() { return m_conditionPage; }

private:
    CKivUINamedConditionPropertiesPage m_conditionPage;

    DECLARE_DYNCREATE(CKivUINamedConditionPropertySheet)
};
