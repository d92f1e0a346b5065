// A train service's links as the data-clones editor's commit works on them: found and removed by target,
// re-pointed, carried by copies and files, and resolved and cleared by the project like any other reference.

#include "platform/kivora/CTrainService.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CException.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/pellix/CVantelArchive.h"
#include "tests/support/ArchiveBuffer.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using KivoraTest::ArchiveBuffer;
using KivoraTest::SampleProject;

// Gives each test its own filled project, so removing links or objects in one test can't disturb
// another. The three pointers refer to objects in that database and are not freed by the fixture.
class CTrainServiceTest : public testing::Test
{
protected:
    CTrainServiceTest()
    {
        SampleProject::Fill(m_database);
        m_northbound = Named<CTrainService>(SampleProject::Northbound);
        m_southbound = Named<CTrainService>(SampleProject::Southbound);
        m_taxiRank = Named<Exit>(SampleProject::TaxiRankExit);
    }

    // The pool is chosen by the class record of T, which is what makes the unchecked static_cast
    // valid. The name has to exist in the sample project, because the tests use the result without
    // a null check.
    template <class T> T* Named(const char* name)
    {
        return static_cast<T*>(m_database.GetPool(T::GetThisSmartTimeClass())->Find(CString(name)));
    }
    // Both helpers return the live list of the first entry, so changes made through them alter the
    // northbound service itself. A service without entries makes at(0) throw.
    CVantelUlvoLinkArray& Alighting() { return m_northbound->GetEntries().at(0).m_alightingLinks; }
    CVantelUlvoLinkArray& Transfers() { return m_northbound->GetEntries().at(0).m_transferLinks; }

    CProjectDatabase m_database;
    CTrainService* m_northbound = nullptr;
    CTrainService* m_southbound = nullptr;
    Exit* m_taxiRank = nullptr;
};

TEST_F(CTrainServiceTest, ALinkIsFoundAndRemovedByItsTarget)
{
    // The list starts as North Exit at 0 and the taxi rank at 1; a target that isn't listed gives
    // -1.
    ASSERT_EQ(1, Alighting().FindLinkTo(m_taxiRank));
    EXPECT_EQ(-1, Alighting().FindLinkTo(m_southbound)) << "a target of the other list";
    EXPECT_EQ(-1, Alighting().FindLinkTo(nullptr));
    Alighting().Remove(Alighting().FindLinkTo(m_taxiRank));
    EXPECT_EQ(-1, Alighting().FindLinkTo(m_taxiRank));
    EXPECT_EQ(CString(SampleProject::NorthExit), Alighting().GetAt(0).Link()->GetDescription());
    // One link is left, so index 1 is just past the end and has to throw instead of being ignored.
    EXPECT_THROW(Alighting().Remove(1), std::out_of_range);
}

TEST_F(CTrainServiceTest, AWorkingCopyLinksToTheSameTargetsAndARepointedLinkIsAChange)
{
    const std::unique_ptr<CTrainService> copy(static_cast<CTrainService*>(m_northbound->Clone()));
    EXPECT_TRUE(copy->IsEqualTo(*m_northbound));
    EXPECT_EQ(0, copy->GetEntries().at(0).m_transferLinks.FindLinkTo(m_southbound->GetAsFinalDestination()));

    // A service linked to a working copy of another is linked to the original again once the copy is committed.
    const std::unique_ptr<CTrainService> southCopy(static_cast<CTrainService*>(m_southbound->Clone()));
    // The southbound copy has the same content as its original but is another object, so this
    // alone makes the northbound service differ from its own copy.
    Transfers().GetAt(0).SetLink(southCopy->GetAsFinalDestination());
    EXPECT_FALSE(copy->IsEqualTo(*m_northbound)) << "links compare by target";
    Transfers().GetAt(Transfers().FindLinkTo(southCopy.get())).SetLink(m_southbound->GetAsFinalDestination());
    EXPECT_TRUE(copy->IsEqualTo(*m_northbound));

    // Emptying the entries first makes Copy rebuild them with their links, not just overwrite
    // values that already match.
    copy->GetEntries().clear();
    EXPECT_FALSE(copy->IsEqualTo(*m_northbound));
    copy->Copy(*m_northbound);
    EXPECT_TRUE(copy->IsEqualTo(*m_northbound));
}

TEST_F(CTrainServiceTest, LinksReadFromAFileAreResolvedByTheProjectAndClearedWithTheirTarget)
{
    // A link's own lists hold references too.
    Alighting().GetAt(0).GetFinalDestinations().Add(m_southbound);
    ArchiveBuffer file;
    // SmartBase serves both directions: the same call writes here and reads below, depending on
    // the archive it is given.
    file.Store([&](CVantelArchive& archive) { m_northbound->SmartBase(archive); });
    auto* loaded = new CTrainService;
    file.Load([&](CVantelArchive& archive) { loaded->SmartBase(archive); });
    // Equality already holds while the link pointers are still null, so a link awaiting resolution
    // compares equal to a resolved one with the same target.
    EXPECT_TRUE(loaded->IsEqualTo(*m_northbound));
    EXPECT_EQ(nullptr, loaded->GetEntries().at(0).m_alightingLinks.GetAt(1).Link()) << "awaits resolution";

    // The service has to be in the database before ResolveReferences runs, since that call is what
    // turns its stored references into pointers to the project's objects.
    m_database.AddObject(loaded);
    ASSERT_TRUE(m_database.ResolveReferences());
    EXPECT_EQ(1, loaded->GetEntries().at(0).m_alightingLinks.FindLinkTo(m_taxiRank));
    EXPECT_EQ(0, loaded->GetEntries().at(0).m_transferLinks.FindLinkTo(m_southbound));
    EXPECT_TRUE(loaded->GetEntries().at(0).m_alightingLinks.GetAt(0).GetFinalDestinations().Contains(m_southbound));

    ASSERT_TRUE(m_database.RemoveObject(m_taxiRank));
    // Removal hands the exit back to the caller without freeing it. The unique_ptr keeps it alive
    // to the end of the test, so its address can still be searched for below.
    const std::unique_ptr<Exit> removed(m_taxiRank);
    EXPECT_EQ(-1, loaded->GetEntries().at(0).m_alightingLinks.FindLinkTo(m_taxiRank));
    EXPECT_EQ(-1, Alighting().FindLinkTo(m_taxiRank)) << "no link is left pointing at an object the caller may free";
}

TEST(CTrainServiceFile, HugeCountsAreRefusedWithoutAllocating)
{
    // Round 0 puts the huge count where the number of entries belongs; round 1 writes one entry
    // and puts it where that entry's number of links belongs.
    for (const int hugeList : {0, 1}) {
        SCOPED_TRACE(hugeList == 0 ? "entries" : "links");
        ArchiveBuffer file;
        file.Store([&](CVantelArchive& archive) {
            CTrainService service;
            // Writes the plain fields by hand in the order the service lists them, so that the
            // reader gets as far as the forged count.
            for (const ObjectField& field : service.GetFields())
                std::visit([&](auto* value) { archive.Transfer(*value); }, field.value);
            if (hugeList == 1) archive.WriteCount(1);
            archive.WriteCount(std::size_t{1} << 40);
        });
        CTrainService loaded;
        // The reader has to see that the remaining data can't hold 2 to the power of 40 items.
        // Reserving memory for them first would end in a different exception or exhaust memory.
        EXPECT_EQ(CArchiveException::endOfFile, ArchiveBuffer::ArchiveFailure([&] {
                      file.Load([&](CVantelArchive& archive) { loaded.SmartBase(archive); });
                  }));
    }
}

} // namespace
