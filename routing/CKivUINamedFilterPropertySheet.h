#pragma once
// The editor of a named filter of the project, as the data-clones editor and the hosts open it for objects of that
// class: one categorised filter page over the named filter's own filter.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "routing/CCategorisedFilterPropertyPage.h"

class CKivUINamedFilterPropertySheet : public CKivUIDataClonePropertySheet
{
public:
    explicit CKivUINamedFilterPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CKivUINamedFilterPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CKivUINamedFilterPropertySheet();

    // 0 unless the object is a named filter; the page transfers its filter otherwise.
    int TransObjectData(CGenericObject* object, int direction) override;

    CCategorisedFilterPropertyPage& GetFilterPage() { return m_filterPage; }

private:
    CCategorisedFilterPropertyPage m_filterPage;

    DECLARE_DYNCREATE(CKivUINamedFilterPropertySheet)
};
