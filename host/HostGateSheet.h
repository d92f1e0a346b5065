#pragma once
// The sheet the demo host opens on gates until the library has its gate editor: the gate's parameters page alone.
// The page's link options are a side's own (a missing side's "Specify links"), and OK gives the sides the options
// the user chose. The sides are the project's own objects, which a working copy of a gate lists too: in the
// data-clones editor what the page gives the sides is written when the editor stores the gate, and its Cancel does
// not take it back; the library's gate editor, which keeps new and changed sides pending, is to end that.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "objects/CKivUIGateCommon.h"

#include <vector>

namespace KivoraHost {

class HostGateSheet : public CKivUIDataClonePropertySheet
{
public:
    HostGateSheet();

    CPropertyPage* GetPropertyPage(PageIndex index) override;
    // Another class throws StandardException.
    int TransObjectData(CGenericObject* object, int direction) override;
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override { return true; }

private:
    // In a group only an option the user chose is written, to every gate's side of that direction.
    void TransLinkOptions(const std::vector<CKivGate*>& gates, int direction, bool group);

    CKivUIGateCommon m_page;
};

} // namespace KivoraHost
