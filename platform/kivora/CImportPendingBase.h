#pragma once
// A stand-in for an object that imported data names but the project does not hold yet: links may lead to it until
// the import creates the object, after which it is left out of what the editors show.

#include "platform/kivora/CModelObject.h"

class CProjectDatabase;
class CSmartTimeClass;

class CImportPendingBase : public CModelObject
{
    DECLARE_SMART_CLASS(CImportPendingBase)

public:
    // Whether the project now holds an object of the pending class by the placeholder's name, ignoring case.
    bool ObjectExistsInDatabase(const CProjectDatabase& database) const;

protected:
    explicit CImportPendingBase(const CSmartTimeClass& pendingClass) : m_pendingClass(&pendingClass) {}

private:
    const CSmartTimeClass* m_pendingClass;
};
