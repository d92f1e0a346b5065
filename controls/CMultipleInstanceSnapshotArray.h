#pragma once
// A snapshot array of objects that live elsewhere and may be listed more than once: it never destroys nor copies
// what it lists. A copy lists the same objects; the objects an archive reads into one are the reader's, to be
// destroyed with RecurseDestroy before the array goes.

#include "platform/pellix/CGenericObjectSnapShotArray.h"

class CVantelArchive;

class CMultipleInstanceSnapshotArray : public CGenericObjectSnapShotArray
{
    DECLARE_SMART_DYNCREATE(CMultipleInstanceSnapshotArray)

public:
    CMultipleInstanceSnapshotArray();
    // Copies go through Clone, which shares the objects; the snapshot base's copy would clone them.
    CMultipleInstanceSnapshotArray(const CMultipleInstanceSnapshotArray&) = delete;
    CMultipleInstanceSnapshotArray& operator=(const CMultipleInstanceSnapshotArray&) = delete;
    ~CMultipleInstanceSnapshotArray() override;

    bool DeleteMe() const override;
    // Loading takes the objects held out, without destroying them, before reading.
    void SmartBase(CVantelArchive& archive) override;
    // The source's name and, from another array, its pointers.
    void Copy(const CGenericObject& source) override;
};

// Reads one array of this class (or of a class derived from it) into array, which the caller owns afterwards; null
// when a null array was stored. A malformed archive raises CArchiveException.
CVantelArchive& operator>>(CVantelArchive& archive, CMultipleInstanceSnapshotArray*& array);
