// Combo boxes: sorted items with their data, the finds, a program's selection that tells nobody, and the user's
// choices with the notifications in Windows' order; the extended combo box's images; data exchange through them.

#include "platform/mfc/CComboBox.h"
#include "platform/mfc/CComboBoxEx.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "tests/platform/controls/ControlsFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace ControlsTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives combo boxes on a test dialog from two sides: as the program, by calls on the wrapper
// objects, and as the user, through the view of the dialog. The dialog logs the notifications its
// controls send, and a test compares that trace, by control id, with the expected order. Clearing
// the log marks where the part under test begins, so it has to come after any preparation that
// notifies. A second fixture does the same for the extended combo box, and the last test runs a
// modal dialog to check data exchange in both directions.
class CComboBoxTest : public ControlsFixture
{
protected:
    // The base fixture goes first because SubclassDlgItem attaches to controls that must already
    // exist on the dialog.
    void SetUp() override
    {
        ControlsFixture::SetUp();
        ASSERT_TRUE(kind.SubclassDlgItem(IDC_KIND, &dialog));
        ASSERT_TRUE(name.SubclassDlgItem(IDC_NAME, &dialog));
        // AddString returns the place the sorted item got, so the data lands on the right item:
        // Gate goes to 0, Queue to 1, then Exit to 0, which gives Exit, Gate, Queue. The data is
        // the first letter of the text, so a test can tell later whether it moved with its item.
        for (const char* text : {"Gate", "Queue", "Exit"})
            kind.SetItemData(kind.AddString(text), text[0]);
        for (const char* text : {"North gate", "South gate"})
            name.AddString(text);
        dialog.ClearLog();
    }

    std::vector<std::string> Texts(const CComboBox& combo) const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString text;
            combo.GetLBText(i, text);
            texts.emplace_back(text.GetString());
        }
        return texts;
    }

    CComboBox kind;
    CComboBox name;
};

// The list starts as Exit, Gate, Queue. "entry" sorts before Exit and gets 0, "zone" goes to the
// end at 4, and "GATE" equals "Gate" without case and is placed after it, at 3.
TEST_F(CComboBoxTest, ASortedComboBoxKeepsTextOrderIgnoringCaseAndTheDataGoesWithEachItem)
{
    EXPECT_EQ(0, kind.AddString("entry"));
    EXPECT_EQ(4, kind.AddString("zone"));
    EXPECT_EQ(3, kind.AddString("GATE"));
    EXPECT_THAT(Texts(kind), ElementsAre("entry", "Exit", "Gate", "GATE", "Queue", "zone"));
    // The items added in this test carry no data of their own, so the checks look at the three
    // from SetUp in their shifted places.
    EXPECT_EQ('E', kind.GetItemData(1));
    EXPECT_EQ('G', kind.GetItemData(2));
    EXPECT_EQ('Q', kind.GetItemData(4));
    // An insert at a position ignores the sort style.
    EXPECT_EQ(0, kind.InsertString(0, "Zzz"));
    // DeleteString returns the number of items left: seven with "Zzz", so six.
    EXPECT_EQ(6, kind.DeleteString(0));
    EXPECT_EQ('G', kind.GetItemData(2));
}

// A search begins at the item after startAfter, goes on from the top when it passes the end, and
// gives CB_ERR after a full round. A startAfter of -1 begins at the top.
TEST_F(CComboBoxTest, FindsIgnoreCaseStartAfterTheGivenItemAndWrapRound)
{
    for (const char* text : {"Gate 10", "gate"})
        kind.AddString(text); // Exit, Gate, gate, Gate 10, Queue
    struct FindCase
    {
        const char* label;
        bool exact;
        int startAfter;
        const char* text;
        int found;
    };
    // With Exit 0, Gate 1, gate 2, Gate 10 3 and Queue 4, the exact search for "gate" after 2
    // passes over "Gate 10" and Queue, wraps past Exit and stops at 1. The prefix search for "GA"
    // after 3 takes the same way round to 1.
    constexpr FindCase kCases[] = {
        {"exact ignores case", true, -1, "GATE", 1},    {"exact skips longer texts", true, 2, "gate", 1},
        {"exact wraps to the top", true, 4, "exit", 0}, {"exact finds nothing", true, -1, "Gat", CB_ERR},
        {"prefix from the top", false, -1, "ga", 1},    {"prefix after an item", false, 1, "ga", 2},
        {"prefix wraps round", false, 3, "GA", 1},      {"prefix of nothing", false, -1, "Zone", CB_ERR},
    };
    for (const FindCase& c : kCases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.found,
                  c.exact ? kind.FindStringExact(c.startAfter, c.text) : kind.FindString(c.startAfter, c.text));
    }
}

