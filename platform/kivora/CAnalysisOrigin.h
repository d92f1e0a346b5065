#pragma once
// The origin category's objects as entity filters name them (where entities enter the model), one class per kind.

#include "platform/kivora/CAnalysisSpatialObject.h"
#include "platform/kivora/ObjectPicture.h"

#include <cstdint>

class CAnalysisOrigin : public CAnalysisSpatialObject
{
    DECLARE_SMART_CLASS(CAnalysisOrigin)

public:
    std::uint32_t GetAttributeCategoryClassification() const override { return 0x300000; }

protected:
    CAnalysisOrigin() = default;
    explicit CAnalysisOrigin(Vantel::Model::ReferenceID reference) : CAnalysisSpatialObject(reference) {}
};

KIVORA_ANALYSIS_KIND(CAnalysisOrigin, CAnalysisOriginEntrance, e_pictureEntrance)
KIVORA_ANALYSIS_KIND(CAnalysisOrigin, CAnalysisOriginPopulatedZone, 0)
KIVORA_ANALYSIS_KIND(CAnalysisOrigin, CAnalysisOriginEvacZone, 0)
KIVORA_ANALYSIS_KIND(CAnalysisOrigin, CAnalysisOriginGroup, e_pictureGroup)
KIVORA_ANALYSIS_KIND(CAnalysisOrigin, CAnalysisOriginTrainService, 0)
