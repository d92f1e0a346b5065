#pragma once
// The waiting zone's "Additional Parameters" page: how the entities waiting there face (in world coordinates), their
// special behaviour, and whether the zone's availability counts when entities are checked for removal.

#include "framework/CEntitySpecialBehaviourPageUI.h"
#include "framework/CIndeterminateCheckbox.h"
#include "objects/FacingAdditionalPage.h"
#include "platform/kivora/CWaitingZone.h"

class CWaitingZoneAdditionalDialog : public FacingAdditionalPage<CWaitingZone>, public CEntitySpecialBehaviourPageUI
{
public:
    CWaitingZoneAdditionalDialog();

protected:
    void EnableOwnSections() override;

    afx_msg void RegisterSpecialBehaviourChange();
    afx_msg void OnSpecialBehaviourContextHelp();

private:
    CIndeterminateCheckbox m_useAvailabilityCheck;

    DECLARE_DYNCREATE(CWaitingZoneAdditionalDialog)
    DECLARE_MESSAGE_MAP()
};