TEST_F(CComboBoxTest, WhatTheProgramSelectsShowsButTellsTheParentNothing)
{
    EXPECT_EQ(CB_ERR, kind.GetCurSel());
    EXPECT_EQ(1, kind.SetCurSel(1));
    EXPECT_EQ("Gate", View().Text(IDC_KIND));
    EXPECT_EQ(2, kind.SelectString(-1, "qu"));
    // A SelectString that finds nothing leaves the selection as it was, so Queue at 2 is still
    // selected.
    EXPECT_EQ(CB_ERR, kind.SelectString(-1, "Zone"));
    EXPECT_EQ(2, kind.GetCurSel());
    name.SetCurSel(1);
    EXPECT_EQ("South gate", View().Text(IDC_NAME));
    // Emptying the list also clears the text shown in the edit field, not just the items.
    name.ResetContent();
    EXPECT_EQ("", View().Text(IDC_NAME));
    EXPECT_THAT(dialog.Trace(IDC_KIND), IsEmpty());
    EXPECT_THAT(dialog.Trace(IDC_NAME), IsEmpty());
}

TEST_F(CComboBoxTest, PickingFromTheDroppedListNotifiesChangeThenEndOkThenCloseUp)
{
    // The focus is put on the other combo box first, so that the pick has to move it and
    // CBN_SETFOCUS shows up in the trace.
    name.SetFocus();
    dialog.ClearLog();
    View().SelectItem(IDC_KIND, "Queue");
    EXPECT_EQ(2, kind.GetCurSel());
    EXPECT_FALSE(kind.GetDroppedState());
    EXPECT_THAT(dialog.Trace(IDC_KIND),
                ElementsAre("CBN_SETFOCUS", "CBN_DROPDOWN", "CBN_SELCHANGE", "CBN_SELENDOK", "CBN_CLOSEUP"));
    // Picking the item already chosen changes nothing.
    dialog.ClearLog();
    // The combo box already has the focus from the first pick, so CBN_SETFOCUS is absent this time
    // as well as CBN_SELCHANGE.
    View().SelectItem(IDC_KIND, "Queue");
    EXPECT_THAT(dialog.Trace(IDC_KIND), ElementsAre("CBN_DROPDOWN", "CBN_SELENDOK", "CBN_CLOSEUP"));
}

TEST_F(CComboBoxTest, KeysMoveTheSelectionOfADropDownListAndEscapeCancelsTheDroppedList)
{
    kind.SetFocus();
    kind.SetCurSel(0);
    dialog.ClearLog();
    DialogView d = View();
    // Down goes from 0 to 1 and End from 1 to 2. The second Down cannot move further and sends
    // nothing, so these three keys account for two CBN_SELCHANGE.
    d.PressKey(VK_DOWN);
    d.PressKey(VK_END);
    d.PressKey(VK_DOWN); // already at the end
    EXPECT_EQ(2, kind.GetCurSel());
    d.PressKey(VK_F4);
    EXPECT_TRUE(kind.GetDroppedState());
    // Moving within the dropped list reports CBN_SELCHANGE at once, before the user has accepted
    // or cancelled anything.
    d.PressKey(VK_HOME);
    // Escape goes to the dropped list, not to the dialog's Cancel.
    d.PressKey(VK_ESCAPE);
    EXPECT_TRUE(d.IsOpen());
    EXPECT_FALSE(kind.GetDroppedState());
    EXPECT_THAT(dialog.Trace(IDC_KIND), ElementsAre("CBN_SELCHANGE", "CBN_SELCHANGE", "CBN_DROPDOWN", "CBN_SELCHANGE",
                                                    "CBN_SELENDCANCEL", "CBN_CLOSEUP"));
}

TEST_F(CComboBoxTest, TypingIntoAnEditableComboBoxReportsEachChangeAndLeavesNoSelection)
{
    name.SetCurSel(0);
    dialog.ClearLog();
    // The text is added after "North gate" one character at a time, so the space and the 2 give
    // one update and change pair each. The result matches no chosen item any more, hence CB_ERR.
    View().Type(IDC_NAME, " 2");
    EXPECT_EQ("North gate 2", View().Text(IDC_NAME));
    EXPECT_EQ(CB_ERR, name.GetCurSel());
    // The list of names restricts the trace to these notifications, so the focus change that comes
    // with typing does not matter here.
    EXPECT_THAT(dialog.Trace(IDC_NAME, {"CBN_EDITUPDATE", "CBN_EDITCHANGE"}),
                ElementsAre("CBN_EDITUPDATE", "CBN_EDITCHANGE", "CBN_EDITUPDATE", "CBN_EDITCHANGE"));
    // Choosing an item writes it into the edit without an edit change.
    dialog.ClearLog();
    View().SelectItem(IDC_NAME, "South gate");
    EXPECT_EQ("South gate", View().Text(IDC_NAME));
    EXPECT_THAT(dialog.Trace(IDC_NAME, {"CBN_EDITUPDATE", "CBN_EDITCHANGE", "CBN_SELCHANGE"}),
                ElementsAre("CBN_SELCHANGE"));
}

