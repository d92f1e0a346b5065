// The categorised entity-filter page as a sheet shows it over filters: the methods a sheet permits, the named-filter
// choice, the trees of choosable things, the enabling rules, the refused saves and what the page writes back.

#include "routing/CCategorisedFilterPropertyPage.h"

#include "framework/CKivUIDataClonePropertySheet.h"
#include "platform/kivora/CKivNamedFilter.h"
#include "platform/kivora/CModelTargets.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/CRect.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "resources/tables/CategorisedFilterPage.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::SampleProject;
using Names = std::vector<std::string>;
using Page = CCategorisedFilterPropertyPage;

// The sheet's title and also the key under which the tests register their script with the UI
// driver, so the two uses have to carry the same text for a script to meet its sheet.
constexpr const char* Caption = "Categorised Filter Test";

// The page receives a pointer to this list through a callback, not a copy made here, so the list
// lives at namespace scope and outlasts every sheet. Target stands before Entity Type, which
// matters to the test that searches for a logic word between two categories.
const std::vector<std::uint32_t> kCategories{FilterCategories::Target, FilterCategories::EntityType,
                                             FilterCategories::Activity, FilterCategories::Origin,
                                             FilterCategories::FinalDestination};

// What an object sheet with the page does: load the page from the first filter and store it into every filter.
class FilterSheet : public CKivUIDataClonePropertySheet
{
public:
    // The page is a member built from the mode and the permitted mask, together with three
    // callbacks: the category list above, a reference lookup that finds nothing, and a predicate
    // that accepts every model object.
    FilterSheet(std::int32_t mode, BYTE permitted, std::vector<CModelTargets*> filters)
        : CKivUIDataClonePropertySheet(Caption),
          m_page(
              mode, true, permitted, nullptr, [] { return &kCategories; },
              [](Vantel::Model::ReferenceID) { return nullptr; }, [](const CModelObject&) { return true; }),
          m_filters(std::move(filters))
    {
        AddPage(&m_page);
    }

    // Direction 0 loads and any other direction stores. The object handed in by the sheet is
    // ignored; the filters given to the constructor are used instead, and the result is always 1.
    int TransObjectData(CGenericObject*, int direction) override
    {
        // Only the first filter is shown, however many are edited, so the list must not be empty
        // when the sheet loads. On a store each filter is passed to the same page in turn.
        if (direction == 0)
            Page::TransFilterObject(m_page, *m_filters.front(), 0);
        else
            for (CModelTargets* filter : m_filters)
                Page::TransFilterObject(m_page, *filter, direction);
        return 1;
    }

    // Public so that scripts and tests can ask the page for its counts and change flags, which no
    // control displays.
    Page m_page;

private:
    // Pointers to filters owned by the tests; they have to stay alive while the sheet runs.
    std::vector<CModelTargets*> m_filters;
};

class CCategorisedFilterPropertyPageTest : public testing::Test
{
protected:
    // Builds a fresh sheet, runs it modally under the script and returns the button that closed
    // it. With no filters given it edits the fixture's own filter, so consecutive calls in one
    // test see what the previous call stored.
    INT_PTR Run(std::int32_t mode, BYTE permitted, const std::function<void(DialogView&)>& script,
                std::vector<CModelTargets*> filters = {})
    {
        // The list is filled before the sheet is built, because both the loading code and the
        // DoModal call below take its front element.
        if (filters.empty()) filters.push_back(&filter);
        // Kept in the fixture and not in a local, so a test can still question the page after the
        // dialog has closed. A second call replaces the first sheet.
        sheet = std::make_unique<FilterSheet>(mode, permitted, filters);
        sheet->SetDataProviderManager(factory.GetAttributeProvider());
        // Registered before DoModal, which does not return until the script has closed the dialog.
        ui.OnDialog(Caption, script);
        return sheet->DoModal(&factory, nullptr, filters.front());
    }

