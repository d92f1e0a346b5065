#pragma once
// The stairs editor: the parameters page, then for each way of travel its links, entity filter and target
// parameters, then availability and condition, for one stair or several edited together. The per-direction tabs are
// available only for the ways the stairs go, and each way's links are written back into that way's routing.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "objects/CStairPropertyPage.h"
#include "objects/StairPageSheet.h"
#include "routing/CAvailabilityPropertyPage.h"
#include "routing/CConditionalFunctionalityPropertiesPage.h"
#include "routing/CKivUIDestinationNodePropertyPage.h"
#include "routing/CLinkingPropertyPage.h"
#include "routing/ObjectSheetFilterPage.h"

#include <array>
#include <memory>

class CNewStairObject;

class CStairObjectPropertySheet : public CKivUIDataClonePropertySheet, public StairPageSheet
{
public:
    // The tabs in order.
    enum Tab : int
    {
        e_parametersTab = 0,
        e_linksFromTopTab = 1,
        e_linksFromBottomTab = 2,
        e_upFilterTab = 3,
        e_downFilterTab = 4,
        e_upTargetTab = 5,
        e_downTargetTab = 6,
        e_availabilityTab = 7,
        e_conditionTab = 8,
    };

    explicit CStairObjectPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CStairObjectPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CStairObjectPropertySheet();
    ~CStairObjectPropertySheet() override;

    // The condition page and the availability page; null for the rest.
    CPropertyPage* GetPropertyPage(PageIndex index) override;
    int TransObjectData(CGenericObject* object, int direction) override;
    // 0 when the write-back meets an element that stands for no stair; the elements before it keep what was written.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override { return true; }

    // A tab of a way of travel the edited stairs did not go when they were loaded, or whose filter or target
    // parameters they did not have, stays disabled until the next edit: its page holds nothing loaded, and what the
    // user gave there would reach no end of the stair.
    void UpdateTab(int index, bool enable) override;
    void ShowLinkTab(bool show);
    void ShowFilterTab(bool show);
    bool ShouldEnableFilterTab() const { return m_showFilterTab; }
    void UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties) override;

    CStairPropertyPage& GetParametersPage() { return m_parametersPage; }
    CLinkingPropertyPage& GetTopLinksPage() { return m_topLinksPage; }
    CLinkingPropertyPage& GetBottomLinksPage() { return m_bottomLinksPage; }

protected:
    BOOL OnInitDialog() override;

private:
    // The tabs of the ways of travel, from links from top (1) to down target parameters (6).
    static constexpr int DirectionTabs = 6;
    using DirectionTabStates = std::array<bool, DirectionTabs>;

    void AddPages();
    void PrepareTabs(CNewStairObject& stair);
    void TransTargetParameters(CNewStairObject& stair, bool intoPages);
    void TransLinks(CNewStairObject& stair, bool intoPages);
    void TransFilters(CNewStairObject& stair, bool intoPages);
    void LoadGroup(CGenericObjectArray& objects);
    int StoreGroup(CGenericObjectArray& objects);
    // Tabs 1 to 6 as a load leaves them, the links tabs only with links specified; UpdateTab keeps the unavailable
    // ones disabled.
    void SetDirectionTabs(const DirectionTabStates& available, bool links);
    void SetTabCaptions();

    // Members in construction order; the tabs follow AddPages.
    CStairPropertyPage m_parametersPage;
    CLinkingPropertyPage m_topLinksPage{Route_Type_Dialog::e_nodeLinks, nullptr, nullptr};
    CLinkingPropertyPage m_bottomLinksPage{Route_Type_Dialog::e_nodeLinks, nullptr, nullptr};
    Vantel::UI::KivoraUI::CKivUIDestinationNodePropertyPage m_upTargetPage;
    Vantel::UI::KivoraUI::CKivUIDestinationNodePropertyPage m_downTargetPage;
    // What the stairs of a group share; it feeds the routing editors and is never added to the project.
    std::unique_ptr<CNewStairObject> m_groupTemplate;
    ObjectSheetFilterPage m_downFilterPage;
    ObjectSheetFilterPage m_upFilterPage;
    CConditionalFunctionalityPropertiesPage m_conditionPage;
    CAvailabilityPropertyPage m_availabilityPage;
    bool m_showFilterTab = false;
    // Tabs 1 to 6 the last load left available.
    DirectionTabStates m_available{true, true, true, true, true, true};

    DECLARE_DYNCREATE(CStairObjectPropertySheet)
};
