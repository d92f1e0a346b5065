// The older entity-filter page as an object sheet shows it over a filter: the methods and what they enable, the
// senses and the chosen entity types and targets loaded from the filter and stored back, the page kept honest about
// what the user chose when it was never loaded, and the target offer.

#include "routing/CKivUIFilterPropertyPage.h"

#include "framework/CKivUIDataClonePropertySheet.h"
#include "platform/kivora/CModelTargets.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/kivora/Focal_Node.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "resources/tables/EntityFilterPage.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using Deprecated::CKivUIFilterPropertyPage;
using KivoraTest::SampleProject;
using Names = std::vector<std::string>;

// Shows the filter page inside a minimal sheet and checks the path from a CModelTargets to the
// controls and back. Run builds a new FilterSheet, plays the script and returns how the dialog
// closed; on opening, the sheet passes the filter to the page with direction 0, and on OK with
// direction 1. The fixture keeps the sheet after it closes, so a test can compare the stored
// filter with the page's own record of what the user changed. One test uses the page without any
// sheet.
constexpr const char* Caption = "Filter Test";

// What a sheet with the page does: load the filter of its object into the page, and store it back on OK.
class FilterSheet : public CKivUIDataClonePropertySheet
{
public:
    explicit FilterSheet(const CKivUIFilterPropertyPage::TargetPredicate& predicate, bool loads, CGenericObject* owner)
        : CKivUIDataClonePropertySheet(Caption), m_page(nullptr, predicate), m_loads(loads), m_owner(owner)
    {
        // The sheet is given the address of its own member, so the page lives exactly as long as
        // the sheet object.
        AddPage(&m_page);
    }

    int TransObjectData(CGenericObject* object, int direction) override
    {
        // With loads off, just the loading is skipped and the store still happens, which yields a
        // page that was never filled. The cast is unchecked, so this sheet must be opened on a
        // CModelTargets, as Run does.
        if (direction != 0 || m_loads) m_page.TransFilter(static_cast<CModelTargets*>(object), direction, m_owner);
        return 1;
    }

    CKivUIFilterPropertyPage m_page;

private:
    bool m_loads;
    CGenericObject* m_owner;
};

// The order of the array is kept, so comparisons with a name list also check the order.
Names NamesOf(const CGenericObjectArray& objects)
{
    Names names;
    for (const CGenericObject* object : objects)
        names.emplace_back(object->GetDescription().GetString());
    return names;
}

class CKivUIFilterPropertyPageTest : public testing::Test
{
protected:
    CGenericObject* Object(const CSmartTimeClass& smartClass, const char* name)
    {
        // The pool is chosen by class and searched by name, so the same helper serves entity types
        // and exits.
        return factory.Database().GetPool(&smartClass)->Find(CString(name));
    }
    CGenericObjectArray Array(const std::vector<CGenericObject*>& objects)
    {
        CGenericObjectArray array;
        for (CGenericObject* object : objects)
            array.Add(object);
        return array;
    }
    CGenericObject* Type(const char* name) { return Object(Entity_Type::classEntity_Type, name); }
    // The helper hides the class of the same name inside the fixture, so Exit(...) in a test is
    // this call. Exit::classExit still means the class, because a name in front of :: is looked up
    // among types and namespaces and not among functions.
    CGenericObject* Exit(const char* name) { return Object(Exit::classExit, name); }

    // A filter by type or target that leaves out commuters and counts those heading for the North Exit.
    void FillFilter()
    {
        filter.SetTargetFilterMode(CModelTargets::e_byTypeOrTarget);
        filter.SetTypesExcluded(true);
        filter.SetEntityTypes(Array({Type(SampleProject::Commuter)}));
        // The sense of the targets is not set, so it stays at "not excluded", which the page shows
        // as IDC_FILTER_TARGET_ALL.
        filter.SetTargets(Array({Exit(SampleProject::NorthExit)}));
    }