    KivoraTest::RecordingDataFactory factory;
    UiDriver ui;
    CModelTargets filter;
    // Declared last and therefore destroyed first, while the filter it points to and the factory
    // it was run with still exist.
    std::unique_ptr<FilterSheet> sheet;
};

// The stored method is All, but the mask permits None and Selected Attributes only. The list
// therefore opens with no selection, the first OK is refused with a message, and the second
// succeeds once None is chosen.
TEST_F(CCategorisedFilterPropertyPageTest, PermittedMethodsAreTheOnlyOnesOfferedAndSavingNeedsOne)
{
    filter.SetFilterMethod(CKivFilterBase::e_filterAll);
    // The box appears inside DoModal, so it has to be announced before Run. Its list of names
    // follows the permitted mask, as the next test checks in isolation.
    ui.ExpectMessageBox("Please specify a filtering method : None, Selected Attributes.");
    EXPECT_EQ(IDOK, Run(0, Page::e_permitNone | Page::e_permitSelectedAttributes, [](DialogView& d) {
                  EXPECT_FALSE(d.Has(IDC_CATFILTER_NAMED));
                  EXPECT_EQ((Names{"None", "Selected attributes"}), d.Items(IDC_CATFILTER_METHOD));
                  EXPECT_EQ(-1, d.SelectedItem(IDC_CATFILTER_METHOD)) << "the stored method is not permitted";
                  EXPECT_EQ((Names{"AND", "OR"}), d.Items(IDC_CATFILTER_LOGIC));
                  d.Ok();
                  // A failed ASSERT leaves only the script's lambda, not the test, and it compiles
                  // here because the lambda returns nothing. It keeps the remaining steps from
                  // working on a closed dialog.
                  ASSERT_TRUE(d.IsOpen()) << "no method chosen";
                  d.SelectItem(IDC_CATFILTER_METHOD, "None");
                  d.Ok();
              }));
    EXPECT_EQ(CKivFilterBase::e_filterNone, filter.GetFilterMethod());
}

TEST_F(CCategorisedFilterPropertyPageTest, PermittedMethodsListTheirNames)
{
    struct Case
    {
        BYTE permitted;
        const char* text;
    };
    // The mask is a set of bits. 7 is 1+2+4 and names three methods; dropping bit 2 gives 5 and
    // loses All, while adding bit 8 gives 15 and appends Tracked Entities.
    constexpr Case cases[] = {{7, "None, All, Selected Attributes"},
                              {15, "None, All, Selected Attributes, Tracked Entities"},
                              {5, "None, Selected Attributes"},
                              {0, ""}};
    for (const Case& c : cases) {
        // A new string for each case, so text left over from the previous mask cannot make a later
        // comparison pass.
        CString text;
        Page::PermittedMethodsToString(c.permitted, text);
        // One side is made a std::string so that the characters are compared and not two pointers.
        EXPECT_EQ(std::string(c.text), text.GetString());
    }
}

