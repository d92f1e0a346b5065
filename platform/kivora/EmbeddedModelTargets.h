#pragma once
// An entity filter held inside its owner as one value of the owner's field list: the filter's values are the
// value's parts, so copying, comparing, saving, printing and group editing the owner reach them.

#include "platform/kivora/CModelTargets.h"
#include "platform/pellix/CompoundValue.h"

class EmbeddedModelTargets : public CompoundValue
{
public:
    CModelTargets& Get() { return m_filter; }
    const CModelTargets& Get() const { return m_filter; }

    void AddParts(ObjectFieldList& parts) override;
    void Transfer(CVantelArchive& archive) override;
    void Assign(const CompoundValue& source) override;
    bool IsEqualTo(const CompoundValue& other) const override;
    // A filter is one element, always there.
    void AppendElement() override {}

private:
    CModelTargets m_filter;
};
