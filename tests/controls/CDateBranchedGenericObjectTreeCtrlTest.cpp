// The date-branched tree as the change log fills it: entries under the days (and times) their stamps give, in the
// order they come, compound entries with a child per record, titles above the days, and what reads back.

#include "controls/CDateBranchedGenericObjectTreeCtrl.h"
#include "project/CChangeLogItemDateExtractor.h"
#include "project/CChangeLogItemTimeExtractor.h"
#include "project/CChangeLogSingleOperationDeterminator.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/WinControls.h"
#include "platform/quendra/CChangeLogItem.h"
#include "platform/quendra/ChangeSubRecord.h"
#include "platform/resentity/CVornResEntityDataManagerBase.h"
#include "platform/resentity/EntityAttributeDefinition.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTreeView.h"
#include "resources/ResourceTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A real dialog, built from a template registered here, hosts the tree so that its items can be
// read back as a user would see them. The fixture opens the dialog and owns the change log
// entries; each test adds entries or plain objects and compares the whole tree, written out as
// indented lines, with the expected text. In those lines picture 4 marks a day branch, 5 a time
// branch, 6 an entry and 0 a plain object, while records show their own pictures. Options such as
// grouping by time are set before anything is added.
constexpr UINT DateTreeTemplate = 67800;
constexpr int IDC_DATE_TREE = 1001;

constexpr Resources::DialogControl kControls[] = {
    {IDC_DATE_TREE,
     WC_TREEVIEW,
     "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
         TVS_SHOWSELALWAYS,
     0,
     {7, 7, 240, 160}},
};
constexpr Resources::DialogTemplate kDialogs[] = {
    {DateTreeTemplate,
     "Change log",
     WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE,
     0,
     {0, 0, 254, 174},
     {8, "MS Shell Dlg"},
     kControls},
};
const Resources::ResourceTable kTable{"date tree tests", kDialogs, {}, {}, nullptr};
// Registration happens while the program's static objects are constructed, so the template can be
// found before the first test opens a dialog. It must stay below the table it refers to.
const Resources::ResourceRegistrar kRegistrar(kTable);

// Calls every object single, so that even an entry with several records is expected to show no
// children.
class AlwaysSingle : public ISingleMultipleDeterminator
{
public:
    bool IsSingle(const CGenericObject*) const override { return true; }
};

// The tree is given the addresses of the two extractors, which are declared before it and
// therefore are constructed earlier and destroyed later. The determinator belongs to the caller
// and has to outlive the tree's use of it.
class DateTreeDialog : public CDialog
{
public:
    explicit DateTreeDialog(ISingleMultipleDeterminator& determinator)
        : CDialog(DateTreeTemplate), m_tree(&m_dates, &m_times, &determinator)
    {
    }

    CChangeLogItemDateExtractor m_dates;
    CChangeLogItemTimeExtractor m_times;
    CDateBranchedGenericObjectTreeCtrl m_tree;

protected:
    BOOL OnInitDialog() override
    {
        // The base call runs the exchange that attaches the tree to its control, which Initialise
        // needs.
        CDialog::OnInitDialog();
        m_tree.Initialise(false);
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_DATE_TREE, m_tree); }
};

// The first day of each entry below: a Monday, the Sunday before, and the Tuesday after.
constexpr const char* Monday = "Monday, December 21, 2026";
constexpr const char* Sunday = "Sunday, December 20, 2026";
constexpr const char* Tuesday = "Tuesday, December 22, 2026";
// Stands for a missing stamp on day branches and, when grouping by time, on time branches as well.
constexpr const char* InvalidDay = "Invalid DateTime";
// Two different pictures, so a test can tell that each record is drawn with its own and not with a
// shared one.
constexpr int GatePicture = 20;
constexpr int QueuePicture = 31;

// Members are destroyed in reverse order of declaration: the dialog goes first, while the entries
// its tree lists and the default determinator still exist, and the UI driver goes last.
class DateTreeTest : public testing::Test
{
protected:
    DateTreeTest() { Open(m_changeLog); }

    // Also called in the middle of a test to start again with another determinator. The assignment
    // destroys the previous dialog, but the entries stay, as the fixture owns them.
    void Open(ISingleMultipleDeterminator& determinator)
    {
        m_dialog = std::make_unique<DateTreeDialog>(determinator);
        m_dialog->Create(DateTreeTemplate);
    }