// Follows the enabling rules step by step: the method All locks the trees, Selected attributes
// opens them, and the logic list opens only once more than one category has a choice. OK is
// refused while that logic is still missing.
TEST_F(CCategorisedFilterPropertyPageTest, SelectedAttributesEnableTheTreesAndSeveralCategoriesNeedALogic)
{
    filter.SetFilterMethod(CKivFilterBase::e_filterAll);
    ui.ExpectMessageBox("Please specify a logic combination method (AND, OR) when filtering by selected attributes.");
    EXPECT_EQ(IDOK, Run(0, 7, [](DialogView& d) {
                  // Mask 7 offers None, All and Selected attributes in that order, so index 1 is
                  // the stored method All.
                  EXPECT_EQ(1, d.SelectedItem(IDC_CATFILTER_METHOD));
                  // The button names the form it would switch to, so it reads Advanced while the
                  // standard form is showing.
                  EXPECT_EQ("Advanced", d.Text(IDC_CATFILTER_ADVANCED));
                  for (const int id : {IDC_CATFILTER_AVAILABLE, IDC_CATFILTER_ADD_ALL, IDC_CATFILTER_LOGIC})
                      EXPECT_FALSE(d.IsEnabled(id)) << id;
                  d.SelectItem(IDC_CATFILTER_METHOD, "Selected attributes");
                  EXPECT_TRUE(d.IsEnabled(IDC_CATFILTER_AVAILABLE));
                  // The logic joins categories to one another, so it has no use with none or one
                  // of them chosen.
                  EXPECT_FALSE(d.IsEnabled(IDC_CATFILTER_LOGIC)) << "nothing chosen yet";
                  EXPECT_TRUE(d.HasTreeItem(IDC_CATFILTER_AVAILABLE, {"Entity Type", SampleProject::Commuter}));
                  // Moves the choosable items of several categories at once, which is what enables
                  // the logic list and makes the first OK fail.
                  d.Click(IDC_CATFILTER_ADD_ALL);
                  EXPECT_TRUE(d.HasTreeItem(IDC_CATFILTER_SELECTED, {"Entity Type", SampleProject::Commuter}));
                  EXPECT_TRUE(d.IsEnabled(IDC_CATFILTER_LOGIC));
                  d.Ok();
                  ASSERT_TRUE(d.IsOpen()) << "several categories and no logic";
                  d.SelectItem(IDC_CATFILTER_LOGIC, "OR");
                  d.Ok();
              }));
    EXPECT_EQ(CKivFilterBase::e_filterSelectedAttributes, filter.GetFilterMethod());
    // The change flags outlive the dialog because the fixture still holds the sheet.
    EXPECT_TRUE(sheet->m_page.AttributesChanged());
    EXPECT_TRUE(sheet->m_page.LogicChanged());
}

// Each category in the selected tree carries a marker node beside its items. Selecting that node
// flips the category between included and excluded, and its label changes accordingly.
TEST_F(CCategorisedFilterPropertyPageTest, CategoryToggleMarksTheCategoryExcluded)
{
    filter.SetFilterMethod(CKivFilterBase::e_filterSelectedAttributes);
    // Paths from the category to its marker node. The leading space belongs to the label, and the
    // path does not match without it.
    const Names included{"Entity Type", " All selected..."};
    const Names excluded{"Entity Type", " All EXCEPT..."};
    EXPECT_EQ(IDCANCEL, Run(0, 7, [&](DialogView& d) {
                  d.SelectTreeItem(IDC_CATFILTER_AVAILABLE, {"Entity Type", SampleProject::Commuter});
                  d.Click(IDC_CATFILTER_ADD);
                  // Adding moves an item rather than copying it: it leaves the available tree and
                  // comes back when the choice is deleted.
                  EXPECT_FALSE(d.HasTreeItem(IDC_CATFILTER_AVAILABLE, {"Entity Type", SampleProject::Commuter}));
                  EXPECT_EQ(1, sheet->m_page.CountSelectedAttributeTypes());
                  EXPECT_FALSE(d.IsEnabled(IDC_CATFILTER_LOGIC)) << "one category needs no logic";
                  ASSERT_TRUE(d.HasTreeItem(IDC_CATFILTER_SELECTED, included));
                  // The selection alone does the toggling; no button is pressed. Code that selects
                  // this node for another reason would flip the category as well.
                  d.SelectTreeItem(IDC_CATFILTER_SELECTED, included);
                  EXPECT_TRUE(d.HasTreeItem(IDC_CATFILTER_SELECTED, excluded));
                  EXPECT_TRUE(sheet->m_page.IsCategoryExcluded(FilterCategories::EntityType));
                  // Exclusion is held per category, so flipping Entity Type must leave Target as
                  // it was.
                  EXPECT_FALSE(sheet->m_page.IsCategoryExcluded(FilterCategories::Target));

                  // The key press names no item, so the item to delete has to be selected first.
                  d.SelectTreeItem(IDC_CATFILTER_SELECTED, {"Entity Type", SampleProject::Commuter});
                  d.PressKey(VK_DELETE);
                  EXPECT_TRUE(d.HasTreeItem(IDC_CATFILTER_AVAILABLE, {"Entity Type", SampleProject::Commuter}))
                      << "a deleted choice is offered again";
                  EXPECT_EQ(0, sheet->m_page.CountSelectedAttributeTypes());
                  d.Cancel();
              }));
    // The flag stays set although the added item was deleted again and the sheet was cancelled. It
    // reports editing on the page, not a write to the filter.
    EXPECT_TRUE(sheet->m_page.AttributesChanged());
    EXPECT_EQ(CKivFilterBase::e_filterSelectedAttributes, filter.GetFilterMethod());
}

