#pragma once
// A destination node where entities leave the model, optionally at the rates of an exit profile.

#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/ObjectPicture.h"

class Exit : public CDestinationNode
{
    DECLARE_SMART_DYNCREATE(Exit)

public:
    int GetLogicalId() const override { return e_pictureExit; }

    // Read and written directly by the exit editors.
    bool m_useExitProfile = false;

protected:
    void AddFields(ObjectFieldList& fields) override;
};
