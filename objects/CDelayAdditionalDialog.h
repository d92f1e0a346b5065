#pragma once
// The delay point's "Additional Parameters" page: how the entities waiting there face (in world coordinates) and
// their special behaviour, for one delay point or several edited together.

#include "framework/CEntitySpecialBehaviourPageUI.h"
#include "objects/FacingAdditionalPage.h"
#include "platform/kivora/Delay_Point.h"

class CDelayAdditionalDialog : public FacingAdditionalPage<Delay_Point>, public CEntitySpecialBehaviourPageUI
{
public:
    CDelayAdditionalDialog();

protected:
    void EnableOwnSections() override;

    afx_msg void RegisterSpecialBehaviourChange();
    afx_msg void OnSpecialBehaviourContextHelp();

    DECLARE_MESSAGE_MAP()
};
