#pragma once
// The gate editor's "Parameters" page: the gate's name, its orientation (which sides it has), its control profile,
// how entities step into it, whether it keeps a formal queue, the link option of each direction and the flow limit
// of each side, for one gate or several edited together. Its orientation and link options drive the rest of the
// gate editor.

#include "framework/CCommonGenericObjectComboBoxEx.h"
#include "framework/CCommonValue.h"
#include "framework/CFlowLimitingPageUI.h"
#include "framework/CIndeterminateCheckbox.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CTriBool.h"
#include "framework/UIObjectTransferDirection.h"
#include "platform/kivora/CLinkRoutingProperties.h"

#include <cstdint>

class CGateModeProfile;
class CKivGate;
class CKivUIGatePropertySheet;

class CKivUIGateCommon : public CKivUIDataClonesPropertyPage
{
public:
    enum GateType : std::int32_t
    {
        // No side, or (from GetGateType) gates of differing types.
        e_typeNone = 0,
        // The gate sheet's value for a selection of mixed types.
        e_typeMixed = 1,
        e_typeIn = 2,
        e_typeOut = 3,
        e_typeSwitch = 4,
    };

    CKivUIGateCommon();

    // The chosen type, e_typeNone while the gates differ.
    GateType GetGateType() const;
    // The chosen profile, null while the gates differ.
    CGateModeProfile* GetGateModeProfile() const;
    // direction: a Vantel::Model::GateDirection; the IN option for e_gateIn, the OUT option otherwise.
    CLinkRoutingProperties GetLinkRoutingProperties(int direction) const;
    void SetLinkRoutingProperties(int direction, std::int32_t mode);
    bool HasLinkRoutingPropertiesChanged(int direction) const;
    bool IsSpecifyLinks(int direction) const;
    CTriBool GetFormalQueue() const { return m_formalQueue; }
    // Enables what the type offers: each direction's link options and flow limit, and the step-into choice while
    // there is no formal queue. A differing type enables both directions.
    void ApplyGateType(const CCommonValue<GateType>& type);

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // e_objectToControls loads, e_controlsToObject writes back; null answers 0 and changes nothing. The link options
    // are the sheet's to fill and to write.
    int TransObjectData(CKivGate* gate, UIObjectTransferDirection direction);
    // Gates edited together; the name is never written. A save over anything but gates throws std::bad_cast before
    // any gate is written; a null array answers 0.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

    // A gate with exactly one side: e_typeIn makes it the IN side, e_typeOut the OUT side; anything else is left alone.
    static void SetOneSidedGateDirection(CKivGate* gate, GateType type);
    // e_typeIn, e_typeOut or e_typeSwitch by the sides the gate has; e_typeNone for none.
    static GateType GetGateTypeFromSides(const CKivGate* gate);

    // The enable rules hold again after the page's every control was enabled.
    void OnPropertyPageEnable() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnClickIn();
    afx_msg void OnClickOut();
    afx_msg void OnClickSwitch();
    afx_msg void OnClickStepInto();
    afx_msg void OnClickFormalQueue();
    afx_msg void OnClickInNoChange();
    afx_msg void OnClickInFinalDestination();
    afx_msg void OnClickInSpecifyLinks();
    afx_msg void OnClickOutNoChange();
    afx_msg void OnClickOutFinalDestination();
    afx_msg void OnClickOutSpecifyLinks();
    afx_msg void OnClickInLimit();
    afx_msg void OnClickOutLimit();

private:
    // The gate sheet the page sits in, once the page has a window; null in any other sheet.
    CKivUIGatePropertySheet* Sheet();
    void ChooseType(GateType type);
    void ChooseLinkOption(int direction, std::int32_t mode);
    void EnableStepInto();
    // In the data-clones editor the page shows before each gate is loaded.
    void ShowLoaded();

    CString m_name;
    CFlowLimitingPageUI m_inFlow;
    CFlowLimitingPageUI m_outFlow;
    CCommonValue<GateType> m_gateType;
    bool m_orientationChanged = false;
    CCommonGenericObjectComboBoxEx m_profileCombo;
    CCommonValue<CGateModeProfile*> m_profile;
    CCommonValue<bool> m_stepInto;
    bool m_stepIntoChanged = false;
    bool m_inLinkChanged = false;
    CLinkRoutingProperties m_inLink;
    bool m_outLinkChanged = false;
    CLinkRoutingProperties m_outLink;
    CIndeterminateCheckbox m_formalQueueBox;
    CTriBool m_formalQueue;

    DECLARE_MESSAGE_MAP()
};
