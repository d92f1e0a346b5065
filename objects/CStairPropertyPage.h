#pragma once
// The first tab of the stairs editor: a stair's name, its direction, the distance factor of each way of travel, how
// its links are chosen and its flow-rate limit, for one stair or a group. The direction decides which of the
// sheet's per-direction tabs are available, so the page keeps them in step while the user works.

#include "framework/CCommonNumberEdit.h"
#include "framework/CCommonValue.h"
#include "framework/CFlowLimitingPageUI.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/UIObjectTransferDirection.h"
#include "platform/kivora/CLinkRoutingProperties.h"
#include "platform/mfc/CString.h"

#include <array>
#include <cstdint>
#include <optional>

class CNewStairObject;
class StairPageSheet;

class CStairPropertyPage : public CKivUIDataClonesPropertyPage, public CFlowLimitingPageUI
{
public:
    // The direction radio's index: the model's direction minus 1.
    enum DirectionRadio : int
    {
        e_radioUp = 0,
        e_radioDown = 1,
        e_radioBidirectional = 2,
    };

    // The parent is unused: the page finds its sheet as its window's parent.
    explicit CStairPropertyPage(CWnd* pParentWnd = nullptr);

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // e_objectToControls loads, e_controlsToObject writes back; a null stair answers 0.
    int TransObjectData(CNewStairObject* stair, UIObjectTransferDirection direction);
    // A null array answers 0, and so does a write-back at the first element that stands for no stair.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

    double GetDistanceFactorUp() const { return m_distanceFactorUp.Value(); }
    double GetDistanceFactorDown() const { return m_distanceFactorDown.Value(); }
    void SetDistanceFactorUp(double factor) { m_distanceFactorUp.SetFromUser(factor); }
    void SetDistanceFactorDown(double factor) { m_distanceFactorDown.SetFromUser(factor); }
    std::int32_t GetLinkPropertyMode() const { return m_linkOption; }
    void SetLinkPropertyMode(const CLinkRoutingProperties& properties) { m_linkOption = properties.LinkPropertyMode; }
    void SetLinkPropertyMode(std::int32_t mode) { m_linkOption = mode; }
    // Whether the stair (any stair of the group) carries an entity filter.
    void SetFilterMode(bool filter) { m_filter = filter; }
    // The stair is not yet in the database, so its direction may change freely. Once told, the page no longer
    // searches the database at load: a host that edits a working copy of a stair says it is not creating one.
    void SetCreateNotEdit(bool creating);
    void BlockDirectionModifs() { m_directionBlocked = true; }
    bool HasLinksEnabled() const { return m_linkOption == CLinkRoutingProperties::e_specifyLinks; }
    bool HasDirectionChanged() const { return m_directionChanged; }
    bool HasDistanceFactorUpChanged() const { return m_distanceFactorUpEdit.IsChanged(); }
    bool HasDistanceFactorDownChanged() const { return m_distanceFactorDownEdit.IsChanged(); }
    // The user edited the name and it is no longer the name loaded.
    bool HasDescriptionChanged() const { return m_nameChanged && m_name != m_loadedName; }

    // The model's direction (1 up, 2 down, 3 bidirectional) of a radio index; 0 while undetermined.
    static int RadioToStairDirection(const CCommonValue<int>& radio);
    // The radio index of a model direction; undetermined for anything but the three directions.
    static CCommonValue<int> StairDirectionToRadio(int direction);

    void OnPropertyPageEnable() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnEnChangeStairDescription();
    afx_msg void OnBnClickedRadioUp();
    afx_msg void OnBnClickedRadioDown();
    afx_msg void OnBnClickedRadioBidirectional();
    afx_msg void OnBnClickedLinkNoChange();
    afx_msg void OnBnClickedLinkFinalDestination();
    afx_msg void OnBnClickedLinkSpecify();
    afx_msg void OnLimitFlowRate();
    afx_msg LRESULT OnApplyOkRule(WPARAM, LPARAM);

private:
    void LoadSingle(CNewStairObject& stair);
    void LoadGroup(CGenericObjectArray& objects);
    // Permissions, the blocked flag and the direction of the stairs edited together.
    void AnalyseGroupDirections(CGenericObjectArray& objects);
    void SaveSingle(CNewStairObject& stair);
    int SaveGroup(CGenericObjectArray& objects);
    // Into the routing of each direction the stair now goes.
    static void WriteLinkOptionIntoRoutings(CNewStairObject& stair, const CLinkRoutingProperties& option);
    // After a change of direction from before (the model's value): the links of a way the stair no longer goes are
    // dropped or moved to where the new direction keeps them, and marked with the end they leave by.
    static void MaintainDirectionLinks(CNewStairObject& stair, int before);
    void ShowLoaded();

    // The page's enable rule: the factors, the direction buttons, the flow section and the sheet's OK button.
    void EnableControls();
    void EnableControl(int control, bool enable);
    // Disabled for a single stair without a direction.
    void EnableOk();
    bool IsDirection(int radio) const { return !m_direction.Differs() && m_direction.Value() == radio; }
    bool IsLoaded(int radio) const { return !m_loadedDirection.Differs() && m_loadedDirection.Value() == radio; }
    // A direction click: the new direction, the enable rule, and the sheet's tabs.
    void ChooseDirection(int radio);
    void UpdateDirectionTabs();
    static constexpr int DirectionTabs = 6;
    // Tabs 1 to 6 in order.
    void UpdateTabs(const std::array<bool, DirectionTabs>& enable) const;
    void ChooseLinkOption(std::int32_t mode);
    // The information shown once per initialisation when an existing one-way stair is made bidirectional.
    void ShowBidirectionalNotice();
    // Both null while the page sits in another sheet, or has no window.
    StairPageSheet* Sheet() const;
    void UpdateTab(int index, bool enable) const;

    CCommonNumberEdit m_distanceFactorUpEdit;
    CCommonNumberEdit m_distanceFactorDownEdit;
    CString m_name;
    CString m_loadedName;
    CCommonValue<int> m_direction{e_radioUp};
    CCommonValue<int> m_loadedDirection{e_radioUp};
    bool m_nameChanged = false;
    bool m_directionChanged = false;
    bool m_linkOptionChanged = false;
    CCommonValue<double> m_distanceFactorUp{1.0};
    CCommonValue<double> m_distanceFactorDown{1.0};
    bool m_directionBlocked = false;
    bool m_allowUp = false;
    bool m_allowDown = false;
    bool m_allowBidirectional = false;
    bool m_noticePending = true;
    bool m_creating = false;
    std::optional<bool> m_creatingGiven;
    std::int32_t m_linkOption = CLinkRoutingProperties::e_specifyLinks;
    bool m_filter = true;

    DECLARE_DYNAMIC(CStairPropertyPage)
    DECLARE_MESSAGE_MAP()
};