    INT_PTR
    Run(const std::function<void(DialogView&)>& script, bool loads = true, CGenericObject* owner = nullptr,
        const CKivUIFilterPropertyPage::TargetPredicate& predicate = CKivUIFilterPropertyPage::AcceptEveryObject)
    {
        // A fresh sheet per call means that the change flags start clean, also when a test calls
        // Run in a loop. It is held in the fixture because those flags are read after the dialog
        // has closed.
        sheet = std::make_unique<FilterSheet>(predicate, loads, owner);
        UiDriver ui;
        ui.OnDialog(Caption, script);
        // The dialog runs to its end inside this call, so the local driver and anything the script
        // captures by reference stay alive long enough.
        return sheet->DoModal(&factory, nullptr, &filter);
    }

    KivoraTest::RecordingDataFactory factory;
    CModelTargets filter;
    // Members are destroyed in reverse order, so the sheet goes before the filter and the factory
    // it was opened with.
    std::unique_ptr<FilterSheet> sheet;
};

TEST_F(CKivUIFilterPropertyPageTest, EachMethodEnablesTheChoosersItUses)
{
    struct Case
    {
        const char* method;
        bool types;
        bool targets;
    };
    const Case cases[] = {
        {"Affect All Entities", false, false}, {"By Target", false, true},         {"By Type", true, false},
        {"By Type OR Target", true, true},     {"By Type AND Target", true, true}, {"Affect None", false, false},
    };
    Run([&](DialogView& d) {
        // The position in this list matters as well: a loaded "By Type OR Target" is checked
        // elsewhere as item 3.
        EXPECT_EQ((Names{"Affect All Entities", "By Target", "By Type", "By Type OR Target", "By Type AND Target",
                         "Affect None"}),
                  d.Items(IDC_FILTER_METHOD));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.method);
            d.SelectItem(IDC_FILTER_METHOD, c.method);
            // One control from each part of the chooser stands for the rest: a radio button, a
            // list and a button.
            for (const int id : {IDC_FILTER_TYPE_ALL, IDC_FILTER_TYPES_AVAILABLE, IDC_FILTER_TYPE_REMOVE_ALL})
                EXPECT_EQ(c.types, d.IsEnabled(id)) << id;
            for (const int id : {IDC_FILTER_TARGET_EXCEPT, IDC_FILTER_TARGETS_CHOSEN, IDC_FILTER_TARGET_ADD})
                EXPECT_EQ(c.targets, d.IsEnabled(id)) << id;
        }
        d.Cancel();
    });
    // The flag records what the user did on the page and is set even though the dialog was
    // cancelled.
    EXPECT_TRUE(sheet->m_page.FilterTypeHasChanged());
}

