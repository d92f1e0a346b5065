#pragma once
// The sheet the demo host opens on gates until the library has its gate editor: the gate's parameters page, its
// queue-parameters page and the delay page of each side. The parameters page's link options are a side's own (a
// missing side's "Specify links"), and OK gives the sides the options the user chose; the queue page's halves and the
// delay pages follow the sides the gates have, and OK writes only to sides that exist. The sides are the project's own
// objects, which a working copy of a gate lists too: in the data-clones editor what the page gives the sides is written
// when the editor stores the gate, and its Cancel does not take it back; the library's gate editor, which keeps new and
// changed sides pending, is to end that.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "objects/CKivUIGateCommon.h"
#include "objects/CKivUIGateQueueProperties.h"
#include "objects/CKivUISingleGate.h"
#include "platform/pellix/CGenericObjectArray.h"

#include <vector>

namespace KivoraHost {

class HostGateSheet : public CKivUIDataClonePropertySheet
{
public:
    HostGateSheet();
    ~HostGateSheet() override;

    CPropertyPage* GetPropertyPage(PageIndex index) override;
    // Another class throws StandardException.
    int TransObjectData(CGenericObject* object, int direction) override;
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override { return true; }

private:
    // In a group only an option the user chose is written, to every gate's side of that direction.
    void TransLinkOptions(const std::vector<CKivGate*>& gates, int direction, bool group);
    // Loads the halves' enable flags and each side's delays from the first gate with that side; in a group the
    // delays are written only once their list changed.
    void TransSides(const std::vector<CKivGate*>& gates, int direction, bool group);

    // The rows of each side's delay list, owned here and destroyed with the sheet; declared before the pages, which
    // point at them.
    CGenericObjectArray m_inDelayItems;
    CGenericObjectArray m_outDelayItems;
    CKivUIGateCommon m_page;
    CKivUIGateQueueProperties m_queuePage;
    CKivUISingleGate m_inDelays{&m_inDelayItems};
    CKivUISingleGate m_outDelays{&m_outDelayItems};
};

} // namespace KivoraHost
