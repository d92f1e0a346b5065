// The named condition's own sheet: it loads the condition's text into the editor, stores a corrected text with its
// terms, refuses a text that does not compile instead of storing an empty condition, and takes no other object.

#include "routing/CKivUINamedConditionPropertySheet.h"

#include "platform/kivora/CKivNamedCondition.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinMessageBox.h"
#include "resources/tables/ConditionEditor.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Resources::Control;
using KivoraTest::RecordingDataFactory;
using KivoraTest::SampleProject;

// Opens the sheet on the crowded-concourse condition of the sample project and follows one edit
// through OK or Cancel. The sheet hands the condition to its page, which compiles the text on OK;
// a failure shows a message box and keeps the sheet open, so the script can correct the text or
// give up. Expected message boxes and the script are set up before DoModal, because it blocks
// until the sheet closes.
constexpr const char* Caption = "Named Condition Test";
const char* const LocalInvalid =
    "The local condition field is empty or has an invalid syntax. Please review the condition.";

class CKivUINamedConditionPropertySheetTest : public testing::Test
{
protected:
    RecordingDataFactory factory;
    UiDriver ui;
    // Refers to the condition inside the factory's project, so the factory must be declared above
    // it: members are initialised in that order.
    CKivNamedCondition& crowded = *factory.Find<CKivNamedCondition>(SampleProject::ConcourseCrowded);
};

TEST_F(CKivUINamedConditionPropertySheetTest, ACorrectedTextIsStoredWithItsTerms)
{
    CKivUINamedConditionPropertySheet sheet(Caption);
    ui.ExpectMessageBox(LocalInvalid).Flags(MB_OK | MB_ICONSTOP);
    ui.OnDialog(Caption, [](DialogView& d) {
        EXPECT_EQ("[Concourse Count::Count Inside > 200]", d.Text(IDC_CONDITION_SCRIPT));
        EXPECT_FALSE(d.IsVisible(IDC_CONDITION_PLACEHOLDER));
        d.SetText(IDC_CONDITION_SCRIPT, "[Concourse Count::Count Inside >");
        d.Ok();
        ASSERT_TRUE(d.IsOpen()) << "a condition that does not compile is not stored";
        // Typing continues behind the text that was refused, giving "[Concourse Count::Count
        // Inside > 250]".
        d.Type(IDC_CONDITION_SCRIPT, " 250]");
        d.Ok();
    });
    EXPECT_EQ(IDOK, sheet.DoModal(&factory, nullptr, &crowded));
    EXPECT_EQ("[Concourse Count::Count Inside > 250]", crowded.GetCondition(false));
    EXPECT_EQ(3u, crowded.GetTerms().size());
}

TEST_F(CKivUINamedConditionPropertySheetTest, CancelAfterABrokenTextLeavesTheConditionAsItWas)
{
    const std::size_t terms = crowded.GetTerms().size();
    CKivUINamedConditionPropertySheet sheet(Caption);
    ui.ExpectMessageBox(LocalInvalid);
    ui.OnDialog(Caption, [](DialogView& d) {
        // The brackets and the comparison are complete here; the unknown name alone is enough for
        // the text to be refused.
        d.SetText(IDC_CONDITION_SCRIPT, "[Nowhere::Count Inside > 1]");
        d.Ok();
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, &crowded));
    EXPECT_EQ("[Concourse Count::Count Inside > 200]", crowded.GetCondition(false));
    EXPECT_EQ(terms, crowded.GetTerms().size());
}

TEST_F(CKivUINamedConditionPropertySheetTest, OnlyNamedConditionsAreTransferred)
{
    CKivUINamedConditionPropertySheet sheet;
    // A delay point is a valid model object of the wrong class, and the result 0 reports that
    // nothing was loaded.
    EXPECT_EQ(0, sheet.TransObjectData(factory.Find<Delay_Point>(SampleProject::TicketBarriers), 0));
    EXPECT_EQ(0, sheet.GetConditionPage().TransObjectData(nullptr, 1));
    EXPECT_EQ(1, sheet.TransObjectData(&crowded, 0));
}

} // namespace