    // Each entry is allocated on its own, so a returned reference and the pointer held by the tree
    // stay valid when the vector grows. The number of records already present picks the picture: 0
    // gives 20, 1 gives 31, 2 gives 20 again.
    CChangeLogItem& Entry(const char* description, const COleDateTime& stamp, std::vector<const char*> records = {})
    {
        m_entries.push_back(std::make_unique<CChangeLogItem>(description, stamp));
        for (const char* record : records)
            m_entries.back()->AddSubRecord(record,
                                           m_entries.back()->GetSubRecordCount() % 2 ? QueuePicture : GatePicture);
        return *m_entries.back();
    }

    CDateBranchedGenericObjectTreeCtrl& Tree() { return m_dialog->m_tree; }

    // Each item as "text [picture]", indented by depth.
    std::vector<std::string> Items()
    {
        std::vector<std::string> lines;
        Walk(Tree().GetRootItem(), 0, lines);
        return lines;
    }

    // Copies the result into a vector of plain pointers, so that comparing it tests the identity
    // of the objects and not their text.
    std::vector<const CGenericObject*> Chosen()
    {
        CGenericObjectArray chosen;
        Tree().GetChosenObjects(chosen);
        return {chosen.begin(), chosen.end()};
    }

    UiDriver m_ui;
    CChangeLogSingleOperationDeterminator m_changeLog;
    std::vector<std::unique_ptr<CChangeLogItem>> m_entries;
    std::unique_ptr<DateTreeDialog> m_dialog;

private:
    // Siblings are followed by the loop and children by recursion, which yields the items from top
    // to bottom as in a fully expanded tree. A null item ends the walk, so an empty tree gives no
    // lines.
    void Walk(HTREEITEM item, int depth, std::vector<std::string>& lines)
    {
        for (; item != nullptr; item = Tree().GetNextSiblingItem(item)) {
            int image = 0;
            int selected = 0;
            Tree().GetItemImage(item, image, selected);
            // Two spaces are added per level: a record under an entry under a day has depth 2 and
            // starts after four spaces.
            lines.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') +
                            Tree().GetItemText(item).GetString() + " [" + std::to_string(image) + "]");
            Walk(Tree().GetChildItem(item), depth + 1, lines);
        }
    }
};

// The stamps are deliberately out of order. Day 21 stays ahead of day 20, and the entry of 8:30
// stays below the one of 14:05, which shows that neither days nor entries are sorted.
TEST_F(DateTreeTest, DaysStandInTheOrderTheyFirstComeAndEntriesInTheOrderAdded)
{
    Tree().AddObject(&Entry("Gate 1 moved", COleDateTime(2026, 12, 21, 14, 5, 9)));
    Tree().AddObject(&Entry("Queue 3 added", COleDateTime(2026, 12, 20, 9, 0, 0)));
    Tree().AddObject(&Entry("Gate 2 renamed", COleDateTime(2026, 12, 21, 8, 30, 0)));
    Tree().AddObject(&Entry("Gate 2 removed", COleDateTime(2026, 12, 22, 23, 59, 59)));
    const std::vector<std::string> expected{std::string(Monday) + " [4]", "  Gate 1 moved [6]",
                                            "  Gate 2 renamed [6]",       std::string(Sunday) + " [4]",
                                            "  Queue 3 added [6]",        std::string(Tuesday) + " [4]",
                                            "  Gate 2 removed [6]"};
    EXPECT_EQ(expected, Items());
    // The day branches are the tree's arrays, their description the day's text.
    ASSERT_EQ(3, Tree().GetArray().GetSize());
    // Index 1 is Sunday because its entry was the second to bring a new day.
    EXPECT_EQ(CString(Sunday), Tree().GetArray().ElementAt(1)->GetDescription());
}

