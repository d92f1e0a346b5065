#pragma once
// The sheet the demo host opens on direction modifiers while the library has no sheet of theirs: the node sheet's
// links and final-destination pages, and the target rules page, which asks the sheet whether the modifiers change
// the entities' next target.

#include "host/HostNodeSheet.h"
#include "routing/CMemoryOfDestinationPage.h"
#include "routing/ChangeTargetSource.h"

namespace KivoraHost {

class HostDirectionModifierSheet : public HostNodeSheet, public ChangeTargetSource
{
public:
    HostDirectionModifierSheet();

    int TransObjectData(CGenericObject* object, int direction) override;
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    // As loaded: the modifiers' change-target flag, indeterminate while they differ.
    CTriBool GetChangeTarget() const override { return m_changeTarget; }

    CMemoryOfDestinationPage& GetTargetRulesPage() { return m_targetRulesPage; }

private:
    CMemoryOfDestinationPage m_targetRulesPage;
    CTriBool m_changeTarget{CTriBool::e_undefined};
};

} // namespace KivoraHost
