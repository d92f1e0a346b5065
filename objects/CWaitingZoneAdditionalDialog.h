#pragma once
// The waiting zone's "Additional Parameters" page: how the entities waiting there face (in world coordinates), their
// special behaviour, and whether the zone's availability counts when entities are checked for removal.

#include "framework/CEntitySpecialBehaviourPageUI.h"
#include "framework/CFacingDirectionPageUI.h"
#include "framework/CIndeterminateCheckbox.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CObjectFields.h"
#include "platform/kivora/CWaitingZone.h"

class CWaitingZoneAdditionalDialog : public CKivUIDataClonesPropertyPage,
                                     public CFacingDirectionPageUI,
                                     public CEntitySpecialBehaviourPageUI
{
public:
    CWaitingZoneAdditionalDialog();

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // e_objectToControls loads, e_controlsToObject writes what the user changed; null answers 0.
    int TransObjectData(CWaitingZone* zone, UIObjectTransferDirection direction);
    // Elements that are not waiting zones are skipped; null answers 0.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnBnClickedCheckApplyFacingDirection();
    afx_msg void RegisterSpecialBehaviourChange();
    afx_msg void OnSpecialBehaviourContextHelp();

private:
    void ShowLoaded();
    void EnableSections();

    CIndeterminateCheckbox m_useAvailabilityCheck;
    CObjectFields<CWaitingZone> m_fields;

    DECLARE_DYNCREATE(CWaitingZoneAdditionalDialog)
    DECLARE_MESSAGE_MAP()
};