TEST_F(CKivUIFilterPropertyPageTest, LoadsTheFilterAndStoresWhatTheUserChanged)
{
    FillFilter();
    CGenericObject* const owner = Exit(SampleProject::SouthExit);
    EXPECT_EQ(
        IDOK,
        Run(
            [](DialogView& d) {
                EXPECT_EQ("Filters", d.Tabs().at(0));
                EXPECT_EQ("Filtering by type", d.Text(IDC_FILTER_TYPE_GROUP));
                EXPECT_EQ("All entities EXCEPT those heading for these targets", d.Text(IDC_FILTER_TARGET_EXCEPT));
                EXPECT_EQ(3, d.SelectedItem(IDC_FILTER_METHOD));
                EXPECT_TRUE(d.IsChecked(IDC_FILTER_TYPE_EXCEPT));
                EXPECT_TRUE(d.IsChecked(IDC_FILTER_TARGET_ALL));
                EXPECT_EQ((Names{SampleProject::Commuter}), d.Items(IDC_FILTER_TYPES_CHOSEN));
                // The chosen Commuter is missing here: a type is either in the chosen list or in
                // the available one.
                EXPECT_EQ((Names{SampleProject::Tourist, SampleProject::WheelchairUser}),
                          d.Items(IDC_FILTER_TYPES_AVAILABLE));
                EXPECT_TRUE(d.HasTreeItem(IDC_FILTER_TARGETS_CHOSEN, {"Exit", SampleProject::NorthExit}));
                EXPECT_FALSE(d.HasTreeItem(IDC_FILTER_TARGETS_AVAILABLE, {"Exit", SampleProject::NorthExit}))
                    << "a chosen target is not offered";
                EXPECT_FALSE(d.HasTreeItem(IDC_FILTER_TARGETS_AVAILABLE, {"Exit", SampleProject::SouthExit}))
                    << "nor the object whose filter this is";
                EXPECT_TRUE(d.HasTreeItem(IDC_FILTER_TARGETS_AVAILABLE, {"Exit", SampleProject::TaxiRankExit}));

                // From here the types go from Commuter to Commuter and Wheelchair User, and then
                // to Wheelchair User alone; the targets go from North Exit to both exits, and then
                // to Taxi Rank Exit alone.
                d.Click(IDC_FILTER_TYPE_ALL);
                d.SelectItem(IDC_FILTER_TYPES_AVAILABLE, SampleProject::WheelchairUser);
                d.Click(IDC_FILTER_TYPE_ADD);
                d.SelectItem(IDC_FILTER_TYPES_CHOSEN, SampleProject::Commuter);
                // The Delete key takes the type out here, while the target below is removed with
                // its button, so both ways are covered.
                d.PressKey(VK_DELETE);
                // The returned type is added at the end, behind Tourist, and not put back where it
                // stood.
                EXPECT_EQ((Names{SampleProject::Tourist, SampleProject::Commuter}), d.Items(IDC_FILTER_TYPES_AVAILABLE))
                    << "a deleted type is offered again";
                d.SelectTreeItem(IDC_FILTER_TARGETS_AVAILABLE, {"Exit", SampleProject::TaxiRankExit});
                d.Click(IDC_FILTER_TARGET_ADD);
                d.SelectTreeItem(IDC_FILTER_TARGETS_CHOSEN, {"Exit", SampleProject::NorthExit});
                d.Click(IDC_FILTER_TARGET_REMOVE);
                d.SelectItem(IDC_FILTER_METHOD, "By Type AND Target");
                d.Ok();
            },
            true, owner));
    EXPECT_EQ(CModelTargets::e_byTypeAndTarget, filter.GetTargetFilterMode());
    EXPECT_FALSE(filter.AreTypesExcluded());
    EXPECT_FALSE(filter.AreTargetsExcluded());
    EXPECT_EQ((Names{SampleProject::WheelchairUser}), NamesOf(filter.GetEntityTypes()));
    EXPECT_EQ((Names{SampleProject::TaxiRankExit}), NamesOf(filter.GetTargets()));
    EXPECT_TRUE(sheet->m_page.FilterTypeHasChanged());
    EXPECT_TRUE(sheet->m_page.IncludeExcludeTypeHasChanged());
    // The list of targets did change, but this flag follows the choice between "all" and "all
    // except" and nothing else.
    EXPECT_FALSE(sheet->m_page.IncludeExcludeTargetHasChanged());
}

TEST_F(CKivUIFilterPropertyPageTest, CancelStoresNothingAndALoadedMethodIsNoChange)
{
    FillFilter();
    // Clone returns a new object that the caller owns; the copy is taken before the dialog so that
    // the filter can be compared as a whole.
    const std::unique_ptr<CGenericObject> before(filter.Clone());
    EXPECT_EQ(IDCANCEL, Run([](DialogView& d) {
                  d.Click(IDC_FILTER_TARGET_EXCEPT);
                  d.Click(IDC_FILTER_TYPE_REMOVE_ALL);
                  d.Cancel();
              }));
    EXPECT_TRUE(filter.IsEqualTo(*before));
    EXPECT_FALSE(sheet->m_page.FilterTypeHasChanged()) << "the method shown as loaded was never changed";
    // The click counts as a change although Cancel kept it out of the filter, so a caller should
    // not read these flags as proof of a store.
    EXPECT_TRUE(sheet->m_page.IncludeExcludeTargetHasChanged());
}

