#pragma once
// The typed faces of what the origin editors share: a parameters page's transfers for its origin class, and a sheet
// that holds that page and adds the two tabs from each of the three constructors.

#include "objects/OriginParametersPage.h"
#include "objects/OriginPropertySheet.h"

template <class Origin> class OriginPage : public OriginParametersPage
{
public:
    using OriginParametersPage::OriginParametersPage;
    using OriginParametersPage::TransObjectData;

    // e_objectToControls loads, e_controlsToObject writes back; null answers 0 and changes nothing.
    int TransObjectData(Origin* origin, UIObjectTransferDirection direction)
    {
        return TransOriginData(origin, direction);
    }
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
    {
        return TransOriginArrayData(objects, direction);
    }
    void SetDemandOwner(Origin* origin) { OriginParametersPage::SetDemandOwner(origin); }
};

template <class Page, class Origin> class OriginEditor : public OriginPropertySheet
{
public:
    explicit OriginEditor(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0)
        : OriginPropertySheet(*Origin::GetThisSmartTimeClass(), nIDCaption, pParentWnd, iSelectPage)
    {
        AddPages(m_originPage);
    }
    explicit OriginEditor(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0)
        : OriginPropertySheet(*Origin::GetThisSmartTimeClass(), pszCaption, pParentWnd, iSelectPage)
    {
        AddPages(m_originPage);
    }
    OriginEditor() : OriginPropertySheet(*Origin::GetThisSmartTimeClass()) { AddPages(m_originPage); }

protected:
    Page m_originPage{GetProvider()};
};
