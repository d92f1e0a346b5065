#pragma once
// The "Parameters" page every origin editor shows (entrances, populated zones): the name, typed or picked from the
// origins the import offers; the origin's demand lines in the demand-line control, over the sheet's working list;
// and the link option (use final destination or specify links), which enables the sheet's links page. The
// concrete pages give the template, the radios, the demand basis and the texts of their class.

#include "framework/CKivUIDataOriginsPropertyPage.h"
#include "framework/UIObjectTransferDirection.h"
#include "objects/CDemandLineCtrl.h"
#include "platform/kivora/CLinkRoutingProperties.h"

class CEntityTypeProvider;
class CEntityTypeProviderDemandLines;
class CModelObject;
class CSmartTimeClass;

class OriginParametersPage : public CKivUIDataOriginsPropertyPage
{
public:
    // What differs between the origin pages.
    struct Shape
    {
        UINT templateId;
        // The first of the three link-option radios ("Do not change target").
        int firstRadio;
        const CSmartTimeClass* originClass;
        IDemandData::DemandBasis demandBasis;
        // 0 for no limit.
        int maxNameLength;
        // The name a group shows once the page's window exists; null keeps "Multiple " and the plural.
        const char* initialisedGroupName;
        // Shown when one origin is saved with no link option.
        const char* noRoutingMessage;
        // The links page's tab in the origin's sheet.
        int linksTab;
    };
    static constexpr int NoLinkOption = -1;

    OriginParametersPage(const Shape& shape, CEntityTypeProvider* provider);

    // The name and the link option of the origin; null answers 0 and changes nothing.
    int TransOriginData(CModelObject* origin, UIObjectTransferDirection direction);
    // Elements of other classes are skipped; a group never writes the name, and the link option only when the user
    // chose one.
    int TransOriginArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

    CString GetObjectDescription() override;
    void SetObjectDescription(const CString& description) override;
    std::vector<boost::shared_ptr<IDemandData>>* GetExistingDemandLines() override;
    void RemoveExistingDemandLines() override;
    void SetDemandLinesFromProvider() override;

    void SetDemandOwner(CModelObject* owner);
    CLinkRoutingProperties GetLinkPropertyMode() const;
    void SetLinkPropertyMode(const CLinkRoutingProperties& properties);
    void SetLinkPropertyMode(std::int32_t mode);
    bool HasLinksEnabled() const { return m_linkOption == CLinkRoutingProperties::e_specifyLinks; }
    bool HaveDemandLinesChanged() const { return m_demandLineCtrl.HasListChanged(); }
    // "Do not change target" stays disabled whatever enables the page.
    void OnPropertyPageEnable() override;
    CDemandLineCtrl& GetDemandLineCtrl() { return m_demandLineCtrl; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // What a concrete page edits beyond the name and the link option: loaded before the page shows the origins,
    // saved after the name and the link option (a group writes only what the user changed).
    virtual void LoadOwnValues(const std::vector<CModelObject*>& /*origins*/, bool /*groupEdit*/) {}
    virtual void SaveOwnValues(const std::vector<CModelObject*>& /*origins*/) {}
    // The concrete page's enable rules, once loaded values are shown and whenever the page is enabled.
    virtual void ShowOwnState() {}

    // The concrete pages map their three radios here.
    afx_msg void OnClickedNoChange();
    afx_msg void OnClickedFinalDestination();
    afx_msg void OnClickedSpecifyLinks();

private:
    CEntityTypeProviderDemandLines* LinesProvider() const;
    void ChooseLinkOption(std::int32_t option);
    // The links tab follows the option; in a group, any origin that specifies links keeps it enabled.
    void UpdateLinksTab();
    // In the data-clones editor the page exists before each origin is loaded.
    void ShowLoaded();

    Shape m_shape;
    CDemandLineCtrl m_demandLineCtrl;
    CString m_name;
    CEntityTypeProvider* m_provider;
    CModelObject* m_demandOwner = nullptr;
    int m_linkOption = CLinkRoutingProperties::e_specifyLinks;
    bool m_linkOptionChanged = false;
    bool m_someOriginSpecifiesLinks = false;
};