TEST_F(CKivUIFilterPropertyPageTest, PageNeverLoadedStoresOnlyTheSensesTheUserChose)
{
    // An earlier form stored both excluded flags as set when no radio was on.
    struct Case
    {
        const char* name;
        int clicked;
        bool typesExcluded;
        bool targetsExcluded;
    };
    const Case cases[] = {
        {"no sense chosen", 0, false, false},
        {"types: all except", IDC_FILTER_TYPE_EXCEPT, true, false},
        {"targets: all except", IDC_FILTER_TARGET_EXCEPT, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same filter serves all the cases. The second leaves the types excluded, and without
        // this reset the third would start from that value while expecting false.
        filter.SetTypesExcluded(false);
        filter.SetTargetsExcluded(false);
        EXPECT_EQ(IDOK, Run(
                            [&](DialogView& d) {
                                EXPECT_FALSE(d.IsChecked(IDC_FILTER_TYPE_ALL));
                                EXPECT_FALSE(d.IsChecked(IDC_FILTER_TYPE_EXCEPT));
                                // This method enables both choosers, so either radio button can be
                                // clicked in the cases that follow.
                                d.SelectItem(IDC_FILTER_METHOD, "By Type OR Target");
                                if (c.clicked != 0) d.Click(c.clicked);
                                d.Ok();
                            },
                            false));
        EXPECT_EQ(c.typesExcluded, filter.AreTypesExcluded());
        EXPECT_EQ(c.targetsExcluded, filter.AreTargetsExcluded());
        EXPECT_EQ(CModelTargets::e_byTypeOrTarget, filter.GetTargetFilterMode());
    }
}

TEST_F(CKivUIFilterPropertyPageTest, StoringBeforeThePageShowsWritesTheLoadedFilterBack)
{
    FillFilter();
    // FillFilter leaves this flag off, the same as in an untouched filter; turning it on shows
    // that the value really passed through the page.
    filter.SetTargetsExcluded(true);
    CKivUIFilterPropertyPage page;
    page.TransFilter(&filter, 0, nullptr);
    CModelTargets stored;
    // The page has no window at this point, so the store has to take its values from what was
    // loaded and not from controls.
    page.TransFilter(&stored, 1, nullptr);
    EXPECT_EQ(filter.GetTargetFilterMode(), stored.GetTargetFilterMode());
    EXPECT_TRUE(stored.AreTypesExcluded());
    EXPECT_TRUE(stored.AreTargetsExcluded());
    EXPECT_TRUE(stored.GetEntityTypes().IsEqualTo(filter.GetEntityTypes()));
    EXPECT_TRUE(stored.GetTargets().IsEqualTo(filter.GetTargets()));
}

TEST_F(CKivUIFilterPropertyPageTest, OnlyTheObjectsThePredicateAcceptsAreOffered)
{
    Run(
        [](DialogView& d) {
            EXPECT_TRUE(d.HasTreeItem(IDC_FILTER_TARGETS_AVAILABLE, {"Focal Node", SampleProject::ConcourseFocus}));
            // The class heading itself is missing, not just the exits below it: a class without an
            // accepted object gets no branch.
            EXPECT_FALSE(d.HasTreeItem(IDC_FILTER_TARGETS_AVAILABLE, {"Exit"}));
            EXPECT_FALSE(d.HasTreeItem(IDC_FILTER_TARGETS_AVAILABLE, {"Entity Type"})) << "only model objects";
            d.Cancel();
        },
        true, nullptr, [](const CModelObject& object) { return object.IsSmartKindOf(&Focal_Node::classFocal_Node); });
    // An empty predicate is refused in the constructor, before a page exists that would have to
    // call it.
    EXPECT_THROW(CKivUIFilterPropertyPage(nullptr, CKivUIFilterPropertyPage::TargetPredicate()), std::invalid_argument);
}

} // namespace
