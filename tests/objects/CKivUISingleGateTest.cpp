// The gate's delay page of the IN side in a sheet of that one page, which owns the side's delay-items array as the
// gate editor does: what the list shows for a side, what OK writes back (always alone, in a group only after the list
// changed), that Cancel writes nothing, and that no side keeps a reference to the page's placeholder.

#include "objects/CKivUISingleGate.h"

#include "framework/CKivUIDataClonePropertySheet.h"
#include "platform/kivora/CEntityDelay.h"
#include "platform/kivora/CKivGate.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "resources/tables/AssociationControl.h"
#include "tests/support/EntityDelayChecks.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::SampleProject;
using Vantel::Model::e_gateIn;

// Edits the e_gateIn side of a gate. Both transfer methods hand over pointers to delays, not
// copies of their own, and both return 1 even when an object is not a gate or has no such side, so
// such an object is passed over and does not stop the transfer.
class GateDelaySheet : public CKivUIDataClonePropertySheet
{
public:
    GateDelaySheet()
    {
        AddPage(&m_page);
        // The test scripts receive just a DialogView, so this pointer is how they ask the page
        // itself for HasListChanged while the sheet lives.
        s_page = &m_page;
    }
    // The one owner of the rows: the page and its list only point at them.
    ~GateDelaySheet() override
    {
        s_page = nullptr;
        // This runs in the destructor body, so the rows are destroyed while m_page still exists.
        // The members go afterwards, in reverse order of declaration.
        m_inDelayItems.RecurseDestroy();
    }

    int TransObjectData(CGenericObject* object, int direction) override
    {
        CKivSingleGate* side = InSide(object);
        if (side == nullptr) return 1;
        // A single object is written back on every other direction without asking HasListChanged,
        // so an untouched OK still passes the list through SetEntityDelays.
        if (direction == e_objectIntoPages)
            m_page.SetDelays(side->GetEntityDelays());
        else
            side->SetEntityDelays(m_page.GetDelays());
        return 1;
    }
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override
    {
        for (CGenericObject* object : *objects) {
            CKivSingleGate* side = InSide(object);
            if (side == nullptr) continue;
            if (direction == e_objectIntoPages) {
                // The first gate that has the side fills the page and the loop stops. For
                // StaffGate followed by EntryGate the list shows the two staff delays, and nothing
                // tells the user that the other side is empty.
                m_page.SetDelays(side->GetEntityDelays());
                break;
            }
            // Without this condition an untouched OK on a group would give every side the delays
            // of the first one, because those are what the page was loaded with.
            if (m_page.HasListChanged()) side->SetEntityDelays(m_page.GetDelays());
        }
        return 1;
    }
    bool CanGroupEdit() override { return true; }

    // Holds one page at a time: it is set by the constructor and is null again once the sheet is
    // destroyed, so use it inside a running script.
    static inline CKivUISingleGate* s_page = nullptr;

private:
    // Null covers an object of another class as well as a gate without this side, and the callers
    // treat the two alike.
    static CKivSingleGate* InSide(CGenericObject* object)
    {
        auto* gate = dynamic_cast<CKivGate*>(object);
        return gate != nullptr ? gate->GetSingleGate(e_gateIn) : nullptr;
    }

    // Must stay declared before m_page, whose initializer takes its address. This order also makes
    // the page go before the array it points at.
    CGenericObjectArray m_inDelayItems;
    CKivUISingleGate m_page{&m_inDelayItems};
};

using KivoraTest::DelayRows;

class GateDelayPageTest : public KivoraTest::ObjectSheetHarness<GateDelaySheet>
{
protected:
    CKivGate& Gate(const char* name) { return *factory.Find<CKivGate>(name); }
    CKivSingleGate& StaffIn() { return *Gate(SampleProject::StaffGate).GetSingleGate(e_gateIn); }
    CKivSingleGate& EntryIn() { return *Gate(SampleProject::EntryGate).GetSingleGate(e_gateIn); }

