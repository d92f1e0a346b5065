// The report list: the Delete key asks the parent before the selected rows go and tells it after they went, through
// the two messages registered from the list's names, and the caller's array is never touched; the columns show what
// the objects give for them; new objects come through the caller's factory, and a unique column stays unique; number
// parameters show in their columns and are edited in place within their ranges.

#include "platform/quendra/CGenericObjectReportCtrl.h"

#include "platform/mfc/MessageMap.h"
#include "platform/pellix/CGoParameter.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinStyles.h"
#include "tests/platform/widgets/TestWidgets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace TestWidgets;

constexpr UINT ReportId = 360;

// RegisterWindowMessage returns the same id for the same string, so registering the control's
// public names here gives the ids it sends. Ids fixed at compile time could not be used for this.
const UINT g_allowDelete = RegisterWindowMessage(CGenericObjectReportCtrl::msgStringAllowDeleteSelected);
const UINT g_deleteComplete = RegisterWindowMessage(CGenericObjectReportCtrl::msgStringDeleteSelectedComplete);

// Answers the request as told and writes down each message with the rows the list shows when it arrives:
// "allow 3 rows", "complete 2 rows", and "edited ROW COLUMN" for a cell whose field took a typed value.
class ReportHost : public HostDialog
{
public:
    CGenericObjectReportCtrl m_report;
    std::vector<std::string> m_heard;
    LRESULT m_allow = 1;

protected:
    afx_msg LRESULT OnAllowDelete(WPARAM, LPARAM)
    {
        // The row count is taken while the message is being handled. That is what proves the
        // order: "allow 3 rows" means nothing had been removed yet, "complete 2 rows" that one row
        // was already gone.
        Hear("allow");
        return m_allow;
    }
    afx_msg LRESULT OnDeleteComplete(WPARAM, LPARAM)
    {
        Hear("complete");
        return 0;
    }
    afx_msg void OnEndLabelEdit(NMHDR* header, LRESULT* result)
    {
        // Row and column both count from 0, so "edited 1 2" means the second row and the third
        // column.
        const LVITEM& item = reinterpret_cast<const NMLVDISPINFO*>(header)->item;
        m_heard.push_back("edited " + std::to_string(item.iItem) + " " + std::to_string(item.iSubItem));
        *result = 0;
    }

private:
    void Hear(const char* what)
    {
        m_heard.push_back(std::string(what) + " " + std::to_string(m_report.GetItemCount()) + " rows");
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReportHost, HostDialog)
ON_REGISTERED_MESSAGE(g_allowDelete, &ReportHost::OnAllowDelete)
ON_REGISTERED_MESSAGE(g_deleteComplete, &ReportHost::OnDeleteComplete)
ON_NOTIFY(LVN_ENDLABELEDIT, ReportId, &ReportHost::OnEndLabelEdit)
END_MESSAGE_MAP()

class CGenericObjectReportCtrlTest : public ::testing::Test
{
protected:
    // Creates the report with one column and the Delete key switched on, but gives it no data.
    // Each test calls SetData itself, because some want other rows or options first.
    void SetUp() override
    {
        ASSERT_TRUE(host.Create(HostTemplate));
        ASSERT_TRUE(report.Create(WS_VISIBLE | WS_TABSTOP | LVS_REPORT, RECT{10, 10, 200, 200}, &host, ReportId));
        report.InsertColumn(0, "Name", LVCFMT_LEFT, 150);
        report.SetOption(CGenericObjectReportCtrl::e_optionDeleteKey);
        for (const auto& object : objects)
            edited.Add(object.get());
    }

