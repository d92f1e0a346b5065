/*
 * Notes an object's description at the moment of the request, skipping null and keeping repeats.
 */
#include "host/HostGeometryRequests.h"

#include "platform/kivora/CModelObject.h"

namespace KivoraHost {

void HostGeometryRequests::ReconfigureGeometry(CModelObject* object, bool, bool, CGenericObjectArray*)
{
    if (object != nullptr) m_requests.push_back(object->GetDescription());
}

} // namespace KivoraHost