// Named and user-defined filtering exclude each other: each choice enables its own list and
// disables the other's. The filter opens as named, is turned to user-defined, and must be stored
// with the named flag cleared.
TEST_F(CCategorisedFilterPropertyPageTest, NamedFilterChoiceDisablesTheMethodsAndIsWritten)
{
    auto* named = new CKivNamedFilter;
    named->SetDescription("Commuters only");
    factory.Database().AddObject(named);
    filter.SetUsingNamedFilter(true);
    filter.SetFilterMethod(CKivFilterBase::e_filterNone);
    // The named-filter controls belong to this mode; with mode 0 the first test finds no such
    // control on the page.
    EXPECT_EQ(IDOK, Run(Page::e_namedFilterMode, 7, [](DialogView& d) {
                  EXPECT_TRUE(d.IsChecked(IDC_CATFILTER_NAMED));
                  EXPECT_TRUE(d.IsEnabled(IDC_CATFILTER_NAMED_COMBO));
                  EXPECT_FALSE(d.IsEnabled(IDC_CATFILTER_METHOD));
                  d.Click(IDC_CATFILTER_USER_DEFINED);
                  EXPECT_FALSE(d.IsEnabled(IDC_CATFILTER_NAMED_COMBO));
                  EXPECT_TRUE(d.IsEnabled(IDC_CATFILTER_METHOD));
                  d.SelectItem(IDC_CATFILTER_METHOD, "All");
                  d.Ok();
              }));
    EXPECT_FALSE(filter.IsUsingNamedFilter());
    EXPECT_EQ(CKivFilterBase::e_filterAll, filter.GetFilterMethod());
}

// The page shows the first filter's values but stores into both. A field the user has not touched
// must therefore be skipped on the store, or the second filter would take over the first one's
// settings.
TEST_F(CCategorisedFilterPropertyPageTest, GroupEditThatTouchesNothingKeepsEveryFilter)
{
    CModelTargets first;
    CModelTargets second;
    first.SetFilterMethod(CKivFilterBase::e_filterAll);
    second.SetFilterMethod(CKivFilterBase::e_filterNone);
    // The two filters differ in method and in the named flag, so copying either value across would
    // show up in the comparison below.
    second.SetUsingNamedFilter(true);
    // Snapshots taken after the set-up and before the sheet runs; Clone returns a plain pointer,
    // so the test owns and frees them.
    const std::unique_ptr<CGenericObject> firstBefore(first.Clone());
    const std::unique_ptr<CGenericObject> secondBefore(second.Clone());
    // Closed with OK on purpose, since Cancel would not exercise the store that has to leave both
    // filters alone.
    EXPECT_EQ(IDOK, Run(Page::e_namedFilterMode, 7, [](DialogView& d) { d.Ok(); }, {&first, &second}));
    EXPECT_TRUE(first.IsEqualTo(*firstBefore));
    EXPECT_TRUE(second.IsEqualTo(*secondBefore));
}