// The third entry's stamp is 0.3 seconds later, written as a fraction of a day's 86400 seconds. It
// rounds to 14:05:09 and joins the first branch, although 14:05:10 was added in between.
TEST_F(DateTreeTest, GroupedByTimeEntriesOfTheSameSecondShareATimeBranch)
{
    Tree().SetGroupByTime(true);
    Tree().SetIncludeTimeInItemDescription(true); // no effect while grouped by time
    Tree().AddObject(&Entry("Gate 1 moved", COleDateTime(2026, 12, 21, 14, 5, 9)));
    Tree().AddObject(&Entry("Gate 1 renamed", COleDateTime(2026, 12, 21, 14, 5, 10)));
    // Within the same second, once rounded.
    Tree().AddObject(&Entry("Gate 1 resized", COleDateTime(COleDateTime(2026, 12, 21, 14, 5, 9).m_dt + 0.3 / 86400.0)));
    // The same clock time on another day gets a branch of its own, since time branches belong to
    // their day.
    Tree().AddObject(&Entry("Queue 3 added", COleDateTime(2026, 12, 20, 14, 5, 9)));
    const std::vector<std::string> expected{std::string(Monday) + " [4]", "  14:05:09 [5]", "    Gate 1 moved [6]",
                                            "    Gate 1 resized [6]",     "  14:05:10 [5]", "    Gate 1 renamed [6]",
                                            std::string(Sunday) + " [4]", "  14:05:09 [5]", "    Queue 3 added [6]"};
    EXPECT_EQ(expected, Items());
}

TEST_F(DateTreeTest, WithTheTimeInTheDescriptionAnEntryReadsTimeFirst)
{
    Tree().SetIncludeTimeInItemDescription(true);
    CGenericObject other("Gate 1");
    Tree().AddObject(&Entry("Gate 1 moved", COleDateTime(2026, 12, 21, 7, 5, 9)));
    Tree().AddObject(&other);
    // Only entries are described with their time; anything else has no day either.
    EXPECT_EQ((std::vector<std::string>{std::string(Monday) + " [4]", "  07:05:09 - Gate 1 moved [6]",
                                        std::string(InvalidDay) + " [4]", "  Gate 1 [0]"}),
              Items());
}

// Without a usable stamp both levels carry the same invalid text. The entry and the plain object
// meet in one branch, each keeping its own picture, 6 and 0.
TEST_F(DateTreeTest, EntriesWithoutAValidStampAndOtherObjectsShareTheInvalidDay)
{
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    CGenericObject other("Gate 1");
    Tree().SetGroupByTime(true);
    Tree().AddObject(&Entry("Lost stamp", invalid));
    Tree().AddObject(&other);
    EXPECT_EQ((std::vector<std::string>{std::string(InvalidDay) + " [4]", "  " + std::string(InvalidDay) + " [5]",
                                        "    Lost stamp [6]", "    Gate 1 [0]"}),
              Items());
}

TEST_F(DateTreeTest, ACompoundEntryListsItsRecordsWhileASingleOneShowsNone)
{
    CChangeLogItem& compound =
        Entry("Paste", COleDateTime(2026, 12, 21, 10, 0, 0), {"Gate 1 added", "Queue 1 added", "Gate 1 linked"});
    Tree().AddObject(&compound);
    // This entry has a record too, but just one, so the change log's determinator leaves it
    // without a child.
    Tree().AddObject(&Entry("Gate 1 moved", COleDateTime(2026, 12, 21, 10, 1, 0), {"Gate 1 moved"}));
    EXPECT_EQ((std::vector<std::string>{std::string(Monday) + " [4]", "  Paste [6]", "    Gate 1 added [20]",
                                        "    Queue 1 added [31]", "    Gate 1 linked [20]", "  Gate 1 moved [6]"}),
              Items());
    // A record picked by the user reads back as the record itself.
    DialogView(*m_dialog).SelectTreeItem(IDC_DATE_TREE, {Monday, "Paste", "Queue 1 added"});
    CGenericObjectArray selected;
    Tree().GetSelectedObjects(selected);
    // Asserted first because the next line reads element 0. The comparison is between pointers, so
    // a copy of the record would not pass.
    ASSERT_EQ(1, selected.GetSize());
    EXPECT_EQ(compound.GetChangeSubRecord(1), selected.ElementAt(0));

    // The entry that listed three records above now lists none, so the determinator decides this
    // and not the entry.
    AlwaysSingle single;
    Open(single);
    Tree().AddObject(&compound);
    EXPECT_EQ((std::vector<std::string>{std::string(Monday) + " [4]", "  Paste [6]"}), Items());
}

