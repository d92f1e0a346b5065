#pragma once
// The gate editor's "Queue Parameters" page: the queue settings of the IN side and of the OUT side, each in a
// queue-settings section. A side the gate does not have yet is shown with settings taken from the other side (its
// queue growing away from the other side's entry), so a gate given that side on OK starts with sensible settings.

#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/UIObjectTransferDirection.h"
#include "objects/CQueuePropertiesPageUI.h"
#include "platform/kivora/GateDirection.h"

#include <vector>

class CGenericObjectArray;
class CKivGate;
class CKivSingleGate;

class CKivUIGateQueueProperties : public CKivUIDataClonesPropertyPage
{
public:
    CKivUIGateQueueProperties();

    // Enables each half (its section and, once the page has a window, its labels and group boxes); kept, so the page
    // applies them again when its window is created.
    void UpdateQueuePropertiesUI(bool in, bool out);

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // e_objectToControls loads (pre-filling a missing side from the other), e_controlsToObject writes the sides the
    // gate has; null answers 0.
    int TransObjectData(CKivGate* gate, UIObjectTransferDirection direction);
    // Gates edited together, elements of other classes passed over; a side is pre-filled only when no gate has it.
    // A null array answers 0.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

    // The enable flags hold again after the page's every control was enabled.
    void OnPropertyPageEnable() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CQueuePropertiesPageUI& Section(Vantel::Model::GateDirection direction);
    // The section of the direction shows settings drawn from the given sides of the other direction.
    void Prefill(Vantel::Model::GateDirection direction, const std::vector<const CKivSingleGate*>& others);

    CQueuePropertiesPageUI m_in;
    CQueuePropertiesPageUI m_out;
    bool m_inEnabled = false;
    bool m_outEnabled = false;
};