// Both the named choice and the method are changed before Cancel, so a write made as soon as a
// control changes would be caught by the comparison with the earlier clone.
TEST_F(CCategorisedFilterPropertyPageTest, CancelWritesNothing)
{
    filter.SetUsingNamedFilter(true);
    const std::unique_ptr<CGenericObject> before(filter.Clone());
    EXPECT_EQ(IDCANCEL, Run(Page::e_namedFilterMode, 7, [](DialogView& d) {
                  d.Click(IDC_CATFILTER_USER_DEFINED);
                  d.SelectItem(IDC_CATFILTER_METHOD, "None");
                  d.Cancel();
              }));
    EXPECT_TRUE(filter.IsEqualTo(*before));
}

// The script box of the advanced form. It is visible only in that form, so the tests also use it
// to tell which form is showing.
constexpr int ScriptControl = 4340;
// The same path serves both trees, since an item sits under its category name whether it is
// available or selected.
const Names StandardTree{"Entity Type", SampleProject::Commuter};

// A page much taller than the filter page, so the sheet reaches far below it.
constexpr UINT TallPageTemplate = 69900;
// A child page without controls, 320 dialog units high; only its size matters, because the sheet
// must make room for its tallest page.
constexpr Resources::DialogTemplate kTallPage[] = {
    {TallPageTemplate, "Tall", WS_CHILD | WS_CAPTION | DS_SETFONT, 0, {0, 0, 351, 320}, {8, "MS Shell Dlg"}, {}},
};
const Resources::ResourceTable kTallTable{"categorised filter page tests", kTallPage, {}, {}, nullptr};
// Constructed at program start, before any test runs, so the template can be found by its number
// when the tall page is created. It has to follow the table it takes, as objects in one source
// file are initialised in order of declaration.
const Resources::ResourceRegistrar kTallRegistrar(kTallTable);

// Measures the same three controls on two sheets and compares the differences. If the available
// tree went from 200 to 350 pixels, the selected tree and the group box would each have to gain
// exactly 150.
TEST_F(CCategorisedFilterPropertyPageTest, TreesAndTheirGroupTakeTheHeightOfATallerSheet)
{
    // The heights of both trees and of their group box, on a sheet with the filter page alone and with a tall page.
    const auto heights = [this](CKivUIDataClonesPropertyPage* tall) {
        std::vector<int> measured;
        // Built here and not through Run, because the extra page has to be added after
        // construction and before DoModal.
        sheet = std::make_unique<FilterSheet>(0, 7, std::vector<CModelTargets*>{&filter});
        if (tall != nullptr) sheet->AddPage(tall);
        ui.OnDialog(Caption, [this, &measured](DialogView& d) {
            for (const int id : {IDC_CATFILTER_AVAILABLE, IDC_CATFILTER_SELECTED, IDC_CATFILTER_SELECTION_GROUP}) {
                CRect rect;
                // Window rectangles are in screen coordinates, but only the height is kept, so it
                // does not matter where the sheet opens.
                sheet->m_page.GetDlgItem(id)->GetWindowRect(&rect);
                measured.push_back(rect.Height());
            }
            d.Cancel();
        });
        // EXPECT and not ASSERT, because this lambda returns a value and a fatal assertion can
        // only leave a function returning void.
        EXPECT_EQ(IDCANCEL, sheet->DoModal(&factory, nullptr, &filter));
        return measured;
    };
    const std::vector<int> plain = heights(nullptr);
    CKivUIDataClonesPropertyPage tallPage(TallPageTemplate);
    const std::vector<int> tall = heights(&tallPage);
    // The sizes are checked before indexing: a script that stopped early would leave fewer than
    // three heights.
    ASSERT_EQ(3u, plain.size());
    ASSERT_EQ(3u, tall.size());
    const int grown = tall[0] - plain[0];
    EXPECT_GT(grown, 100);
    EXPECT_EQ(grown, tall[1] - plain[1]);
    EXPECT_EQ(grown, tall[2] - plain[2]) << "the group box grows with the trees";
}

