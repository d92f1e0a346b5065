#pragma once
// The final destination category's objects as entity filters name them (where entities are sent to leave the model),
// one class per kind.

#include "platform/kivora/CAnalysisSpatialObject.h"
#include "platform/kivora/ObjectPicture.h"

#include <cstdint>

class CAnalysisFinalDestination : public CAnalysisSpatialObject
{
    DECLARE_SMART_CLASS(CAnalysisFinalDestination)

public:
    std::uint32_t GetAttributeCategoryClassification() const override { return 0x20000; }

protected:
    CAnalysisFinalDestination() = default;
    explicit CAnalysisFinalDestination(Vantel::Model::ReferenceID reference) : CAnalysisSpatialObject(reference) {}
};

KIVORA_ANALYSIS_KIND(CAnalysisFinalDestination, CAnalysisFinalDestinationExit, e_pictureExit)
KIVORA_ANALYSIS_KIND(CAnalysisFinalDestination, CAnalysisFinalDestinationWaitingZone, e_pictureWaitingZone)
KIVORA_ANALYSIS_KIND(CAnalysisFinalDestination, CAnalysisFinalDestinationGroup, e_pictureGroup)
KIVORA_ANALYSIS_KIND(CAnalysisFinalDestination, CAnalysisFinalDestinationTrainService, 0)
