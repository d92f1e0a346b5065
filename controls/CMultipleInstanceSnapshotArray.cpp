/*
 * Replaces the snapshot base's handling of elements with that of the plain object array, so that
 * loading, copying and destruction deal in pointers to objects owned elsewhere.
 */
#include "controls/CMultipleInstanceSnapshotArray.h"

#include "platform/pellix/CVantelArchive.h"

KIVORA_IMPLEMENT_SMART_RECORD(CMultipleInstanceSnapshotArray, CGenericObjectSnapShotArray,
                              "Multiple Instance Snapshot Array", "Multiple Instance Snapshot Arrays",
                              "MultipleInstanceSnapshotArray", true, &CMultipleInstanceSnapshotArray::CreateObject)

CMultipleInstanceSnapshotArray::CMultipleInstanceSnapshotArray() = default;

CMultipleInstanceSnapshotArray::~CMultipleInstanceSnapshotArray()
{
    // Emptied before the snapshot base, which would destroy the elements.
    RemoveAll();
}

bool CMultipleInstanceSnapshotArray::DeleteMe() const
{
    return true;
}

void CMultipleInstanceSnapshotArray::SmartBase(CVantelArchive& archive)
{
    // Only loading empties the array; saving needs the list as it is.
    if (archive.IsLoading()) RemoveAll();
    CGenericObjectArray::SmartBase(archive);
}

void CMultipleInstanceSnapshotArray::Copy(const CGenericObject& source)
{
    // Names the plain array's Copy on purpose: going through the snapshot base would clone the
    // objects.
    CGenericObjectArray::Copy(source);
}

CVantelArchive& operator>>(CVantelArchive& archive, CMultipleInstanceSnapshotArray*& array)
{
    // The cast checks nothing itself and relies on the class passed to ReadObject.
    array = static_cast<CMultipleInstanceSnapshotArray*>(
        archive.ReadObject(&CMultipleInstanceSnapshotArray::classCMultipleInstanceSnapshotArray));
    return archive;
}
