// A time analysis's entity metrics and environment-map statistics: a copy owns its entries, a file brings back every
// entry of the database's kinds, and an entry of another kind stays the program's own.

#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/CKivTimeAnalysisEnvironmentMapStatInfo.h"
#include "platform/kivora/CKivTimeAnalysisMetricInfo.h"
#include "platform/pellix/CVantelArchive.h"
#include "platform/simulator/EntityAttribute.h"
#include "tests/support/ArchiveBuffer.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <memory>

namespace {

using KivoraTest::ArchiveBuffer;

class CKivTimeAnalysisTest : public testing::Test
{
protected:
    // One metric is enabled and the other is not, so a file or copy that lost the flag and fell
    // back to a single default would be noticed.
    void SetUp() override
    {
        m_analysis.SetDescription("Concourse Count");
        m_analysis.GetAnalysisMetricList() = {
            boost::make_shared<CKivTimeAnalysisMetricInfo>("Distance Travelled", 0x40u, true),
            boost::make_shared<CKivTimeAnalysisMetricInfo>("Speed", 0x2u, false)};
        m_analysis.SetSelectedEnvironmentMapStats(
            {boost::make_shared<CKivTimeAnalysisEnvironmentMapStatInfo>("Concourse Density", true)});
    }

    // Stores the analysis as it stands at the moment of the call, so a test can change it first.
    // Each call uses a new buffer and hands the caller an object of its own.
    std::unique_ptr<CKivTimeAnalysis> ReadBack() const
    {
        ArchiveBuffer file;
        file.Store([&](CVantelArchive& archive) { archive.WriteObject(&m_analysis); });
        std::unique_ptr<CGenericObject> loaded;
        file.Load([&](CVantelArchive& archive) {
            loaded.reset(archive.ReadObject(&CKivTimeAnalysis::classCKivTimeAnalysis));
        });
        // The cast relies on the class passed to ReadObject above. Ownership moves from the
        // general pointer to the typed one, so the object is deleted once.
        return std::unique_ptr<CKivTimeAnalysis>(static_cast<CKivTimeAnalysis*>(loaded.release()));
    }

    CKivTimeAnalysis m_analysis;
};

TEST_F(CKivTimeAnalysisTest, FileBringsBackEveryMetricAndMapStatisticOfTheirKinds)
{
    const std::unique_ptr<CKivTimeAnalysis> loaded = ReadBack();
    // An assertion rather than an expectation, because the lines below index into the lists and
    // would be meaningless after a mismatch.
    ASSERT_TRUE(loaded->IsEqualTo(m_analysis));
    ASSERT_EQ(2u, loaded->GetAnalysisMetricList().size());
    // The list holds entries of more than one kind through a common base, so the cast both checks
    // that the kind came back and gives access to its values.
    const auto* speed = dynamic_cast<const CKivTimeAnalysisMetricInfo*>(loaded->GetAnalysisMetricList()[1].get());
    ASSERT_NE(nullptr, speed);
    EXPECT_EQ(CString("Speed"), speed->GetName());
    EXPECT_EQ("Speed", speed->GetDisplayName());
    EXPECT_EQ(0x2u, speed->GetAttributeId());
    EXPECT_FALSE(speed->IsEnabled());
    ASSERT_EQ(1u, loaded->GetSelectedEnvironmentMapStats().size());
    const auto* map =
        dynamic_cast<const CKivTimeAnalysisEnvironmentMapStatInfo*>(loaded->GetSelectedEnvironmentMapStats()[0].get());
    ASSERT_NE(nullptr, map);
    EXPECT_EQ(CString("Concourse Density"), map->GetEnvironmentMapName());
    EXPECT_TRUE(map->IsEnabled());
}

TEST_F(CKivTimeAnalysisTest, CopyOwnsItsEntriesSoChangingOneLeavesTheOther)
{
    CKivTimeAnalysis copy;
    copy.Copy(m_analysis);
    ASSERT_TRUE(copy.IsEqualTo(m_analysis));
    // Comparing shared pointers compares addresses. Different addresses in analyses that compare
    // equal mean that the entries were duplicated.
    EXPECT_NE(copy.GetAnalysisMetricList()[0], m_analysis.GetAnalysisMetricList()[0]);
    EXPECT_NE(copy.GetSelectedEnvironmentMapStats()[0], m_analysis.GetSelectedEnvironmentMapStats()[0]);
    // Same name and attribute id, with only the enabled flag turned from true to false. That one
    // flag has to be enough to make the analyses differ, while the original's entry stays enabled.
    copy.GetAnalysisMetricList()[0] =
        boost::make_shared<CKivTimeAnalysisMetricInfo>("Distance Travelled", 0x40u, false);
    EXPECT_FALSE(copy.IsEqualTo(m_analysis));
    EXPECT_TRUE(static_cast<const CKivTimeAnalysisMetricInfo&>(*m_analysis.GetAnalysisMetricList()[0]).IsEnabled());
}

TEST_F(CKivTimeAnalysisTest, AttributeOfAnotherKindIsSharedByCopiesComparedByIdentityAndLeftOutOfFiles)
{
    const auto age =
        boost::make_shared<Vantel::Simulator::EntityAttribute>(Vantel::Simulator::EntityAttribute::Description{
            "Age", "Age", 0x80u, Vantel::Simulator::IEntityAttribute::RealType, 0, {}});
    // Becomes the third entry, at index 2, behind the two metrics from SetUp.
    m_analysis.GetAnalysisMetricList().push_back(age);

    CKivTimeAnalysis copy;
    copy.Copy(m_analysis);
    EXPECT_EQ(age, copy.GetAnalysisMetricList()[2]);
    EXPECT_TRUE(copy.IsEqualTo(m_analysis));
    // Duplicates the attribute with all its values but at a new address. Entries of this kind are
    // compared by identity, so equality ends here although nothing visible has changed.
    copy.GetAnalysisMetricList()[2] = boost::make_shared<Vantel::Simulator::EntityAttribute>(*age);
    EXPECT_FALSE(copy.IsEqualTo(m_analysis)) << "an equal-looking attribute is another attribute";

    const std::unique_ptr<CKivTimeAnalysis> loaded = ReadBack();
    // Three entries were in the list when it was written and two come back: the attribute is left
    // out without making the store or the load fail.
    ASSERT_EQ(2u, loaded->GetAnalysisMetricList().size());
    // Taking the attribute out of the original as well leaves the same two metrics on both sides,
    // so the rest can be shown to have survived.
    m_analysis.GetAnalysisMetricList().pop_back();
    EXPECT_TRUE(loaded->IsEqualTo(m_analysis));
}

} // namespace
