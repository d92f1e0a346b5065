#pragma once
// The sheet the demo host opens on gates until the library has its gate editor: the gate's parameters page alone.
// The page's link options are a side's own (a missing side's "Specify links"), and OK gives the sides the options
// the user chose.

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
