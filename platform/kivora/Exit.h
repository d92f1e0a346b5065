#pragma once
// A destination node where entities leave the model, optionally at the rates of an exit profile.

#include "platform/kivora/CDestinationNode.h"

class Exit : public CDestinationNode
{
    DECLARE_SMART_DYNCREATE(Exit)

public:
    Exit();
    ~Exit() override;

    int GetLogicalId() const override;

    // Read and written directly by the exit editors.
    bool m_useExitProfile = false;

protected:
    void AddFields(ObjectFieldList& fields) override;
};