    static std::vector<std::unique_ptr<CGenericObject>> Snapshot(const CKivSingleGate& side)
    {
        return KivoraTest::SnapshotDelays(side.GetEntityDelays());
    }
    static void ExpectAsBefore(const std::vector<std::unique_ptr<CGenericObject>>& before, const CKivSingleGate& side)
    {
        KivoraTest::ExpectSameDelays(before, side.GetEntityDelays());
    }
    // Walks the sides of the whole project, not just the edited one, so a placeholder left behind
    // in any other side is found too.
    void ExpectNoSideRefersOutsideTheProject()
    {
        KivoraTest::ExpectNoDelayRefersOutsideTheProject<CKivSingleGate>(*factory.GetProjectDatabase());
    }
};

TEST_F(GateDelayPageTest, TheFirstDelayShowsAsTheFallbackRowAndAnUntouchedOkKeepsTheSideAsItWas)
{
    const auto before = KivoraTest::SnapshotDelays(StaffIn().GetEntityDelays());
    // Alone, the side is rewritten even though nothing changed, so the comparison with the
    // snapshot shows that loading and writing back lose nothing.
    EXPECT_EQ(IDOK, Edit(Gate(SampleProject::StaffGate), [](DialogView& d) {
                  EXPECT_EQ("Delay profiles", d.Text(IDC_ASSOCIATION_CAPTION));
                  EXPECT_EQ((std::vector<std::string>{"All Other Entity Types | Ticket Check", "Tourist | Bag Search"}),
                            DelayRows(d));
                  EXPECT_FALSE(GateDelaySheet::s_page->HasListChanged());
                  d.Ok();
              }));
    KivoraTest::ExpectSameDelays(before, StaffIn().GetEntityDelays());
    ExpectNoSideRefersOutsideTheProject();
}

TEST_F(GateDelayPageTest, AFirstDelayNamingAnEntityTypeBecomesTheFallbackDelay)
{
    std::vector<CEntityDelay*> delays = StaffIn().GetEntityDelays();
    // Puts the Tourist delay with Bag Search first and the old fallback with Ticket Check second.
    // The page takes the first delay as the fallback whatever type it names, so Bag Search moves
    // to "All Other Entity Types" and Ticket Check is left with an empty type.
    std::vector<CEntityDelay*> reversed{delays[1], delays[0]};
    StaffIn().SetEntityDelays(reversed);
    EXPECT_EQ(IDOK, Edit(Gate(SampleProject::StaffGate), [](DialogView& d) {
                  // The list keeps its rows sorted by entity type.
                  EXPECT_EQ((std::vector<std::string>{" | Ticket Check", "All Other Entity Types | Bag Search"}),
                            DelayRows(d));
                  d.Ok();
              }));
    // The written order is not the order shown: the empty type sorts to the top of the list, yet
    // the fallback row is stored at index 0.
    const std::vector<CEntityDelay*> held = StaffIn().GetEntityDelays();
    ASSERT_EQ(2u, held.size());
    EXPECT_TRUE(held[0]->IsFallbackProfile());
    EXPECT_EQ(nullptr, held[0]->GetEntityType());
    EXPECT_EQ(CString(SampleProject::BagSearch), held[0]->GetDelayProfile()->GetDescription());
    EXPECT_FALSE(held[1]->IsFallbackProfile()) << "one fallback delay";
}

