#pragma once
// A destination node where entities leave the model, optionally at the rates of an exit profile.

#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/CExitProfile.h"
#include "platform/kivora/ModelReference.h"
#include "platform/kivora/ObjectPicture.h"

class Exit : public CDestinationNode
{
    DECLARE_SMART_DYNCREATE(Exit)

public:
    int GetLogicalId() const override { return e_pictureExit; }
    // Where entities leave the model: their final destination in the results.
    std::uint32_t GetAttributeCategoryClassification() const override { return 0x20000; }
    // Entities leave the model here: nothing leaves an exit by a link.
    int Can_Link_To(int, CModelObject*) override { return 1; }

    // Read and written directly by the exit editors.
    bool m_useExitProfile = false;
    // Null when the exit has none.
    ModelReference<CExitProfile> m_exitProfile;

protected:
    void AddFields(ObjectFieldList& fields) override;
};
