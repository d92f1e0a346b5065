// The page base inside a sheet: what it is given, what it can reach of the sheet, and the enabling of its controls.

#include "framework/CKivUIDataClonesPropertyPage.h"

#include "framework/StandardException.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/resentity/CVornResEntityDataManagerBase.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinWindow.h"
#include "tests/support/DelayPointTestSheet.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

namespace {

using namespace KivoraTest::DelayPointTest;
using KivoraTest::DelayPointTestSheet;
using KivoraTest::RecordingDataFactory;
using KivoraTest::SampleProject;

class CKivUIDataClonesPropertyPageTest : public testing::Test
{
protected:
    // The name must be that of a delay point in the sample project, since the result is
    // dereferenced without a check.
    Delay_Point& Point(const char* name) { return *factory.Find<Delay_Point>(name); }

    RecordingDataFactory factory;
    UiDriver ui;
    DelayPointTestSheet sheet;
};

TEST_F(CKivUIDataClonesPropertyPageTest, EveryPageIsGivenTheDocumentAndTheSheetsSettings)
{
    // Stays alive in the test body while the modal dialog runs, and its address is what the pages
    // are checked against.
    CVornResEntityDataManagerBase manager;
    sheet.SetIsForNewStuff(true);
    sheet.SetDataProviderManager(&manager);
    ui.OnDialog(Caption, [this, &manager](DialogView& d) {
        // No tab is selected here, so a page must have its document and settings whether or not it
        // has been shown.
        for (int index = 0; index < sheet.GetPageCount(); ++index) {
            // The cast holds as long as the pages of this sheet derive from
            // CKivUIDataClonesPropertyPage; a page with another base would break this loop.
            const auto* page = static_cast<const CKivUIDataClonesPropertyPage*>(sheet.GetPage(index));
            EXPECT_EQ(&factory, page->GetDocument());
            EXPECT_TRUE(page->IsPageForNewStuff());
            EXPECT_EQ(&manager, page->GetProviderManager());
        }
        d.Cancel();
    });

    sheet.DoModal(&factory, nullptr, &Point(SampleProject::TicketBarriers));
}

TEST_F(CKivUIDataClonesPropertyPageTest, APageReachesTheSingleObjectItsSheetEdits)
{
    Delay_Point& desk = Point(SampleProject::InformationDesk);
    // Gives IsEditObjectImmutable something to report once the dialog is open.
    desk.SetReadOnly(true);
    const auto& page = sheet.m_mainPage;
    // Before DoModal the two getters answer null, while IsEditingObject throws: without a sheet
    // there is no telling a single object from a group.
    EXPECT_EQ(nullptr, page.GetSheet()) << "no window yet";
    EXPECT_EQ(nullptr, page.GetEditObject());
    EXPECT_THROW(page.IsEditingObject(), Vantel::Exception::StandardException);
    ui.OnDialog(Caption, [this, &page, &desk](DialogView& d) {
        EXPECT_EQ(&sheet, page.GetSheet());
        EXPECT_EQ(&desk, page.GetEditObject());
        // Object and array exclude each other: here the object is set and the array null, in group
        // edit it is the other way round.
        EXPECT_EQ(nullptr, page.GetEditArray());
        EXPECT_TRUE(page.IsEditingObject());
        EXPECT_TRUE(page.IsEditObjectImmutable());
        d.Cancel();
    });

    sheet.DoModal(&factory, nullptr, &desk);
}

TEST_F(CKivUIDataClonesPropertyPageTest, OnlyPagesInGroupEditReachTheObjectsEditedTogether)
{
    Delay_Point& desk = Point(SampleProject::InformationDesk);
    // One read-only point is in the group, so the false from IsEditObjectImmutable below does not
    // simply mean that both points can be changed.
    desk.SetReadOnly(true);
    CGenericObjectArray points;
    points.Add(&Point(SampleProject::TicketBarriers));
    points.Add(&desk);
    ui.OnDialog(Caption, [this](DialogView& d) {
        const auto& main = sheet.m_mainPage;
        // Compared by address with the array the sheet holds, not with the local one passed to
        // DoModal.
        EXPECT_EQ(&sheet.GetDatabaseObjectArray(), main.GetEditArray());
        EXPECT_EQ(nullptr, main.GetEditObject());
        EXPECT_FALSE(main.IsEditingObject());
        EXPECT_FALSE(main.IsEditObjectImmutable()) << "whatever the objects are";
        d.SelectTab("Links");
        EXPECT_FALSE(sheet.m_linksPage.GroupEdit());
        EXPECT_EQ(nullptr, sheet.m_linksPage.GetEditArray())
            << "the sheet holds an array, the page is not in group edit";
        d.Cancel();
    });

    sheet.DoModal(&factory, nullptr, points);
}

TEST_F(CKivUIDataClonesPropertyPageTest, DisablingThePageContentReachesEveryNestedControl)
{
    // Despite the method's name, true disables and false enables, as the checks below show. Called
    // before there is a window, it must neither fail nor be remembered for later.
    sheet.HandleEnablePageContent(true);
    ui.OnDialog(Caption, [this](DialogView& d) {
        EXPECT_TRUE(d.IsEnabled(IDC_CAPACITY)) << "pages without a window were left alone";
        // A property page gets its window when it is first selected, so this tab has to be opened
        // before the next call can reach its controls.
        d.SelectTab("Links");
        sheet.HandleEnablePageContent(true);
        // Each window's own state, not only as its disabled parent makes it look.
        for (const ControlRef& control : {ControlRef(IDC_HOLD), ControlRef("Routing"), ControlRef(IDC_ROUTE),
                                          ControlRef(IDC_CAPACITY), ControlRef(IDC_NAME)})
            EXPECT_FALSE(::IsWindowEnabled(d.Control(control))) << control.Name();
        EXPECT_TRUE(d.IsEnabled(IDCANCEL)) << "the sheet's own buttons are not the pages'";
        // Enabling has to reach the nested controls as well, because they were switched off in
        // their own right and not just through their parent.
        sheet.HandleEnablePageContent(false);
        EXPECT_TRUE(d.IsEnabled(IDC_ROUTE));
        EXPECT_TRUE(d.IsEnabled(IDC_HOLD));
        d.Cancel();
    });

    sheet.DoModal(&factory, nullptr, &Point(SampleProject::TicketBarriers));
}

TEST_F(CKivUIDataClonesPropertyPageTest, ActivatingAPageRefreshesItsEnabledControls)
{
    ui.OnDialog(Caption, [](DialogView& d) {
        // The script looks right after the tab change, so activating the page must already have
        // run the enable rule.
        d.SelectTab("Flow");
        EXPECT_FALSE(d.IsEnabled(IDC_MAX_FLOW)) << "the desk's flow is not limited";
        // The click has to run the rule again while the page stays active.
        d.Click(IDC_LIMIT_FLOW);
        EXPECT_TRUE(d.IsEnabled(IDC_MAX_FLOW));
        d.Cancel();
    });

    sheet.DoModal(&factory, nullptr, &Point(SampleProject::InformationDesk));
}

} // namespace