    UiDriver ui;
    ReportHost host;
    CGenericObjectReportCtrl& report = host.m_report;
    // These pointers own the objects; the edited array below only refers to them and is filled in
    // SetUp.
    std::vector<std::unique_ptr<CGenericObject>> objects = Objects({"Delay 1", "Delay 2", "Delay 3"});
    CGenericObjectArray edited;
};

TEST_F(CGenericObjectReportCtrlTest, DeleteKeyAsksTheParentThenTellsIt)
{
    struct Case
    {
        const char* name;
        LRESULT allow;
        std::vector<std::string> heard;
        INT_PTR left;
    };
    // Each case starts from three rows. When the parent refuses, the completion message must not
    // be sent; when it agrees, both messages come, with counts of 3 and then 2.
    const Case cases[] = {
        {"refused", 0, {"allow 3 rows"}, 3},
        {"allowed", 1, {"allow 3 rows", "complete 2 rows"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fills the report afresh from the caller's array, which also leaves nothing selected. The
        // check on IsSelectedRemovable before the click depends on that.
        report.SetData(edited);
        host.m_heard.clear();
        host.m_allow = c.allow;
        DialogView view(host);
        EXPECT_FALSE(report.IsSelectedRemovable());
        view.SelectItem(ReportId, "Delay 2");
        EXPECT_TRUE(report.IsSelectedRemovable());
        view.PressKey(VK_DELETE);
        EXPECT_EQ(c.heard, host.m_heard);
        // The report's own array shrinks with its rows, while the caller's array still has three
        // entries. This is why the next pass can be filled from it again.
        EXPECT_EQ(c.left, report.GetObjectArray().GetSize());
        EXPECT_EQ(3, edited.GetSize()) << "the caller's array is the caller's to mirror";
    }
}

TEST_F(CGenericObjectReportCtrlTest, RemovingWithoutASelectionRemovesNothing)
{
    report.SetData(edited);
    EXPECT_FALSE(report.RemoveSelectedObject());
    EXPECT_EQ(3, report.GetObjectArray().GetSize());
    EXPECT_TRUE(host.m_heard.empty()) << "removing by program asks nobody";
}

TEST_F(CGenericObjectReportCtrlTest, TheDeleteKeyDoesNothingUntilItsOptionIsOn)
{
    // Undoes what SetUp switched on. The row is selected and the key pressed as in the test above,
    // so the option is the only difference.
    report.SetOption(CGenericObjectReportCtrl::e_optionDeleteKey, false);
    report.SetData(edited);
    DialogView view(host);
    view.SelectItem(ReportId, "Delay 2");
    view.PressKey(VK_DELETE);
    EXPECT_TRUE(host.m_heard.empty());
    EXPECT_EQ(3, report.GetObjectArray().GetSize());
}

// A row of a delay-profile list: the entity type it is for in the first column, its profile in the second.
class ProfileRow : public CGenericObject
{
public:
    ProfileRow(const char* entityType, const char* profile, int* deleted = nullptr)
        : CGenericObject(entityType), m_profile(profile), m_deleted(deleted)
    {
    }
    // Counts destructions, which lets a test see that the report deleted a row it had refused.
    // Rows made without a counter pass null and are not counted.
    ~ProfileRow() override
    {
        if (m_deleted != nullptr) ++*m_deleted;
    }
    CString GetReportColumnText(int column) const override
    {
        // Column 1 shows the profile; other columns fall back to the base class, which gives the
        // entity type for column 0.
        return column == 1 ? m_profile : CGenericObject::GetReportColumnText(column);
    }

private:
    CString m_profile;
    int* m_deleted;
};

// Collects the shown text of columns 0 and 1 row by row, so one comparison covers the order of the
// rows and what they contain.
std::vector<std::vector<std::string>> Rows(const CGenericObjectReportCtrl& report)
{
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < report.GetItemCount(); ++row)
        rows.push_back(
            {static_cast<LPCTSTR>(report.GetItemText(row, 0)), static_cast<LPCTSTR>(report.GetItemText(row, 1))});
    return rows;
}

class ReportColumnsTest : public CGenericObjectReportCtrlTest
{
protected:
    // The base set-up has to run first, because it creates the window and column 0 that the calls
    // below add to.
    void SetUp() override
    {
        CGenericObjectReportCtrlTest::SetUp();
        report.InsertColumn(1, "Delay Profile", LVCFMT_LEFT, 100);
        report.PrepareControl(0);
        // The second argument, 4, is the most rows the list will take. The test of refused objects
        // fills it up to that number.
        ASSERT_TRUE(report.Initialise(10100, 4));
        report.SetItemType(&CGenericObject::classCGenericObject);
        // Notes the type asked for, even when it then returns null, so the size of made is the
        // number of calls. The created vector keeps the ownership and the report gets the bare
        // pointer.
        report.SetObjectFactory([this](const CSmartTimeClass& itemType) -> CGenericObject* {
            made.push_back(&itemType);
            if (nextEntityType == nullptr) return nullptr;
            auto row = std::make_unique<ProfileRow>(nextEntityType, "Short delay", &deleted);
            return created.emplace_back(std::move(row)).get();
        });
        report.SetOption(CGenericObjectReportCtrl::e_optionInsert);
        // Makes the first column unique, so two rows may not show the same entity type until a
        // test lifts the rule.
        report.SetUniqueSubItemsIndex(0, true);
        for (const auto& row : rows)
            listed.Add(row.get());
    }

    // A refused row is deleted by the report: release it here first.
    void Forget(const CGenericObject* object)
    {
        // Compares addresses only and does not touch the object, which may already be deleted.
        // Releasing prevents a second delete when created is destroyed. The null entry stays in
        // the vector, so created.size() still counts it.
        for (auto& row : created)
            if (row.get() == object) row.release();
    }

    // Passenger before Child is out of alphabetical order on purpose, so that sorting by the first
    // column has something to change.
    std::vector<std::unique_ptr<ProfileRow>> rows = [] {
        std::vector<std::unique_ptr<ProfileRow>> made;
        made.push_back(std::make_unique<ProfileRow>("Passenger", "Long delay"));
        made.push_back(std::make_unique<ProfileRow>("Child", "No delay"));
        return made;
    }();
    CGenericObjectArray listed;
    std::vector<std::unique_ptr<ProfileRow>> created;
    std::vector<const CSmartTimeClass*> made;
    const char* nextEntityType = "Staff";
    int deleted = 0;
};

TEST_F(ReportColumnsTest, ColumnsShowWhatTheObjectsGiveAndSortingOrdersRowsAndObjectsTogether)
{
    report.SetData(listed);
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"Passenger", "Long delay"}, {"Child", "No delay"}}),
              Rows(report));
    // Sorting must move the objects along with the rows. Were only the texts moved, row 0 would
    // read "Child" while the array still had Passenger there, and actions on a row would hit the
    // wrong object.
    report.SortContents(0);
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"Child", "No delay"}, {"Passenger", "Long delay"}}),
              Rows(report));
    EXPECT_EQ(rows[1].get(), report.GetObjectArray().ElementAt(0));
    report.SetSortMode(CGenericObjectReportCtrl::e_sortDescending);
    // Descending by profile puts "No delay" before "Long delay", so the Child row is first here as
    // well.
    report.SortContents(1);
    EXPECT_EQ("No delay", std::string(report.GetItemText(0, 1)));
    EXPECT_EQ(rows[1].get(), report.GetObjectArray().ElementAt(0));
    EXPECT_EQ(2, listed.GetSize()) << "the caller's array is not reordered";
}

