#pragma once
// The focal-node editor: the node's name, link option and flow-rate limit, its links, availability, condition and
// target parameters, for one focal node or several edited together.

#include "framework/CFlowLimitingPageUI.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CObjectFields.h"
#include "platform/kivora/CLinkRoutingProperties.h"
#include "platform/kivora/Focal_Node.h"
#include "platform/mfc/CEdit.h"
#include "routing/CAvailabilityPropertyPage.h"
#include "routing/CConditionalFunctionalityPropertiesPage.h"
#include "routing/CKivUIDestinationNodePropertyPage.h"
#include "routing/CLinkingPropertyPage.h"

#include <cstdint>
#include <memory>

// The "Parameters" page; the sheet's Links tab follows its link option.
class Focal_Node_Dialog : public CKivUIDataClonesPropertyPage, public CFlowLimitingPageUI
{
public:
    Focal_Node_Dialog();

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // e_objectToControls loads, e_controlsToObject writes back; null answers 0.
    int TransObjectData(Focal_Node* node, UIObjectTransferDirection direction);
    // A first element that is no focal node throws std::bad_cast; null answers 0.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

    CLinkRoutingProperties GetLinkPropertyMode() const { return CLinkRoutingProperties{m_mode}; }
    void SetLinkPropertyMode(const CLinkRoutingProperties& properties) { m_mode = properties.LinkPropertyMode; }
    bool HasLinksEnabled() const { return m_mode == CLinkRoutingProperties::e_specifyLinks; }
    void OnPropertyPageEnable() override;

protected:
    BOOL OnInitDialog() override;
    // Saving one node without a link option shows a message and fails.
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnDoNotChangeTarget();
    afx_msg void OnRevertToFinalDestination();
    afx_msg void OnSpecifyLinks();
    afx_msg void OnLimitFlowRate();

private:
    void ChooseMode(std::int32_t mode);
    void UpdateLinksTab();
    void ApplyEnableRule();
    void ShowLoaded();

    CEdit m_nameEdit;
    CObjectFields<Focal_Node> m_fields;
    // -1 while the nodes differ.
    std::int32_t m_mode = CLinkRoutingProperties::e_specifyLinks;
    bool m_modeClicked = false;

    DECLARE_MESSAGE_MAP()
};

class CFocalNodePropertySheet : public CKivUIDataClonePropertySheet
{
public:
    enum Tab
    {
        e_parametersTab = 0,
        e_linksTab = 1,
    };

    explicit CFocalNodePropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CFocalNodePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CFocalNodePropertySheet();
    ~CFocalNodePropertySheet() override;

    // The parameters, condition, links and availability pages; null for the rest.
    CPropertyPage* GetPropertyPage(PageIndex index) override;
    bool CanGroupEdit() override { return true; }
    int TransObjectData(CGenericObject* object, int direction) override;
    // A save over a group holding another class throws std::bad_cast before anything is written.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    // Hands the link option to the links editor.
    void UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties);

    // Members in tab order.
    Focal_Node_Dialog m_parametersPage;
    CLinkingPropertyPage m_linksPage;
    CAvailabilityPropertyPage m_availabilityPage;
    CConditionalFunctionalityPropertiesPage m_conditionPage;
    Vantel::UI::KivoraUI::CKivUIDestinationNodePropertyPage m_targetPage;

protected:
    // The condition tab is enabled while the nodes use a condition or differ on it.
    BOOL OnInitDialog() override;

private:
    void AddPages();

    // What the nodes of a group share; replaced at each group load.
    std::unique_ptr<Focal_Node> m_groupTemplate;

    DECLARE_DYNCREATE(CFocalNodePropertySheet)
};