// The second call returns the handle of the first. The count of 4 is one day, one entry and its
// two records, so the children are not doubled either.
TEST_F(DateTreeTest, AnObjectAddedTwiceKeepsOneItem)
{
    CChangeLogItem& entry = Entry("Gate 1 moved", COleDateTime(2026, 12, 21, 14, 5, 9), {"a", "b"});
    const HTREEITEM item = Tree().AddObject(&entry);
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(item, Tree().AddObject(&entry));
    EXPECT_EQ(4u, Tree().GetCount());
}

// The tree once listed copies of what it was given, so a caller looking for its own entries never found them.
TEST_F(DateTreeTest, WhatReadsBackAreTheCallersOwnObjectsTitlesIncluded)
{
    CGenericObject application("VANTEL Model Builder");
    CGenericObject author("Original author: kim");
    CChangeLogItem& first = Entry("Gate 1 moved", COleDateTime(2026, 12, 21, 14, 5, 9));
    CChangeLogItem& second = Entry("Queue 3 added", COleDateTime(2026, 12, 20, 9, 0, 0));
    const HTREEITEM title = Tree().AddTitularObject(&application);
    ASSERT_NE(nullptr, title);
    Tree().AddTitularObject(&author);
    // Adding a title again gives back its existing item, as with entries, and the lists below show
    // it once.
    EXPECT_EQ(title, Tree().AddTitularObject(&application));
    Tree().AddObject(&first);
    Tree().AddObject(&second);

    // The titles come first, then the entries from top to bottom; the day branches are left out of
    // the chosen objects.
    EXPECT_EQ((std::vector<const CGenericObject*>{&application, &author, &first, &second}), Chosen());
    EXPECT_EQ(
        (std::vector<std::string>{"VANTEL Model Builder [0]", "Original author: kim [0]", std::string(Monday) + " [4]",
                                  "  Gate 1 moved [6]", std::string(Sunday) + " [4]", "  Queue 3 added [6]"}),
        Items());
    // The item's data is the object's own address, which is how a caller gets from an item back to
    // its entry.
    EXPECT_EQ(reinterpret_cast<DWORD_PTR>(&first), Tree().GetItemData(Tree().GetItemByObject(nullptr, &first)));

    // Emptied for the next page, the tree is refilled from nothing.
    Tree().RemoveAll();
    EXPECT_TRUE(Chosen().empty());
    // The same entry can go in again after RemoveAll, which must therefore have forgotten its old
    // item without destroying the object.
    Tree().AddObject(&second);
    EXPECT_EQ((std::vector<std::string>{std::string(Sunday) + " [4]", "  Queue 3 added [6]"}), Items());
}

// All three calls return null, and the count of 0 shows that a refused object leaves no branch
// behind, not even an invalid day.
TEST_F(DateTreeTest, TitlesRefuseNothingToShowAndArrays)
{
    CGenericObjectArray array("Titles");
    EXPECT_EQ(nullptr, Tree().AddTitularObject(nullptr));
    EXPECT_EQ(nullptr, Tree().AddTitularObject(&array));
    EXPECT_EQ(nullptr, Tree().AddObject(nullptr));
    EXPECT_EQ(0u, Tree().GetCount());
}

TEST_F(DateTreeTest, WithCategoriesNothingIsAdded)
{
    CVornResEntityDataManagerBase attributes;
    Tree().SetDataProviderManager(&attributes);
    const std::vector<std::uint32_t> ids{EntityAttributeDefinition::EntityTypeId};
    Tree().SetCategoryIDs(&ids, false);
    // Checked as a precondition: if the categories had not taken effect, the null results below
    // would have some other cause.
    ASSERT_TRUE(Tree().HasCategories());
    CGenericObject title("VANTEL Model Builder");
    EXPECT_EQ(nullptr, Tree().AddObject(&Entry("Gate 1 moved", COleDateTime(2026, 12, 21, 14, 5, 9))));
    EXPECT_EQ(nullptr, Tree().AddTitularObject(&title));
    // The count covers branches as well, so the refused entry must not have left its day in the
    // tree.
    EXPECT_EQ(0u, Tree().GetCount());
}

} // namespace