TEST_F(ReportColumnsTest, NewObjectsComeThroughTheFactoryNamedByThePolicyAndSelected)
{
    report.SetData(listed);
    report.SetOption(CGenericObjectReportCtrl::e_optionKeepSorted);
    // Sets the order the list must keep. The insertion below then has to find its place by the
    // first column.
    report.SortContents(0);
    const auto naming = [](const CGenericObject& created, const CGenericObjectArray& shown) {
        // The new object is not yet in the shown array when the policy is called: two rows give 2
        // + 1, hence "Staff 3". The temporary string lives until the whole expression is done, so
        // its c_str() is still valid while it is appended.
        return created.GetDescription() + " " + std::to_string(shown.GetSize() + 1).c_str();
    };
    // The 0 passed here does not become the row, because sorting decides: Child, Passenger, Staff
    // 3 gives row 2. The returned index is the final one.
    const int row = report.InsertObject(0, false, naming);
    EXPECT_EQ(2, row) << "Staff 3 sorts after Passenger";
    ASSERT_EQ(1u, made.size());
    EXPECT_EQ(&CGenericObject::classCGenericObject, made.front());
    EXPECT_EQ((std::vector<std::vector<std::string>>{
                  {"Child", "No delay"}, {"Passenger", "Long delay"}, {"Staff 3", "Short delay"}}),
              Rows(report));
    EXPECT_EQ(created.front().get(), report.GetObjectArray().ElementAt(2));
    EXPECT_EQ(LVIS_SELECTED, report.GetItemState(2, LVIS_SELECTED));
    // Together with the check before it, this shows that the new row is the only one selected.
    EXPECT_EQ(1u, report.GetSelectedCount());
    // The row's item data holds the object's address, converted to an integer so it can be
    // compared.
    EXPECT_EQ(static_cast<DWORD_PTR>(reinterpret_cast<std::uintptr_t>(created.front().get())), report.GetItemData(2));
}

