/*
 * Declares the target family: a base that answers the category for all its kinds, and one small
 * class per kind that adds only its class record and picture. The reference number passes from a
 * kind's constructor through the base to CAnalysisSpatialObject.
 */
#pragma once
// The target category's objects as entity filters name them (the nodes entities head for), one class per kind.

#include "platform/kivora/CAnalysisSpatialObject.h"
#include "platform/kivora/ObjectPicture.h"

#include <cstdint>

class CAnalysisTarget : public CAnalysisSpatialObject
{
    DECLARE_SMART_CLASS(CAnalysisTarget)

public:
    // Differs from the origins' 0x300000 and, by one more zero, from the final destinations'
    // 0x20000.
    std::uint32_t GetAttributeCategoryClassification() const override { return 0x200000; }

protected:
    CAnalysisTarget() = default;
    explicit CAnalysisTarget(Vantel::Model::ReferenceID reference) : CAnalysisSpatialObject(reference) {}
};

// The picture does not identify the kind: both stair ends use e_pictureStair, and three kinds pass
// 0. The class record tells them apart.
KIVORA_ANALYSIS_KIND(CAnalysisTarget, CAnalysisTargetExit, e_pictureExit)
KIVORA_ANALYSIS_KIND(CAnalysisTarget, CAnalysisTargetNode, e_pictureFocalNode)
KIVORA_ANALYSIS_KIND(CAnalysisTarget, CAnalysisTargetLevelExit, e_pictureLevelExit)
KIVORA_ANALYSIS_KIND(CAnalysisTarget, CAnalysisTargetDelayPoint, e_pictureDelayPoint)
KIVORA_ANALYSIS_KIND(CAnalysisTarget, CAnalysisTargetWaitingZone, e_pictureWaitingZone)
KIVORA_ANALYSIS_KIND(CAnalysisTarget, CAnalysisTargetQueue, e_pictureQueue)
KIVORA_ANALYSIS_KIND(CAnalysisTarget, CAnalysisTargetQueueGroup, e_pictureQueueGroup)
KIVORA_ANALYSIS_KIND(CAnalysisTarget, CAnalysisTargetGroup, e_pictureGroup)
KIVORA_ANALYSIS_KIND(CAnalysisTarget, CAnalysisTargetStairBOTTOM, e_pictureStair)
KIVORA_ANALYSIS_KIND(CAnalysisTarget, CAnalysisTargetStairTOP, e_pictureStair)
KIVORA_ANALYSIS_KIND(CAnalysisTarget, CAnalysisTargetEscalator, e_pictureEscalator)
KIVORA_ANALYSIS_KIND(CAnalysisTarget, CAnalysisTargetMTZ, 0)
KIVORA_ANALYSIS_KIND(CAnalysisTarget, CAnalysisTargetSingleGate, 0)
KIVORA_ANALYSIS_KIND(CAnalysisTarget, CAnalysisTargetTrainService, 0)
