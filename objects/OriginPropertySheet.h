#pragma once
// What the origin editors (entrances, populated zones) share: a working list of demand lines that the parameters
// page edits, the entity-type provider over it for the routing editor, the links page, and in group edit a
// temporary origin seeded with what the origins share. The origin's own lines are never edited in place: the
// working list holds copies, and OK hands the origin copies of the working lines.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "objects/CEntityTypeProviderDemandLines.h"
#include "routing/CLinkingPropertyPage.h"

#include <boost/shared_ptr.hpp>

#include <memory>
#include <vector>

class CLinkRoutingProperties;
class CModelObject;
class IDemandData;
class OriginParametersPage;

class OriginPropertySheet : public CKivUIDataClonePropertySheet
{
public:
    using DemandLines = std::vector<boost::shared_ptr<IDemandData>>;

    ~OriginPropertySheet() override;

    // Null for every page index: the origin sheets' pages are their own business.
    CPropertyPage* GetPropertyPage(PageIndex index) override;
    bool CanGroupEdit() override { return true; }
    // An object of another class raises std::bad_cast.
    int TransObjectData(CGenericObject* object, int direction) override;
    // Answers 0 when the temporary origin cannot be made; an element of another class raises std::bad_cast before
    // anything is loaded or written.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    // Hands a link option to the routing editor.
    void UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties);

    DemandLines& GetWorkingDemandLines() { return m_demandLines; }
    OriginParametersPage& GetParametersPage() { return *m_parametersPage; }
    CLinkingPropertyPage& GetLinksPage() { return m_linksPage; }

protected:
    // The concrete sheet builds its parameters page over the provider and calls AddPages once it is built.
    OriginPropertySheet(const CSmartTimeClass& originClass, UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage);
    OriginPropertySheet(const CSmartTimeClass& originClass, LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage);
    explicit OriginPropertySheet(const CSmartTimeClass& originClass);

    // The parameters page, then the links page.
    void AddPages(OriginParametersPage& parametersPage);
    // For a sheet that adds its pages itself.
    void UseParametersPage(OriginParametersPage& parametersPage) { m_parametersPage = &parametersPage; }
    // The routing editor's group changes of followers, leaders, the entity choice and target availability go to every
    // origin, not only to those whose links are specified.
    void WriteGroupRoutingToEveryOrigin() { m_groupRoutingToEveryOrigin = true; }
    // The group's template while a group is loaded; null otherwise.
    CModelObject* GetTemporaryOrigin() { return m_temporaryOrigin.get(); }
    CEntityTypeProvider* GetProvider() { return &m_provider; }

private:
    // The object as an origin of the sheet's class; std::bad_cast otherwise.
    CModelObject& OriginOf(CGenericObject* object) const;

    const CSmartTimeClass& m_originClass;
    DemandLines m_demandLines;
    CEntityTypeProviderDemandLines m_provider{&m_demandLines};
    OriginParametersPage* m_parametersPage = nullptr;
    CLinkingPropertyPage m_linksPage;
    // The group's template: what the origins edited together share.
    std::unique_ptr<CModelObject> m_temporaryOrigin;
    bool m_groupRoutingToEveryOrigin = false;

    DECLARE_DYNAMIC(OriginPropertySheet)
};