TEST_F(CComboBoxTest, OnlyEditableComboBoxesHaveTheEditChildThatLimitsText)
{
    // 1001 is the id of the edit child inside the combo box. The drop-down list has no such child,
    // which is why LimitText fails on it below.
    const HWND edit = ::GetDlgItem(name, 1001);
    char className[16] = {};
    ::GetClassName(edit, className, sizeof className);
    EXPECT_STREQ("Edit", className);
    EXPECT_EQ(nullptr, ::GetDlgItem(kind, 1001));
    EXPECT_TRUE(name.LimitText(4));
    EXPECT_FALSE(kind.LimitText(4));
    // The limit cuts off typed text at four characters: "Harbour" ends as "Harb".
    View().Type(IDC_NAME, "Harbour");
    EXPECT_EQ("Harb", View().Text(IDC_NAME));
}

TEST_F(CComboBoxTest, TheDroppedListIsNeverNarrowerThanTheComboBoxAndTheFieldHeightSizesIt)
{
    RECT combo{};
    kind.GetWindowRect(&combo);
    const int width = combo.right - combo.left;
    // SetDroppedWidth returns the width in effect, not the one asked for. 40 is less than the
    // combo box's own width and is raised to it, while 100 more than that width is taken as given.
    EXPECT_EQ(width, kind.SetDroppedWidth(40));
    EXPECT_EQ(width + 100, kind.SetDroppedWidth(width + 100));
    kind.ShowDropDown();
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(kind.GetComboBoxInfo(&info));
    RECT list{};
    ::GetWindowRect(info.hwndList, &list);
    EXPECT_EQ(width + 100, list.right - list.left);
    EXPECT_EQ(combo.bottom, list.top);
    kind.ShowDropDown(FALSE);
    // Closing the list from the program counts as a cancel, so the trace has CBN_SELENDCANCEL and
    // not CBN_SELENDOK.
    EXPECT_THAT(dialog.Trace(IDC_KIND), ElementsAre("CBN_DROPDOWN", "CBN_SELENDCANCEL", "CBN_CLOSEUP"));

    // Index -1 stands for the selection field, not for a list item. A field height of 24 makes the
    // window 30 high, 6 more for what surrounds the field, and the height of the list items stays
    // separate.
    EXPECT_EQ(0, kind.SetItemHeight(-1, 24));
    EXPECT_EQ(24, kind.GetItemHeight(-1));
    kind.GetWindowRect(&combo);
    EXPECT_EQ(30, combo.bottom - combo.top);
    EXPECT_NE(24, kind.GetItemHeight(0));
}

TEST_F(CComboBoxTest, ASimpleComboBoxShowsItsListAlwaysAndAClickThereOnlyChangesTheSelection)
{
    CComboBox simple;
    // Created without CBS_SORT, so Walk and Run stay in the order they are added.
    ASSERT_TRUE(simple.Create(WS_VISIBLE | CBS_SIMPLE, RECT{300, 250, 450, 400}, &dialog, 3006));
    for (const char* text : {"Walk", "Run"})
        simple.AddString(text);
    dialog.ClearLog();
    View().SelectItem(3006, "Run");
    View().DoubleClickItem(3006, "Walk");
    EXPECT_EQ("Walk", View().Text(3006));
    // CBN_DROPDOWN and CBN_CLOSEUP are in the filter so that their absence is checked too. The
    // double click on Walk first selects it, which gives the second CBN_SELCHANGE, and then
    // reports CBN_DBLCLK.
    EXPECT_THAT(dialog.Trace(3006, {"CBN_SELCHANGE", "CBN_DBLCLK", "CBN_DROPDOWN", "CBN_CLOSEUP"}),
                ElementsAre("CBN_SELCHANGE", "CBN_SELCHANGE", "CBN_DBLCLK"));
}

class CComboBoxExTest : public ControlsFixture
{
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        ASSERT_TRUE(objects.SubclassDlgItem(IDC_OBJECT, &dialog));
    }

    // Passing -1 as the position appends the item, and the result is the index it got. The mask
    // names the fields that are filled in. The cast is needed because the structure has a
    // non-const text pointer, which is also used for reading items back.
    int Insert(int at, const char* text, int image, LPARAM data)
    {
        COMBOBOXEXITEM item{};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
        item.iItem = at;
        item.pszText = const_cast<LPTSTR>(text);
        item.iImage = item.iSelectedImage = image;
        item.lParam = data;
        return objects.InsertItem(&item);
    }

    CComboBoxEx objects;
};

