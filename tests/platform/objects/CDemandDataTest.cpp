// Demand lines as values of their origin: a clone is a line of its own, lines compare by value, the entity object
// and the profile take only their kinds, and a file with a basis of neither kind is refused.

#include "platform/kivora/CDemandData.h"
#include "platform/kivora/CDemandProfile.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Entrance.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CException.h"
#include "platform/pellix/CVantelArchive.h"
#include "platform/pellix/ObjectFieldList.h"
#include "tests/support/ArchiveBuffer.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using KivoraTest::ArchiveBuffer;

// Gives each test a line of 250 people with an entity type, a profile and one final destination.
// The line points at the fixture's own objects, so it is declared last and destroyed first.
class CDemandDataTest : public testing::Test
{
protected:
    CDemandDataTest()
    {
        m_commuter.SetDescription("Commuter");
        m_mix.SetDescription("Commuter Mix");
        m_morning.SetDescription("Morning Arrivals");
        m_line.SetEntityObject(&m_commuter);
        m_line.SetDemandProfile(&m_morning);
        m_line.GetFinalDestinations()->GetLinks().Add(&m_exit);
    }

    Entity_Type m_commuter;
    CSupplyType m_mix;
    CDemandProfile m_morning;
    Exit m_exit;
    CDemandData m_line{250};
};

TEST_F(CDemandDataTest, CloneIsALineOfItsOwnWithTheSameValues)
{
    // The caller owns the clone. It compares equal although its ID differs, so the ID is no part
    // of the comparison, and the profile is shared by pointer, not copied.
    const std::unique_ptr<CDemandData> clone(m_line.Clone());
    EXPECT_TRUE(clone->IsEqualTo(m_line));
    EXPECT_NE(m_line.GetID(), clone->GetID());
    EXPECT_EQ(&m_morning, clone->GetDemandProfile());
    EXPECT_EQ(IDemandData::e_populationBasis, clone->GetDemandBasis());

    // Changing the clone's population and emptying its destinations must leave the source at 250
    // with one destination; a shared destination object would fail the last check.
    clone->SetInitialPopulation(251);
    clone->GetFinalDestinations()->GetLinks().RemoveAll();
    EXPECT_FALSE(clone->IsEqualTo(m_line));
    EXPECT_EQ(250u, m_line.GetInitialPopulation());
    EXPECT_EQ(1, m_line.GetFinalDestinations()->GetLinks().GetSize()) << "the final destinations are copied too";
}

TEST_F(CDemandDataTest, EntityObjectIsAnEntityTypeOrASupplyType)
{
    EXPECT_EQ(IDemandData::e_entityTypeBasis, m_line.GetEntityBasis());
    EXPECT_EQ(&m_commuter, m_line.GetEntityType());
    EXPECT_EQ(nullptr, m_line.GetSupplyType());
    // Entity type and supply type share one place: setting the supply type displaces the entity
    // type, and the basis follows whatever is held. Null is accepted and gives the basis for none.
    m_line.SetSupplyType(&m_mix);
    EXPECT_EQ(IDemandData::e_supplyTypeBasis, m_line.GetEntityBasis());
    EXPECT_EQ(&m_mix, m_line.GetEntityObject());
    EXPECT_EQ(nullptr, m_line.GetEntityType());
    m_line.SetEntityObject(nullptr);
    EXPECT_EQ(IDemandData::e_noEntityBasis, m_line.GetEntityBasis());
}

TEST_F(CDemandDataTest, ValuesOfTheWrongKindAreRefused)
{
    // The name just labels the trace; the message must match the exception's text exactly,
    // including the class name or number that was refused.
    struct Refusal
    {
        const char* name;
        std::function<void(CDemandData&)> set;
        const char* message;
    };
    const Refusal refusals[] = {
        {"an exit as entity object", [&](CDemandData& l) { l.SetEntityObject(&m_exit); },
         "CDemandData::SetEntityObject: a Exit"},
        {"an entity type as profile", [&](CDemandData& l) { l.SetDemandProfile(&m_commuter); },
         "CDemandData::SetDemandProfile: a Entity_Type"},
        {"a basis of neither kind", [](CDemandData& l) { l.SetDemandBasis(static_cast<IDemandData::DemandBasis>(2)); },
         "CDemandData::SetDemandBasis: 2"},
    };
    // Taken before the first attempt, so each refusal is also checked to have left the line
    // unchanged.
    const std::unique_ptr<CDemandData> before(m_line.Clone());
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        try {
            r.set(m_line);
            // Reached if the setter did not throw. It records a failure without throwing, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(r.message), error.what());
        }
        EXPECT_TRUE(m_line.IsEqualTo(*before));
    }
}

TEST_F(CDemandDataTest, OriginFileWithABasisOfNeitherKindIsRefused)
{
    Entrance entrance;
    // A copy, so the damage below does not reach the fixture's line.
    auto line = boost::make_shared<CDemandData>(m_line);
    // Only a damaged file holds such a basis; a generic caller writes it through the line's parts.
    ObjectFieldList parts;
    // AddParts hands out pointers to the line's own fields, the basis first. Writing 2 through
    // that pointer gets past SetDemandBasis, which would throw. If the first part were no 32-bit
    // integer, std::get would throw and fail the test.
    line->AddParts(parts);
    *std::get<std::int32_t*>(parts[0].value) = 2;
    entrance.SetDemandLines({line});
    ArchiveBuffer file;
    file.Store([&](CVantelArchive& archive) { archive.WriteObject(&entrance); });
    std::unique_ptr<CGenericObject> loaded;
    // One bad line fails the load of the entrance that holds it, with the archive's badIndex error
    // and not the setter's invalid_argument.
    EXPECT_EQ(CArchiveException::badIndex, ArchiveBuffer::ArchiveFailure([&] {
                  file.Load(
                      [&](CVantelArchive& archive) { loaded.reset(archive.ReadObject(&Entrance::classEntrance)); });
              }));
}

} // namespace
