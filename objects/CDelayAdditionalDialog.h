#pragma once
// The delay point's "Additional Parameters" page: how the entities waiting there face (in world coordinates) and
// their special behaviour, for one delay point or several edited together.

#include "framework/CEntitySpecialBehaviourPageUI.h"
#include "framework/CFacingDirectionPageUI.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CObjectFields.h"
#include "platform/kivora/Delay_Point.h"

class CDelayAdditionalDialog : public CKivUIDataClonesPropertyPage,
                               public CFacingDirectionPageUI,
                               public CEntitySpecialBehaviourPageUI
{
public:
    CDelayAdditionalDialog();

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // e_objectToControls loads, e_controlsToObject writes what the user changed; null answers 0.
    int TransObjectData(Delay_Point* point, UIObjectTransferDirection direction);
    // Elements that are not delay points are skipped; null answers 0.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

    // The page base's enable step, then both sections' enable rules.
    void OnPropertyPageEnable() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnBnClickedCheckApplyFacingDirection();
    afx_msg void RegisterSpecialBehaviourChange();
    afx_msg void OnSpecialBehaviourContextHelp();

private:
    void ShowLoaded();
    void EnableSections();

    CObjectFields<Delay_Point> m_fields;

    DECLARE_MESSAGE_MAP()
};
