// The objects entity-filter pages make for what a filter can name: each files under its category, keeps what it was
// made from, and the project names its kind by the word the entity-filter language reads.

#include "platform/kivora/CAnalysisActivity.h"
#include "platform/kivora/CAnalysisFinalDestination.h"
#include "platform/kivora/CAnalysisOrigin.h"
#include "platform/kivora/CAnalysisTarget.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"

#include <gtest/gtest.h>

namespace {

TEST(AnalysisObjects, ProjectNamesTheirKindsByTheFilterLanguagesWords)
{
    struct Case
    {
        const CSmartTimeClass* smartClass;
        const char* word;
    };
    const Case cases[] = {
        {&CAnalysisTargetExit::classCAnalysisTargetExit, "Exit"},
        {&CAnalysisTargetNode::classCAnalysisTargetNode, "FocalNode"},
        {&CAnalysisTargetStairTOP::classCAnalysisTargetStairTOP, "StairTop"},
        {&CAnalysisTargetMTZ::classCAnalysisTargetMTZ, "MesoscopicTransitZone"},
        {&CAnalysisOriginEvacZone::classCAnalysisOriginEvacZone, "EvacuationZone"},
        {&CAnalysisOriginTrainService::classCAnalysisOriginTrainService, "ServiceAsOrigin"},
        {&CAnalysisFinalDestinationGroup::classCAnalysisFinalDestinationGroup, "Group"},
        // Named by name alone, or not what filter pages name.
        {&CAnalysisActivity::classCAnalysisActivity, ""},
        {&Entity_Type::classEntity_Type, ""},
        {&Exit::classExit, ""},
        {nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.word), CProjectDatabase().GetLexicalType(c.smartClass)) << c.word;
}

TEST(AnalysisObjects, FilterObjectsFileUnderTheirCategoryAndKeepWhatTheyWereMadeFrom)
{
    const auto reference = static_cast<Vantel::Model::ReferenceID>(4711);
    const CAnalysisTargetQueue target(reference);
    const CAnalysisOriginEntrance origin(reference);
    const CAnalysisFinalDestinationWaitingZone destination(reference);
    const CAnalysisActivity activity(0x41);
    EXPECT_EQ(0x200000u, target.GetAttributeCategoryClassification());
    EXPECT_EQ(0x300000u, origin.GetAttributeCategoryClassification());
    EXPECT_EQ(0x20000u, destination.GetAttributeCategoryClassification());
    EXPECT_EQ(0x100000u, activity.GetAttributeCategoryClassification());
    EXPECT_EQ(reference, destination.GetReferenceID());
    EXPECT_EQ(0x41, activity.GetActivityCode());
    EXPECT_FALSE(target.IsEqualTo(origin)) << "same reference, another kind";
}

} // namespace
