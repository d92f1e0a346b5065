// The populated zone's initial-population item: its sub-items by index, its class record, and its file form.

#include "objects/CPopZonePopulationItem.h"

#include "platform/kivora/CExitProfile.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CException.h"
#include "platform/pellix/CVantelArchive.h"
#include "tests/support/ArchiveBuffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using KivoraTest::ArchiveBuffer;

// Appends the name of each class that GetSubItemClasses reports for the index, so a case can be
// compared as plain strings. An index that reports nothing gives an empty list.
std::vector<std::string> ClassNames(CPopZonePopulationItem& item, int index)
{
    std::vector<const CSmartTimeClass*> classes;
    item.GetSubItemClasses(index, classes);
    std::vector<std::string> names;
    for (const CSmartTimeClass* smartClass : classes)
        names.emplace_back(smartClass->GetClassName().GetString());
    return names;
}

struct ClassesCase
{
    int index;
    std::vector<std::string> classes;
};

TEST(CPopZonePopulationItemTest, EachSubItemIndexNamesTheClassesItTakes)
{
    // Index 0 accepts either of two classes. The indexes 3 and -1 sit just past both ends of the
    // range 0 to 2 and must give an empty list.
    const ClassesCase cases[] = {
        {0, {"Entity_Type", "CSupplyType"}}, {1, {"CBasicTypeInt"}}, {2, {"CFinalDestinations"}}, {3, {}}, {-1, {}},
    };
    CPopZonePopulationItem item;
    for (const ClassesCase& c : cases)
        EXPECT_EQ(c.classes, ClassNames(item, c.index)) << c.index;
}

TEST(CPopZonePopulationItemTest, TheSubItemsAreTheEntityObjectThePopulationAndTheFinalDestinations)
{
    CPopZonePopulationItem item;
    std::vector<CGenericBaseClass*> items;
    EXPECT_FALSE(item.GetSubItems(items));
    // An unset entity object still takes its place as a null entry, so positions in the vector
    // match the sub-item indexes. The other two entries point at members of the item itself.
    EXPECT_EQ((std::vector<CGenericBaseClass*>{nullptr, &item.GetPopulation(), &item.GetFinalDestinations()}), items);

    Entity_Type commuter;
    item.SetSubItem(0, &commuter);
    // Emptied first, so that entry 0 below can only come from the second call and not be the null
    // of the first one.
    items.clear();
    item.GetSubItems(items);
    EXPECT_EQ(&commuter, items.at(0));
}

TEST(CPopZonePopulationItemTest, SettingASubItemTakesOnlyAnObjectOfItsClass)
{
    Entity_Type commuter;
    CSupplyType mix;
    CBasicTypeInt forty(40);
    CFinalDestinations destinations;
    destinations.SetDescription("To the exits");
    CExitProfile profile;
    CGenericObject plain;

    CPopZonePopulationItem item;
    EXPECT_EQ(&commuter, item.SetSubItem(0, &commuter));
    EXPECT_EQ(&commuter, item.GetEntityObject());
    EXPECT_EQ(&mix, item.SetSubItem(0, &mix));
    EXPECT_EQ(&mix, item.GetEntityObject());
    // At index 0 an object of the wrong class does more than fail: it also clears the reference,
    // so the mix set just before is gone.
    EXPECT_EQ(nullptr, item.SetSubItem(0, &plain)) << "not a database object";
    EXPECT_EQ(nullptr, item.GetEntityObject());

    // Index 1 copies the number into the item's own population and returns null even on success,
    // so the result can't tell success from refusal here. Index 2 also copies, but returns the
    // address of the item's own member, not of the argument.
    EXPECT_EQ(nullptr, item.SetSubItem(1, &forty));
    EXPECT_EQ(40, item.GetPopulation().m_value);
    EXPECT_EQ(&item.GetFinalDestinations(), item.SetSubItem(2, &destinations));
    EXPECT_EQ("To the exits", item.GetFinalDestinations().GetDescription());

    // Another class at 1 or 2, or another index: nothing changes.
    EXPECT_EQ(nullptr, item.SetSubItem(1, &profile));
    EXPECT_EQ(nullptr, item.SetSubItem(1, &destinations));
    EXPECT_EQ(nullptr, item.SetSubItem(2, &forty));
    // An index past the last sub-item hands the argument back, unlike the null of a wrong class at
    // 1 or 2, so a non-null result doesn't prove that something was stored.
    EXPECT_EQ(&profile, item.SetSubItem(3, &profile));
    EXPECT_EQ(40, item.GetPopulation().m_value);
    EXPECT_EQ("To the exits", item.GetFinalDestinations().GetDescription());
}