TEST_F(CComboBoxExTest, ItemsKeepTheirImagesAndDataInTheOrderInserted)
{
    EXPECT_EQ(0, Insert(-1, "Zone 1", 134, 11));
    EXPECT_EQ(1, Insert(-1, "Gate 1", 135, 12));
    EXPECT_EQ(0, Insert(0, "Area", 3, 13));
    COMBOBOXEXITEM item{};
    char text[32] = {};
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_LPARAM;
    item.iItem = 2;
    item.pszText = text;
    // The caller supplies the buffer and its size in characters, which equals sizeof for a char
    // array.
    item.cchTextMax = sizeof text;
    ASSERT_TRUE(objects.GetItem(&item));
    EXPECT_STREQ("Gate 1", text);
    EXPECT_EQ(135, item.iImage);
    EXPECT_EQ(12, item.lParam);
    EXPECT_EQ(3, objects.GetCount());
    EXPECT_EQ(13u, objects.GetItemData(0));
    // After the insert at 0 the order is Area, Zone 1, Gate 1. Deleting Area returns the two items
    // left and moves Zone 1 with its data 11 to index 0.
    EXPECT_EQ(2, objects.DeleteItem(0));
    EXPECT_EQ(11u, objects.GetItemData(0));
    EXPECT_THAT(dialog.Trace(IDC_OBJECT), ElementsAre("CBEN_INSERTITEM item 0", "CBEN_INSERTITEM item 1",
                                                      "CBEN_INSERTITEM item 0", "CBEN_DELETEITEM item 0"));
}

TEST_F(CComboBoxExTest, TheUsersChoiceComesFromTheExtendedComboBoxItself)
{
    Insert(-1, "Zone 1", 134, 11);
    Insert(-1, "Gate 1", 135, 12);
    dialog.ClearLog();
    View().SelectItem(IDC_OBJECT, "Gate 1");
    EXPECT_EQ(1, objects.GetCurSel());
    EXPECT_EQ("Gate 1", View().Text(IDC_OBJECT));
    EXPECT_THAT(dialog.Trace(IDC_OBJECT, {"CBN_DROPDOWN", "CBN_SELCHANGE", "CBN_SELENDOK", "CBN_CLOSEUP"}),
                ElementsAre("CBN_DROPDOWN", "CBN_SELCHANGE", "CBN_SELENDOK", "CBN_CLOSEUP"));
    COMBOBOXEXITEM shown{};
    shown.mask = CBEIF_IMAGE;
    // Item -1 is the one shown in the selection field, so the image must be Gate 1's 135 and not
    // 134.
    shown.iItem = -1;
    ASSERT_TRUE(objects.GetItem(&shown));
    EXPECT_EQ(135, shown.iImage);
}

// The members go into real controls when the dialog opens and come back from them on OK.
TEST(ComboAndListExchangeTest, IndexStringAndListIndexRoundTripThroughTheControls)
{
    UiDriver ui;
    ControlsDialog dialog;
    dialog.onInit = [](ControlsDialog& shown) {
        // The lists have to be filled before the members are put into the controls, since an index
        // or a text can select only an item that is there.
        const auto add = [&shown](int id, UINT message, std::initializer_list<const char*> texts) {
            for (const char* text : texts)
                ::SendMessage(::GetDlgItem(shown, id), message, 0, reinterpret_cast<LPARAM>(text));
        };
        add(IDC_KIND, CB_ADDSTRING, {"Gate", "Queue", "Exit"});
        add(IDC_NAME, CB_ADDSTRING, {"North gate", "South gate"});
        add(IDC_CHOICES, LB_ADDSTRING, {"Walk", "Run", "Stand"});
    };
    // The sorted combo box holds Exit, Gate, Queue, so 2 shows Queue. "south" finds "South gate"
    // by its beginning and without regard to case. The list box keeps the order added, so 1 is
    // Run.
    dialog.m_kind = 2;
    dialog.m_name = "south";
    dialog.m_choice = 1;
    ui.OnDialog(ControlsTemplate, [](DialogView& d) {
        EXPECT_EQ("Queue", d.Text(IDC_KIND));
        EXPECT_EQ("South gate", d.Text(IDC_NAME));
        EXPECT_EQ(1, d.SelectedItem(IDC_CHOICES));
        d.SelectItem(IDC_KIND, "Exit");
        // This text is in no list item, so the member must get it from the edit field.
        d.SetText(IDC_NAME, "Main gate");
        d.SelectItem(IDC_CHOICES, "Stand");
        d.Ok();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(0, dialog.m_kind);
    EXPECT_EQ("Main gate", std::string(dialog.m_name.GetString()));
    EXPECT_EQ(2, dialog.m_choice);
}

} // namespace
