#pragma once
// The level-entrance editor: the level exit an entrance is paired with, whether the entrance takes that exit's size
// and shape, how its links are chosen, and its links, for one entrance or several edited together.

#include "framework/CCommonGenericObjectComboBoxEx.h"
#include "framework/CCommonValue.h"
#include "framework/CIndeterminateCheckbox.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CTriBool.h"
#include "framework/UIObjectTransferDirection.h"
#include "platform/kivora/CLinkRoutingProperties.h"
#include "routing/CLinkingPropertyPage.h"

#include <memory>

class CGenericObjectArray;
class LevelEntrance;
class LevelExit;

// The "Parameters" page. The link option is -1 while the entrances edited together differ in it.
class CLevelEntrancePage : public CKivUIDataClonesPropertyPage
{
public:
    CLevelEntrancePage();
    ~CLevelEntrancePage() override;

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // e_objectToControls loads, e_controlsToObject writes back; null answers 0 and changes nothing.
    int TransObjectData(LevelEntrance* entrance, UIObjectTransferDirection direction);
    // Every element must be a level entrance (StandardException otherwise); a group never writes the name.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

    int GetLinkPropertyMode() const { return m_linkOption; }
    void SetLinkPropertyMode(const CLinkRoutingProperties& properties);
    void SetLinkPropertyMode(int mode);
    bool HasLinksEnabled() const { return m_linkOption == CLinkRoutingProperties::e_specifyLinks; }
    void OnPropertyPageEnable() override;

protected:
    BOOL OnInitDialog() override;
    // Saving one entrance without a link option shows a message and fails.
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnSelchangeLevelExit();
    afx_msg void OnDoNotChangeTarget();
    afx_msg void OnRevertToFinalDestination();
    afx_msg void OnSpecifyLinks();
    afx_msg void OnDestroy();

private:
    LevelExit* ChosenLevelExit() const;
    void ChooseLinkOption(int option);
    // Which controls the user can change, then the Links tab, which follows the link option.
    void ApplyUpdateRule();
    void ApplyEnableRule();
    // Enables the Links tab for specified or mixed link options.
    void UpdateLinksTab();

    CIndeterminateCheckbox m_sameSizeBox;
    CCommonGenericObjectComboBoxEx m_levelExitCombo;
    // Every level exit of the project, while the page's window lives.
    std::unique_ptr<CGenericObjectArray> m_levelExits;
    CString m_name;
    CTriBool m_sameSize = CTriBool::e_true;
    CCommonValue<LevelExit*> m_levelExit{nullptr};
    int m_linkOption = CLinkRoutingProperties::e_specifyLinks;
    bool m_linkOptionChanged = false;
    // Set by the last save: the user picked the level exit the entrances were given.
    bool m_levelExitWritten = false;
    bool m_sameSizeChanged = false;

    DECLARE_DYNCREATE(CLevelEntrancePage)
    DECLARE_MESSAGE_MAP()
};

class CLevelEntrancePropertySheet : public CKivUIDataClonePropertySheet
{
public:
    explicit CLevelEntrancePropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CLevelEntrancePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CLevelEntrancePropertySheet();
    ~CLevelEntrancePropertySheet() override;

    int TransObjectData(CGenericObject* object, int direction) override;
    // 0 when the group's template cannot be made.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override { return true; }
    // Hands the link option to the Links page's routing editor.
    void UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties);

    CLevelEntrancePage m_entrancePage;
    CLinkingPropertyPage m_linksPage;

private:
    void AddPages();

    // What the entrances edited together share; never in the database.
    std::unique_ptr<LevelEntrance> m_groupTemplate;

    DECLARE_DYNCREATE(CLevelEntrancePropertySheet)
};
