#pragma once
// The direction-modifier editor, on one modifier or several edited together: the parameters page, the entity
// filter, the links of a changed target with their target rules, the final destinations given and the condition.
// The parameters page switches the tabs and says which entity types the two routing editors offer.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "objects/CEntityTypeProvider.h"
#include "objects/DirectionModifierSheetAccess.h"
#include "objects/Direction_Modifier_Dialog.h"
#include "routing/CConditionalFunctionalityPropertiesPage.h"
#include "routing/CLinkingPropertyPage.h"
#include "routing/CMemoryOfDestinationPage.h"
#include "routing/ChangeTargetSource.h"
#include "routing/ObjectSheetFilterPage.h"

#include <memory>

class Direction_Modifier;

class CDirectionModifierPropertySheet : public CKivUIDataClonePropertySheet,
                                        public DirectionModifierSheetAccess,
                                        public ChangeTargetSource
{
public:
    // The tabs in order.
    enum Tab : int
    {
        e_parametersTab = 0,
        e_entityFilterTab = 1,
        e_linksTab = 2,
        e_targetRulesTab = 3,
        e_finalDestinationsTab = 4,
        e_conditionTab = 5,
    };

    explicit CDirectionModifierPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CDirectionModifierPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CDirectionModifierPropertySheet();
    ~CDirectionModifierPropertySheet() override;

    // The parameters, condition, entity-filter, links and final-destinations pages; null for the rest.
    CPropertyPage* GetPropertyPage(PageIndex index) override;
    // An object that is no direction modifier raises std::bad_cast.
    int TransObjectData(CGenericObject* object, int direction) override;
    // Every element must be a direction modifier (else std::bad_cast); saving without a group load answers 0.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override { return true; }

    void ShowConditionalTab(bool show) override;
    void ShowFiltersTab(bool show) override;
    void ShowRoutingTab(bool show) override;
    void ShowTargetRulesTab(bool show) override;
    void ShowFinalDestinationsTab(bool show) override;
    void UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties) override;
    void EnableTargetRulesControls() override;
    void EnableFinalDestinationsControls() override;
    CTriBool GetChangeTarget() const override { return m_parametersPage.GetChangeTarget(); }

    Direction_Modifier_Dialog& GetParametersPage() { return m_parametersPage; }
    ObjectSheetFilterPage& GetFilterPage() { return m_filterPage; }
    CLinkingPropertyPage& GetLinksPage() { return m_linksPage; }
    CMemoryOfDestinationPage& GetTargetRulesPage() { return m_targetRulesPage; }
    CLinkingPropertyPage& GetFinalDestinationsPage() { return m_finalDestinationsPage; }
    CConditionalFunctionalityPropertiesPage& GetConditionPage() { return m_conditionPage; }
    CEntityTypeProvider& GetLinksProvider() { return m_linksProvider; }
    CEntityTypeProvider& GetFinalDestinationsProvider() { return m_finalDestinationsProvider; }

protected:
    BOOL OnInitDialog() override;

private:
    void AddPages();
    void ShowTab(CPropertyPage& page, bool show);
    // What a loaded modifier (or the group's template) tells the links editor: the entity types of a changed type,
    // and the percentage method while the target is kept.
    void ApplyToLinksEditor(const Direction_Modifier& modifier);
    void LoadGroup(CGenericObjectArray& objects);
    void StoreGroup(CGenericObjectArray& objects);

    // Members in construction order: the providers and the change-entity-type bool before the pages given them.
    CEntityTypeProvider m_linksProvider;
    CEntityTypeProvider m_finalDestinationsProvider;
    bool m_changeEntityType = false;
    Direction_Modifier_Dialog m_parametersPage{&m_linksProvider, &m_changeEntityType};
    ObjectSheetFilterPage m_filterPage;
    CLinkingPropertyPage m_linksPage{Route_Type_Dialog::e_nodeLinks, &m_linksProvider, &m_changeEntityType};
    CMemoryOfDestinationPage m_targetRulesPage;
    CLinkingPropertyPage m_finalDestinationsPage{Route_Type_Dialog::e_finalDestinationPage,
                                                 &m_finalDestinationsProvider, &m_changeEntityType};
    CConditionalFunctionalityPropertiesPage m_conditionPage;
    // What the modifiers of a group share; null until a group is loaded.
    std::unique_ptr<Direction_Modifier> m_groupTemplate;

    DECLARE_DYNCREATE(CDirectionModifierPropertySheet)
};