// Two runs on one filter. The first changes nothing and must keep the stored text; the second adds
// one item and must produce the writer's own form of the whole expression.
TEST_F(CCategorisedFilterPropertyPageTest, StoredFilterShowsItsChoiceAndIsWrittenBackOnlyWhenChanged)
{
    // Odd spacing the writer would not produce: an untouched page must keep it byte for byte.
    const char* const stored = "Not (  [ EntityType = \"Commuter\" ] )";
    filter.SetFilterMethod(CKivFilterBase::e_filterSelectedAttributes);
    filter.SetFilterString(stored, nullptr, true);
    EXPECT_EQ(IDOK, Run(0, 7, [](DialogView& d) {
                  EXPECT_EQ("Selected attributes", d.Text(IDC_CATFILTER_METHOD));
                  EXPECT_TRUE(d.HasTreeItem(IDC_CATFILTER_SELECTED, StandardTree));
                  // The leading Not of the stored text is shown as the category's exclusion
                  // marker.
                  EXPECT_TRUE(d.HasTreeItem(IDC_CATFILTER_SELECTED, {"Entity Type", " All EXCEPT..."}));
                  EXPECT_FALSE(d.HasTreeItem(IDC_CATFILTER_AVAILABLE, StandardTree));
                  EXPECT_TRUE(d.HasTreeItem(IDC_CATFILTER_AVAILABLE, {"Entity Type", SampleProject::Tourist}));
                  d.Ok();
              }));
    EXPECT_EQ(std::string(stored), filter.GetFilterString().GetString());

    // The filter still holds the text from the first run, so Commuter is already selected and
    // Tourist joins it. Both lie in one category, so no logic is asked for.
    EXPECT_EQ(IDOK, Run(0, 7, [](DialogView& d) {
                  d.SelectTreeItem(IDC_CATFILTER_AVAILABLE, {"Entity Type", SampleProject::Tourist});
                  d.Click(IDC_CATFILTER_ADD);
                  d.Ok();
              }));
    // The rewrite drops the odd spacing, joins the two names with Or and keeps the Not around the
    // pair, so the exclusion survives the edit.
    EXPECT_EQ(std::string("Not ( [ EntityType = \"Commuter\" ] Or [ EntityType = \"Tourist\" ] )"),
              filter.GetFilterString().GetString());
    EXPECT_EQ(CKivFilterBase::e_filterSelectedAttributes, filter.GetFilterMethod());
}

// Goes from standard to advanced and back. The method All becomes the script TRUE, and the
// replacement script is read back into a method and a tree choice, so the filter is stored as if
// it had been chosen in the trees.
TEST_F(CCategorisedFilterPropertyPageTest, AScriptTypedInTheAdvancedFormComesBackAsTheStandardChoice)
{
    filter.SetFilterMethod(CKivFilterBase::e_filterAll);
    EXPECT_EQ(IDOK, Run(0, 7, [](DialogView& d) {
                  d.Click(IDC_CATFILTER_ADVANCED);
                  EXPECT_EQ("Standard", d.Text(IDC_CATFILTER_ADVANCED));
                  EXPECT_EQ("TRUE", d.Text(ScriptControl)) << "the method All as a script, respelled";
                  // The standard controls are hidden and not merely disabled while the script is
                  // shown.
                  EXPECT_FALSE(d.IsVisible(IDC_CATFILTER_METHOD));
                  EXPECT_FALSE(d.IsVisible(IDC_CATFILTER_SELECTED));
                  d.SetText(ScriptControl, "( [ EntityType = \"Tourist\" ] )");
                  d.Click(IDC_CATFILTER_ADVANCED);
                  EXPECT_EQ("Advanced", d.Text(IDC_CATFILTER_ADVANCED));
                  EXPECT_FALSE(d.IsVisible(ScriptControl));
                  EXPECT_EQ("Selected attributes", d.Text(IDC_CATFILTER_METHOD));
                  EXPECT_TRUE(d.HasTreeItem(IDC_CATFILTER_SELECTED, {"Entity Type", SampleProject::Tourist}));
                  d.Ok();
              }));
    EXPECT_EQ(CKivFilterBase::e_filterSelectedAttributes, filter.GetFilterMethod());
    EXPECT_EQ(std::string("( [ EntityType = \"Tourist\" ] )"), filter.GetFilterString().GetString());
    // The flag records the form showing at OK, so the detour through the advanced form leaves no
    // trace.
    EXPECT_FALSE(filter.IsUsingAdvancedFilter());
}

