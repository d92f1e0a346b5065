// A gate side's entity delays as one of its values: kept as copies, the fallback delay naming no entity type once it
// belongs to the side, a delay for an entity type that leaves the project dropped, and the delays saved and read back
// with their references resolved.

#include "platform/kivora/CEntityDelay.h"
#include "platform/kivora/CKivSingleGate.h"
#include "platform/kivora/CProjectDatabase.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using KivoraTest::SampleProject;

class EntityDelayListTest : public testing::Test
{
protected:
    void SetUp() override { SampleProject::Fill(m_database); }

    template <class T> T* Find(const char* name)
    {
        return static_cast<T*>(m_database.GetPool(T::GetThisSmartTimeClass())->Find(CString(name)));
    }
    CKivSingleGate& StaffIn() { return *Find<CKivSingleGate>(SampleProject::StaffGateIn); }

    CProjectDatabase m_database;
};

TEST_F(EntityDelayListTest, TheSideKeepsCopiesAndItsFallbackDelayNamesNoEntityType)
{
    Entity_Type placeholder;
    auto* commuter = Find<Entity_Type>(SampleProject::Commuter);
    auto* ticketCheck = Find<CDelayProfile>(SampleProject::TicketCheck);
    CEntityDelay fallback(&placeholder, ticketCheck, true);
    CEntityDelay commuters(commuter, ticketCheck, false);
    CKivSingleGate& side = StaffIn();
    side.SetEntityDelays({&fallback, nullptr, &commuters});

    const std::vector<CEntityDelay*> held = side.GetEntityDelays();
    ASSERT_EQ(2u, held.size());
    EXPECT_NE(&fallback, held[0]);
    EXPECT_TRUE(held[0]->IsFallbackProfile());
    EXPECT_EQ(nullptr, held[0]->GetEntityType()) << "the side never refers to what a page showed";
    EXPECT_EQ(ticketCheck, held[0]->GetDelayProfile());
    EXPECT_EQ(&placeholder, fallback.GetEntityType()) << "the caller's delay is left alone";
    EXPECT_EQ(commuter, held[1]->GetEntityType());
    EXPECT_FALSE(held[1]->IsFallbackProfile());

    // Set from its own delays, the side keeps them.
    side.SetEntityDelays(side.GetEntityDelays());
    ASSERT_EQ(2u, side.GetEntityDelays().size());
    EXPECT_EQ(commuter, side.GetEntityDelays()[1]->GetEntityType());
}

TEST_F(EntityDelayListTest, ADelayGoesWithItsEntityTypeAndTheFallbackDelayStays)
{
    auto* tourist = Find<Entity_Type>(SampleProject::Tourist);
    ASSERT_EQ(2u, StaffIn().GetEntityDelays().size());
    ASSERT_TRUE(m_database.RemoveObject(tourist));
    delete tourist;
    const std::vector<CEntityDelay*> held = StaffIn().GetEntityDelays();
    ASSERT_EQ(1u, held.size());
    EXPECT_TRUE(held[0]->IsFallbackProfile());
}

TEST_F(EntityDelayListTest, TheListShowsTheEntityTypeAndTheDelayProfileByName)
{
    const std::vector<CEntityDelay*> held = StaffIn().GetEntityDelays();
    ASSERT_EQ(2u, held.size());
    EXPECT_EQ(CString(), held[0]->GetReportColumnText(0));
    EXPECT_EQ(CString(SampleProject::TicketCheck), held[0]->GetReportColumnText(1));
    EXPECT_EQ(CString(SampleProject::Tourist), held[1]->GetReportColumnText(0));
    EXPECT_EQ(CString(SampleProject::BagSearch), held[1]->GetReportColumnText(1));
    EXPECT_EQ(CString(), held[1]->GetReportColumnText(2));
}

} // namespace
