#pragma once
// The host's undo interface for geometry changes as kivora-host keeps it: it has no drawing to change, so it
// notes which objects an editor asked to have their geometry reconfigured, for the host to report after OK.

#include "platform/kivora/CUndoableGeometryReconfigurationInterface.h"
#include "platform/mfc/CString.h"

#include <vector>

namespace KivoraHost {

class HostGeometryRequests : public CUndoableGeometryReconfigurationInterface
{
public:
    void ReconfigureGeometry(CModelObject* object, bool undoable, bool redraw, CGenericObjectArray* others) override;

    // The names of the objects asked for, in order.
    const std::vector<CString>& GetRequests() const { return m_requests; }

private:
    std::vector<CString> m_requests;
};

} // namespace KivoraHost
