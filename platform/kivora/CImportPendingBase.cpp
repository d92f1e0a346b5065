/*
 * Tells whether a placeholder has been overtaken by a real object, by comparing names across what
 * the database returns for the pending class.
 */
#include "platform/kivora/CImportPendingBase.h"

#include "platform/kivora/CProjectDatabase.h"
#include "platform/pellix/CGenericObjectArray.h"

#include <memory>

IMPLEMENT_SMART_CLASS(CImportPendingBase, CModelObject, "Import Placeholder", "Import Placeholders", "ImportPending")

bool CImportPendingBase::ObjectExistsInDatabase(const CProjectDatabase& database) const
{
    // The returned array is owned here, and the unique_ptr frees it on the early return too.
    const std::unique_ptr<CGenericObjectArray> objects(database.CreateArray(m_pendingClass));
    for (const CGenericObject* object : *objects)
        if (object != this && object->GetDescription().CompareNoCase(GetDescription()) == 0) return true;
    return false;
}
