// The named filter's own sheet: every way of building it shows the plain filter page, without the named-filter
// choice, so no named filter can use one; it edits one named filter's own filter and takes no other object.

#include "routing/CKivUINamedFilterPropertySheet.h"

#include "platform/kivora/CKivNamedFilter.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/ui-driver/UiDriver.h"
#include "resources/tables/CategorisedFilterPage.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace Resources::Control;
using KivoraTest::SampleProject;

// Each test gets its own sample project and UI driver, so what one test loads or edits cannot
// reach the next.
class CKivUINamedFilterPropertySheetTest : public testing::Test
{
protected:
    KivoraTest::RecordingDataFactory factory;
    UiDriver ui;
    // Bound by dereferencing the lookup, so the sample must hold this named filter. It has to stay
    // declared after the factory, because members are initialised in declaration order.
    CKivNamedFilter& commuters = *factory.Find<CKivNamedFilter>(SampleProject::CommutersOnly);
};

TEST_F(CKivUINamedFilterPropertySheetTest, EveryConstructorShowsThePlainPage)
{
    struct Maker
    {
        const char* caption;
        std::function<std::unique_ptr<CKivUINamedFilterPropertySheet>()> make;
    };
    // A default sheet, one given the number 0 and one given a text. The first two come up with an
    // empty caption, so their scripts are registered under "". The entries are functions, so each
    // sheet is built only when its turn comes.
    const Maker makers[] = {
        {"", [] { return std::make_unique<CKivUINamedFilterPropertySheet>(); }},
        {"", [] { return std::make_unique<CKivUINamedFilterPropertySheet>(UINT{0}); }},
        {"Named Filter Test", [] { return std::make_unique<CKivUINamedFilterPropertySheet>("Named Filter Test"); }},
    };
    for (const Maker& maker : makers) {
        const std::unique_ptr<CKivUINamedFilterPropertySheet> sheet = maker.make();
        // The checks run only if the dialog opens. Without this count a sheet that never showed
        // its page would skip them all unnoticed.
        int shown = 0;
        ui.OnDialog(maker.caption, [&shown](DialogView& d) {
            EXPECT_FALSE(d.Has(IDC_CATFILTER_NAMED));
            EXPECT_EQ((std::vector<std::string>{"None", "All", "Selected attributes"}), d.Items(IDC_CATFILTER_METHOD));
            EXPECT_TRUE(d.HasTreeItem(IDC_CATFILTER_SELECTED, {"Entity Type", SampleProject::Commuter}));
            ++shown;
            d.Cancel();
        });
        EXPECT_EQ(IDCANCEL, sheet->DoModal(&factory, nullptr, &commuters));
        EXPECT_EQ(1, shown);
    }
}

TEST_F(CKivUINamedFilterPropertySheetTest, OnlyOneNamedFilterIsTransferred)
{
    CKivUINamedFilterPropertySheet sheet;
    Entity_Type other;
    // An entity type is the wrong class of object, and it is refused with 0 in both directions.
    EXPECT_EQ(0, sheet.TransObjectData(&other, 0));
    EXPECT_EQ(0, sheet.TransObjectData(&other, 1));
    CGenericObjectArray several;
    several.Add(&commuters);
    // The array holds just the one named filter that is accepted by itself below, and still gives
    // 0: what counts is the array route, not the number of elements.
    EXPECT_EQ(0, sheet.TransObjectArrayData(&several, 0));
    EXPECT_EQ(1, sheet.TransObjectData(&commuters, 0));
    // The filter string can be read back without the sheet having been opened, so the transfer
    // alone fills the page.
    EXPECT_EQ("( [ EntityType = \"Commuter\" ] )", sheet.GetFilterPage().GetStoredFilterString());
}

} // namespace
