#pragma once
// The "Target Rules" page of the direction-modifier sheet: what a modifier does with its memory of the targets an
// entity visited (the entity-memory rule), whether any or all targets of its list count, and that list, for one
// modifier or several edited together. Rule 1 is offered only while the sheet's change-target action may be on.

#include "controls/CGenericObjectTreeCtrlByType.h"
#include "framework/CIndeterminateCheckbox.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CObjectFields.h"
#include "platform/kivora/Direction_Modifier.h"
#include "platform/mfc/CButton.h"
#include "platform/mfc/CStatic.h"
#include "platform/pellix/CGenericObjectArray.h"

class CProjectDatabase;

class CMemoryOfDestinationPage : public CKivUIDataClonesPropertyPage
{
public:
    CMemoryOfDestinationPage();
    ~CMemoryOfDestinationPage() override;

    // 0 for a null modifier or array, else 1. Elements of an array that are not direction modifiers are skipped.
    int TransObjectData(Direction_Modifier* modifier, UIObjectTransferDirection direction);
    int TransObjectArrayData(CGenericObjectArray* modifiers, UIObjectTransferDirection direction);
    // The display rules; the sheet calls them again when its change-target action is toggled.
    void DoEnableDisable();
    // Enabling the whole page enables every control: the display rules then take back what the rule does not offer.
    void OnPropertyPageEnable() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnRuleClicked();
    afx_msg void OnAffectOnceClicked();
    afx_msg void OnAdd();
    afx_msg void OnAddAll();
    afx_msg void OnRemove();
    afx_msg void OnRemoveAll();
    afx_msg LRESULT OnDeleteRequest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDropComplete(WPARAM wParam, LPARAM lParam);

private:
    using Modifiers = CObjectFields<Direction_Modifier>::Objects;

    // The target list: the objects every modifier lists, in the first one's order.
    void LoadTargets(Modifiers modifiers);
    // Loading shows the list again, as the data-clones editor loads each object into a page that already shows.
    void ExchangeTargets(CDataExchange* pDX);
    // Each modifier that uses the list (rule 2 or 3, as written) gets the user's additions and loses the user's
    // removals; targets only some of them list, which the page never showed, stay theirs.
    void SaveTargets(Modifiers modifiers) const;
    // The list in the selected tree, and the exits the project offers beside it; nothing before the trees are set up.
    void ShowTargets();
    // Unknown outside a sheet that says, or when the sheet cannot tell: then nothing restricts the rules.
    CTriBool ChangeTarget() const;

    CButton m_visitOnceRadio;
    CButton m_skipVisitorsRadio;
    CButton m_onlyVisitorsRadio;
    CButton m_affectOnceRadio;
    CButton m_notUsedRadio;
    CButton m_affectWhileInsideRadio;
    CButton m_anyTargetRadio;
    CButton m_allTargetsRadio;
    CGenericObjectTreeCtrlByType m_availableTree;
    CGenericObjectTreeCtrlByType m_selectedTree;
    CButton m_addButton;
    CButton m_addAllButton;
    CButton m_removeButton;
    CButton m_removeAllButton;
    CStatic m_assessmentLabel;
    CStatic m_availableLabel;
    CStatic m_selectedLabel;
    CIndeterminateCheckbox m_notFilteredCheck;
    CIndeterminateCheckbox m_inactiveCheck;

    // The sheet's document's project, from the page window's start; null outside an object sheet.
    CProjectDatabase* m_database = nullptr;
    // The rule, the assessment and the two remove-inhibition flags; the target list is a row of its own.
    CObjectFields<Direction_Modifier> m_fields;
    // As loaded, and as the selected tree showed it when the page was last left.
    CGenericObjectArray m_loadedTargets;
    CGenericObjectArray m_targets;
    bool m_targetsChanged = false;

    DECLARE_DYNCREATE(CMemoryOfDestinationPage)
    DECLARE_MESSAGE_MAP()
};
