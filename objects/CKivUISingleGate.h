#pragma once
// The gate editor's delay page of one side ("IN Delays", "OUT Delays"): the side's entity delays in an association
// list, the first row the fallback delay, shown as "All Other Entity Types", for every entity type no other row
// names. The list works on the sheet's delay-items array of that side, which owns the rows; the page only points at
// them.

#include "framework/CKivUIDataClonesPropertyPage.h"
#include "objects/EntityDelayAssociation.h"

#include <vector>

class CEntityDelay;
class CGenericObjectArray;

class CKivUISingleGate : public CKivUIDataClonesPropertyPage
{
public:
    // delayItems: the sheet's array for this side; it must outlive the page, and its owner destroys its contents.
    explicit CKivUISingleGate(CGenericObjectArray* delayItems);

    // The list's rows, the fallback delay first, as the sheet's array holds them.
    std::vector<CEntityDelay*> GetDelays() const { return m_delays.GetDelays(); }
    // The side's delays become the list's rows, as copies; the first is shown as the fallback row. The side's own
    // delays are left as they are. An empty vector changes nothing.
    void SetDelays(const std::vector<CEntityDelay*>& delays) { m_delays.SetDelays(delays); }
    bool HasListChanged() const { return m_delays.HasListChanged(); }

protected:
    BOOL OnInitDialog() override;

private:
    CString m_name;
    EntityDelayAssociation m_delays;
};
