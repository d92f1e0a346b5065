#pragma once
// An entity filter held inside the object that carries it, as one value of that object: it is stored, copied and
// compared with the object, and its references are resolved with the object's.

#include "platform/kivora/CModelTargets.h"
#include "platform/pellix/CompoundValue.h"

class CModelTargetsValue : public CompoundValue
{
public:
    CModelTargets& Get() { return m_filter; }
    const CModelTargets& Get() const { return m_filter; }

    void AddParts(ObjectFieldList& parts) override;
    void Transfer(CVantelArchive& archive) override;
    void Assign(const CompoundValue& source) override;
    bool IsEqualTo(const CompoundValue& other) const override;
    // A filter has no elements of its own.
    void AppendElement() override {}
    void RemoveElementsReferringTo(const GUID& identity) override;

private:
    CModelTargets m_filter;
};