TEST(CPopZonePopulationItemTest, ItsRecordIsFoundByNameAndKey)
{
    const CSmartTimeClass* record = CSmartTimeClass::FromClassName("CPopZonePopulationItem");
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(record, CSmartTimeClass::FromKey("PopulatedZoneinitialpop"));
    // Pointers are compared, not contents: lookup by name, lookup by key and the static accessor
    // must all lead to the same record.
    EXPECT_EQ(CPopZonePopulationItem::GetThisSmartTimeClass(), record);
    EXPECT_EQ(CDatabaseObject::GetThisSmartTimeClass(), record->GetBaseClass());
    EXPECT_EQ("Populated Zone initial pop", record->GetDisplayName());
    EXPECT_EQ("", record->GetPluralName());
    EXPECT_EQ("CDatabaseObject", record->GetBaseClassName());
    EXPECT_FALSE(record->IsArrayClass());
    EXPECT_EQ(1u, record->GetSchema());
    // The caller owns what CreateObject returns, and gets it as a base pointer, so the cast below
    // is what proves the class that was made.
    const std::unique_ptr<CGenericBaseClass> made(record->CreateObject());
    auto* item = dynamic_cast<CPopZonePopulationItem*>(made.get());
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(nullptr, item->GetEntityObject());
    EXPECT_EQ(0, item->GetPopulation().m_value);
    EXPECT_TRUE(item->GetFinalDestinations().GetLinks().GetSize() == 0);
}

// Stores the item through WriteObject, the counterpart of the pointer extraction with which the
// tests read it, where the archive creates the object.
ArchiveBuffer Written(const CPopZonePopulationItem& item)
{
    ArchiveBuffer file;
    file.Store([&item](CVantelArchive& archive) { archive.WriteObject(&item); });
    return file;
}

TEST(CPopZonePopulationItemTest, AnItemReadBackEqualsTheOneWritten)
{
    Entity_Type commuter;
    CPopZonePopulationItem item;
    item.SetSubItem(0, &commuter);
    item.GetPopulation().m_value = 250;
    item.GetFinalDestinations().SetDescription("Street exits");
    const ArchiveBuffer file = Written(item);

    CPopZonePopulationItem* read = nullptr;
    file.Load([&read](CVantelArchive& archive) { archive >> read; });
    // Takes ownership before the first assertion, since ASSERT_NE leaves the test at once on
    // failure.
    const std::unique_ptr<CPopZonePopulationItem> owned(read);
    ASSERT_NE(nullptr, owned);
    EXPECT_TRUE(item.IsEqualTo(*owned));
    EXPECT_EQ(250, owned->GetPopulation().m_value);
    EXPECT_EQ("Street exits", owned->GetFinalDestinations().GetDescription());
}

TEST(CPopZonePopulationItemTest, ATruncatedArchiveIsRefusedAndNothingIsRead)
{
    CPopZonePopulationItem item;
    item.GetPopulation().m_value = 250;
    ArchiveBuffer file = Written(item);
    // Only the last three bytes go, so the archive starts out well formed and runs out partway
    // through the read.
    file.GetBytes().resize(file.GetBytes().size() - 3);
    CPopZonePopulationItem* read = nullptr;
    EXPECT_EQ(CArchiveException::endOfFile,
              ArchiveBuffer::ArchiveFailure([&] { file.Load([&read](CVantelArchive& archive) { archive >> read; }); }));
    EXPECT_EQ(nullptr, read);
}

TEST(CPopZonePopulationItemTest, AnotherClassInTheArchiveIsRefused)
{
    // A complete archive of an unrelated class, so the failure must come from the class check and
    // not from damaged data.
    Exit exit;
    ArchiveBuffer file;
    file.Store([&exit](CVantelArchive& archive) { archive.WriteObject(&exit); });
    CPopZonePopulationItem* read = nullptr;
    EXPECT_EQ(CArchiveException::badClass,
              ArchiveBuffer::ArchiveFailure([&] { file.Load([&read](CVantelArchive& archive) { archive >> read; }); }));
    EXPECT_EQ(nullptr, read);
}

} // namespace
