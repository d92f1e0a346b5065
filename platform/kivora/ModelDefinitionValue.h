#pragma once
// A navigation-model parameter set held as one value of an object or of the project: stored, copied and compared
// with its owner, and listed parameter by parameter.

#include "platform/pellix/CompoundValue.h"
#include "platform/utility/CModelDefinition.h"

class ModelDefinitionValue : public CompoundValue
{
public:
    Vantel::Utility::CModelDefinition& Get() { return m_definition; }
    const Vantel::Utility::CModelDefinition& Get() const { return m_definition; }

    // Each parameter under its own name.
    void AddParts(ObjectFieldList& parts) override;
    void Transfer(CVantelArchive& archive) override;
    void Assign(const CompoundValue& source) override;
    bool IsEqualTo(const CompoundValue& other) const override;
    // A parameter of a name the set does not hold yet, valued 0.
    void AppendElement() override;

private:
    Vantel::Utility::CModelDefinition m_definition;
};