TEST_F(ReportColumnsTest, AnObjectThatWouldRepeatTheUniqueColumnOrOverfillTheListIsRefused)
{
    report.SetData(listed);
    // Differs from the listed "Passenger" only in its first letter, so it is refused only if the
    // comparison ignores case.
    nextEntityType = "passenger";
    EXPECT_EQ(-1, report.InsertObject(0, false)) << "a name shown already, in other letter case";
    ASSERT_EQ(1u, created.size());
    // The report has already deleted this object, so the vector must give up its pointer before it
    // goes out of scope.
    Forget(created.back().get());
    EXPECT_EQ(1, deleted) << "the refused object is deleted";
    EXPECT_EQ(2, report.GetItemCount());

    report.SetUniqueSubItemsIndex(0, false);
    EXPECT_EQ(2, report.InsertObject(0, false)) << "once the column may repeat";
    nextEntityType = "Visitor";
    EXPECT_EQ(3, report.InsertObject(0, false));
    nextEntityType = "Guard";
    EXPECT_EQ(-1, report.InsertObject(0, false)) << "four rows at most";
    // The three are the refused passenger, whose emptied entry still counts, the accepted
    // passenger and the visitor. The guard was never made, because the limit is checked before the
    // factory is called.
    EXPECT_EQ(3u, created.size()) << "a full list asks the factory for nothing";
    nextEntityType = nullptr;
    // Takes the list from four rows to three. Without the free place the next insertion would be
    // refused for being full, and the factory's null would go untested.
    report.RemoveSelectedObject();
    EXPECT_EQ(-1, report.InsertObject(0, false)) << "the factory made nothing";
    EXPECT_EQ(3, report.GetItemCount());
    report.SetOption(CGenericObjectReportCtrl::e_optionInsert, false);
    nextEntityType = "Guard";
    // Remembers the number of factory calls, to show that switching insertion off stops the
    // request before the factory is reached.
    const std::size_t asked = made.size();
    EXPECT_EQ(-1, report.InsertObject(0, false)) << "inserting is off";
    EXPECT_EQ(asked, made.size());
}

TEST_F(ReportColumnsTest, RowsWithoutObjectPointersAreStillFoundByRow)
{
    // The 1 selects that row, and the true leaves the item data empty, as the next two checks
    // show.
    report.SetData(listed, 1, true);
    EXPECT_EQ(0u, report.GetItemData(1));
    EXPECT_EQ(LVIS_SELECTED, report.GetItemState(1, LVIS_SELECTED));
    // With no pointer stored in the row, removal has to use the row number to find the object. Row
    // 1 is Child, so Passenger must be what remains.
    ASSERT_TRUE(report.RemoveSelectedObject());
    ASSERT_EQ(1, report.GetObjectArray().GetSize());
    EXPECT_EQ(rows[0].get(), report.GetObjectArray().ElementAt(0));
}

// A row with a name, a priority the list edits within 0..1000 and a weight within 0..100.
class ParameterRow : public CGenericObject
{
public:
    explicit ParameterRow(const char* name) : CGenericObject(name) {}

    // The position in this list is the column: name 0, priority 1, weight 2. The number parameters
    // are given the address of their field, so an accepted edit writes straight into the object.
    // The text parameter has no field behind it.
    void GetParameters(std::vector<CGoParameter>& parameters) override
    {
        parameters.emplace_back("Name", "", true, true);
        parameters.emplace_back(this, &m_priority, "Priority", 0, 1000, 1, false, true);
        parameters.emplace_back(this, &m_weight, "Weight", 0, 100, 0, false, true);
    }

    std::int32_t m_priority = 5;
    // 12.5 and the 33.25 typed later can be held exactly in binary, so the tests may compare
    // floats for equality.
    float m_weight = 12.5f;
};

class ReportParameterTest : public CGenericObjectReportCtrlTest
{
protected:
    // The base set-up creates the window and the name column; the two number columns must follow
    // in the order in which GetParameters lists them.
    void SetUp() override
    {
        CGenericObjectReportCtrlTest::SetUp();
        report.InsertColumn(1, "Priority", LVCFMT_LEFT, 60);
        report.InsertColumn(2, "Weight", LVCFMT_LEFT, 60);
        rows.Add(&first);
        rows.Add(&second);
        report.SetData(rows);
    }