TEST_F(GateDelayPageTest, NewAndDeleteChangeTheListAndOkWritesItWithTheFallbackFirst)
{
    EXPECT_EQ(IDOK, Edit(Gate(SampleProject::StaffGate), [](DialogView& d) {
                  // Row 1 is "Tourist | Bag Search". Deleting it leaves the fallback row, and New
                  // then brings the count back to 2.
                  d.SelectItem(IDC_ASSOCIATION_LIST, 1);
                  d.Click(IDC_ASSOCIATION_DELETE);
                  EXPECT_TRUE(GateDelaySheet::s_page->HasListChanged());
                  d.Click(IDC_ASSOCIATION_NEW);
                  EXPECT_EQ(2u, DelayRows(d).size());
                  d.Ok();
              }));
    const std::vector<CEntityDelay*> held = StaffIn().GetEntityDelays();
    ASSERT_EQ(2u, held.size());
    EXPECT_TRUE(held[0]->IsFallbackProfile()) << "the new row sorts first in the list";
    EXPECT_EQ(CString(SampleProject::TicketCheck), held[0]->GetDelayProfile()->GetDescription());
    EXPECT_FALSE(held[1]->IsFallbackProfile());
    // A new row is written although no profile was picked for it, so code that reads the delays
    // can meet a null profile.
    EXPECT_EQ(nullptr, held[1]->GetDelayProfile());
    ExpectNoSideRefersOutsideTheProject();
}

TEST_F(GateDelayPageTest, CancelAfterChangesLeavesTheSideAsItWas)
{
    // The snapshot has to be taken before the sheet opens, as the script both adds and deletes a
    // row.
    const auto before = KivoraTest::SnapshotDelays(StaffIn().GetEntityDelays());
    EXPECT_EQ(IDCANCEL, Edit(Gate(SampleProject::StaffGate), [](DialogView& d) {
                  d.Click(IDC_ASSOCIATION_NEW);
                  d.SelectItem(IDC_ASSOCIATION_LIST, 0);
                  d.Click(IDC_ASSOCIATION_DELETE);
                  d.Cancel();
              }));
    KivoraTest::ExpectSameDelays(before, StaffIn().GetEntityDelays());
    ExpectNoSideRefersOutsideTheProject();
}

TEST_F(GateDelayPageTest, ASideWithoutDelaysLeavesTheListAsItWasAndGetsNone)
{
    // The sample side must start empty, otherwise the checks below would say nothing about a side
    // without delays. An untouched OK must not invent a fallback row for it.
    ASSERT_TRUE(EntryIn().GetEntityDelays().empty());
    EXPECT_EQ(IDOK, Edit(Gate(SampleProject::EntryGate), [](DialogView& d) {
                  EXPECT_TRUE(DelayRows(d).empty());
                  d.Ok();
              }));
    EXPECT_TRUE(EntryIn().GetEntityDelays().empty());
}

TEST_F(GateDelayPageTest, AGroupWritesTheListOnlyOnceItChanged)
{
    const auto before = KivoraTest::SnapshotDelays(StaffIn().GetEntityDelays());
    // StaffGate comes first and so supplies the rows. An unconditional write would show up as two
    // delays on the entry side, which must stay empty.
    EXPECT_EQ(IDOK,
              Edit({&Gate(SampleProject::StaffGate), &Gate(SampleProject::EntryGate)}, [](DialogView& d) { d.Ok(); }));
    KivoraTest::ExpectSameDelays(before, StaffIn().GetEntityDelays());
    EXPECT_TRUE(EntryIn().GetEntityDelays().empty());

    // Deleting the Tourist row marks the list as changed, so the one remaining fallback row goes
    // to both sides: the staff side drops from two delays to one and the entry side rises from
    // none to one.
    EXPECT_EQ(IDOK, Edit({&Gate(SampleProject::StaffGate), &Gate(SampleProject::EntryGate)}, [](DialogView& d) {
                  d.SelectItem(IDC_ASSOCIATION_LIST, 1);
                  d.Click(IDC_ASSOCIATION_DELETE);
                  d.Ok();
              }));
    for (const CKivSingleGate* side : {&StaffIn(), &EntryIn()}) {
        const std::vector<CEntityDelay*> held = side->GetEntityDelays();
        ASSERT_EQ(1u, held.size()) << side->GetDescription().GetString();
        EXPECT_TRUE(held[0]->IsFallbackProfile());
        EXPECT_EQ(nullptr, held[0]->GetEntityType());
    }
}

} // namespace
