#pragma once
// An array that owns its objects: copying it copies the objects, destroying it destroys them. A holder that puts
// objects it does not own into one (tree branches) takes them out (RemoveAll) before the array goes.

#include "platform/pellix/CGenericObjectArray.h"

class CGenericObjectSnapShotArray : public CGenericObjectArray
{
    DECLARE_SMART_DYNCREATE(CGenericObjectSnapShotArray)

public:
    static constexpr const char* DefaultName = "UnNamed Generic Object Snapshot Array";

    CGenericObjectSnapShotArray();
    explicit CGenericObjectSnapShotArray(const CString& name);
    CGenericObjectSnapShotArray(const CGenericObjectSnapShotArray& other);
    CGenericObjectSnapShotArray& operator=(const CGenericObjectSnapShotArray& other);
    ~CGenericObjectSnapShotArray() override;

    // Loading destroys the objects held before.
    void SmartBase(CVantelArchive& archive) override;
    // Takes the source's name and, from another array, clones of its objects in place of those held.
    void Copy(const CGenericObject& source) override;
    // Same class, same name, and objects equal in value, in the same order.
    bool IsEqualTo(const CGenericObject& other) const override;

private:
    void CloneFrom(const CGenericObjectArray& source);
};