    // Double-clicks the cell and types the text with Enter (or Escape) into the edit that opens.
    void EditCell(DialogView& view, const char* row, int column, const char* text, int key = VK_RETURN)
    {
        view.DoubleClickCell(ReportId, row, column);
        // Home, Shift+End and Delete empty the field first, so the typed text replaces the old
        // number and is not added to it. This also makes the empty case possible, where nothing is
        // typed.
        view.PressKey(VK_HOME);
        view.PressKey(VK_END, WithShift);
        view.PressKey(VK_DELETE);
        view.Type(text);
        view.PressKey(key);
    }

    ParameterRow first{"Queue A"};
    ParameterRow second{"Queue B"};
    CGenericObjectArray rows;
};

TEST_F(ReportParameterTest, NumberParametersShowInTheirColumns)
{
    DialogView view(host);
    EXPECT_EQ("Queue A", view.ItemText(ReportId, "Queue A", 0)) << "a text parameter leaves the object's text";
    EXPECT_EQ("5", view.ItemText(ReportId, "Queue A", 1));
    EXPECT_EQ("12.5", view.ItemText(ReportId, "Queue A", 2));
}

TEST_F(ReportParameterTest, EditedNumberWritesItsFieldWithinItsRange)
{
    struct Case
    {
        const char* name;
        int column;
        const char* typed;
        int key;
        const char* refusal; // the message box, or null
        std::int32_t priority;
        float weight;
        const char* shown;
    };
    // The expected fields are those after the whole exchange, so a refused value leaves 5 and
    // 12.5. The maximum of 1000 is itself accepted and 1001 is not. Empty text is refused with a
    // message of its own, which names no range.
    const Case cases[] = {
        {"priority in range", 1, "250", VK_RETURN, nullptr, 250, 12.5f, "250"},
        {"priority at its maximum", 1, "1000", VK_RETURN, nullptr, 1000, 12.5f, "1000"},
        {"priority above its maximum", 1, "1001", VK_RETURN, "Please enter an integer between 0 and 1000.", 5, 12.5f,
         "5"},
        {"weight in range", 2, "33.25", VK_RETURN, nullptr, 5, 33.25f, "33.25"},
        {"weight above its maximum", 2, "150", VK_RETURN, "Please enter a number between 0 and 100.", 5, 12.5f, "12.5"},
        {"empty priority", 1, "", VK_RETURN, "Please enter an integer.", 5, 12.5f, "5"},
        {"escape drops the value", 1, "250", VK_ESCAPE, nullptr, 5, 12.5f, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back what an earlier case may have written; SetData below then shows these values
        // again.
        second.m_priority = 5;
        second.m_weight = 12.5f;
        report.SetData(rows);
        DialogView view(host);
        // Must be announced before the typing, because the box appears while EditCell is still
        // pressing its last key.
        if (c.refusal != nullptr) ui.ExpectMessageBox(c.refusal);
        host.m_heard.clear();
        EditCell(view, "Queue B", c.column, c.typed, c.key);
        if (c.refusal != nullptr) {
            ASSERT_NE(nullptr, report.GetDlgItem(CGenericObjectReportCtrl::ParameterEditId))
                << "the edit stays open for a better value";
            // Gives up the refused value, so that the checks below find the edit closed and the
            // next case starts without one.
            view.PressKey(VK_ESCAPE);
        }
        EXPECT_EQ(nullptr, report.GetDlgItem(CGenericObjectReportCtrl::ParameterEditId));
        EXPECT_EQ(c.priority, second.m_priority);
        EXPECT_EQ(c.weight, second.m_weight);
        EXPECT_EQ(c.shown, view.ItemText(ReportId, "Queue B", c.column));
        EXPECT_EQ(5, first.m_priority) << "the other row is left alone";
        // The parent hears of a written value only, after the field holds it.
        const bool written = c.refusal == nullptr && c.key == VK_RETURN;
        EXPECT_EQ(written ? std::vector<std::string>{"edited 1 " + std::to_string(c.column)}
                          : std::vector<std::string>{},
                  host.m_heard);
    }
}

TEST_F(ReportParameterTest, TextParameterCellOpensNoEdit)
{
    DialogView view(host);
    view.DoubleClickCell(ReportId, "Queue A", 0);
    EXPECT_EQ(nullptr, report.GetDlgItem(CGenericObjectReportCtrl::ParameterEditId));
}

} // namespace