TEST_F(CCategorisedFilterPropertyPageTest, SwitchingFormsRefusesWhatTheOtherFormCannotShow)
{
    struct Case
    {
        const char* name;
        const char* script;
        // The message boxes in the order they must appear, each with the button that answers it.
        std::vector<std::pair<const char*, int>> boxes;
        bool standard;
        // Null where the advanced form stays open; it is read only when the standard form is
        // expected.
        const char* method;
    };
    const std::string errors = "The advanced filter has errors and cannot be represented in the standard filter "
                               "interface.\nSwitching to the standard interface will result in an empty standard "
                               "filter.\n\nDo you wish to switch to the standard filter interface?";
    const std::string tooComplex = "The advanced filter is too complex to be represented in the standard filter "
                                   "interface.\nPlease simplify the filter then try again, or continue with the "
                                   "advanced controls.";
    // The rows hold pointers into the two strings above, which must therefore outlive them. A
    // script with errors asks first, and Yes may still end in the second box if the trees cannot
    // show it. An unknown name answered with Yes does open the standard form, and a script that
    // compiles skips the question about errors.
    const Case cases[] = {
        {"syntax error, No", "( [ EntityType = ", {{errors.c_str(), IDNO}}, false, nullptr},
        {"syntax error, Yes, too complex",
         "( [ EntityType = ",
         {{errors.c_str(), IDYES}, {tooComplex.c_str(), IDOK}},
         false,
         nullptr},
        {"unknown name, Yes",
         "( [ EntityType = \"Nobody\" ] )",
         {{errors.c_str(), IDYES}},
         true,
         "Selected attributes"},
        {"compiles, too complex", "[ Speed > 1.5 ]", {{tooComplex.c_str(), IDOK}}, false, nullptr},
        {"FALSE selects None", " FALSE ", {}, true, "None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from All lets each case enter the advanced form without being asked for a
        // logic.
        filter.SetFilterMethod(CKivFilterBase::e_filterAll);
        for (const auto& [text, answer] : c.boxes)
            ui.ExpectMessageBox(text).Answer(answer);
        EXPECT_EQ(IDCANCEL, Run(0, 7, [&c](DialogView& d) {
                      d.Click(IDC_CATFILTER_ADVANCED);
                      d.SetText(ScriptControl, c.script);
                      d.Click(IDC_CATFILTER_ADVANCED);
                      // Exactly one form may be visible, so both sides are checked against the
                      // same expectation.
                      EXPECT_EQ(c.standard, d.IsVisible(IDC_CATFILTER_METHOD));
                      EXPECT_EQ(!c.standard, d.IsVisible(ScriptControl));
                      if (c.standard) {
                          EXPECT_EQ(c.method, d.Text(IDC_CATFILTER_METHOD));
                      }
                      d.Cancel();
                  }));
    }
}

// Two clicks on the same button: the first is refused because several categories have no logic
// between them, the second works once AND is chosen.
TEST_F(CCategorisedFilterPropertyPageTest, SeveralCategoriesNeedALogicBeforeTheAdvancedForm)
{
    filter.SetFilterMethod(CKivFilterBase::e_filterSelectedAttributes);
    ui.ExpectMessageBox("Before switching to advanced filtering, please specify a logic combination method (AND, OR).");
    EXPECT_EQ(IDCANCEL, Run(0, 7, [](DialogView& d) {
                  d.Click(IDC_CATFILTER_ADD_ALL);
                  d.Click(IDC_CATFILTER_ADVANCED);
                  EXPECT_EQ("Advanced", d.Text(IDC_CATFILTER_ADVANCED));
                  d.SelectItem(IDC_CATFILTER_LOGIC, "AND");
                  d.Click(IDC_CATFILTER_ADVANCED);
                  // The chosen logic becomes the word between two bracketed categories. The
                  // searched text starts with the closing bracket of an earlier category, so it is
                  // found only if Entity Type is not the first one written.
                  EXPECT_NE(
                      std::string::npos,
                      d.Text(ScriptControl).find(" ) And ( [ EntityType = \"" + std::string(SampleProject::Commuter)));
                  d.Cancel();
              }));
}

// The Speed term is not one the trees can show, yet OK stores it from the advanced form without a
// message, line break included.
TEST_F(CCategorisedFilterPropertyPageTest, AdvancedScriptIsStoredWithItsLineBreaks)
{
    filter.SetFilterMethod(CKivFilterBase::e_filterSelectedAttributes);
    filter.SetFilterString("( [ EntityType = \"Commuter\" ] )", nullptr, true);
    filter.SetUseAdvancedFilter(true);
    // Enter in the script box yields a carriage return and a line feed, and both must reach the
    // stored string.
    const std::string typed = "( [ EntityType = \"Commuter\" ] )\r\nOr ( [ Speed > 1.5 ] )";
    EXPECT_EQ(IDOK, Run(0, 7, [](DialogView& d) {
                  EXPECT_EQ("Standard", d.Text(IDC_CATFILTER_ADVANCED)) << "the filter opens as it was left";
                  d.SetText(ScriptControl, "( [ EntityType = \"Commuter\" ] )");
                  // Enter has to break the line here and not press the dialog's default button, or
                  // the second line would never be typed.
                  d.PressKey(VK_RETURN);
                  d.Type("Or ( [ Speed > 1.5 ] )");
                  d.Ok();
              }));
    EXPECT_EQ(typed, filter.GetFilterString().GetString());
    EXPECT_TRUE(filter.IsUsingAdvancedFilter());
}

// Two degrees of the same problem: a term that forces the script to be shown, and an unknown name
// that still leaves the trees usable. Either way the user is told once and OK without an edit
// keeps the stored text.
TEST_F(CCategorisedFilterPropertyPageTest, StoredFilterTheTreesCannotShowIsKeptAndTheUserTold)
{
    struct Case
    {
        const char* name;
        const char* stored;
        const char* message;
        bool advanced;
    };
    const Case cases[] = {
        {"a kind no term may name", "( [ Target = Platform:\"North Exit\" ] )",
         "The stored filter cannot be represented in the standard filter interface, so it is shown in the advanced "
         "controls.",
         true},
        {"a name the results no longer have", "( [ EntityType = \"Commuter\" ] Or [ EntityType = \"Gone\" ] )",
         "The stored filter names objects that the filter interface cannot show:\nEntity Type: \"Gone\"\n\nThe "
         "stored filter keeps them until the filter is changed.",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        filter.SetFilterMethod(CKivFilterBase::e_filterSelectedAttributes);
        filter.SetFilterString(c.stored, nullptr, true);
        // The box comes up while the filter is being loaded, not in answer to anything the script
        // does.
        ui.ExpectMessageBox(c.message);
        EXPECT_EQ(IDOK, Run(0, 7, [&c](DialogView& d) {
                      EXPECT_EQ(c.advanced, d.IsVisible(ScriptControl));
                      d.Ok();
                  }));
        EXPECT_EQ(std::string(c.stored), filter.GetFilterString().GetString());
        // Holds for the first case too: the page opened the script form by itself, and that must
        // not be stored as the user's choice.
        EXPECT_FALSE(filter.IsUsingAdvancedFilter());
    }
}

} // namespace
