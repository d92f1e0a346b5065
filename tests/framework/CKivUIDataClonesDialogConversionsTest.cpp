// The data-clones editor running the host's type conversions: the conversion dialog is made from the record's
// run-time class, sees the editor's uncommitted copies, and what it returns is listed as new objects (or, when it
// updated the selected copy in place, shown again in the pages). Nothing reaches the project before a commit.

#include "framework/CKivUIDataClonesDialog.h"

#include "framework/IConversionUI.h"
#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/WinControls.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "resources/tables/DataClonesEditor.h"
#include "tests/support/DataClonesEditorTest.h"
#include "tests/support/DelayPointTestSheet.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace KivoraTest::DelayPointTest;
using namespace Resources::Control;
using KivoraTest::DelayPointTestSheet;
using KivoraTest::SampleProject;
using testing::ElementsAre;

// Ties three places together: the template table, the constructor of the test dialog, and the
// handlers that the tests register for it.
constexpr UINT ConversionTemplate = 65700;

// Two buttons are enough, because the conversion itself is done by the test's Work when OK is
// pressed.
constexpr Resources::DialogControl kControls[] = {
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {7, 7, 50, 14}},
    {IDCANCEL, "Button", "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, {60, 7, 50, 14}},
};
constexpr Resources::DialogTemplate kDialogs[] = {
    {ConversionTemplate,
     "Convert",
     WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 120, 30},
     {8, "MS Shell Dlg"},
     kControls},
};
const Resources::ResourceTable kTable{"conversion tests", kDialogs, {}, {}, nullptr};
// Registers the table while the program starts, before a test can open the dialog. It has to stay
// below kTable, since objects in one source file are initialized in the order of their
// definitions.
const Resources::ResourceRegistrar kRegistrar(kTable);

// A conversion dialog whose work each test gives it: OK runs the work on what the editor handed over.
class TestConversionDialog : public CDialog, public IConversionUI
{
    // Lets the editor create the dialog from its run-time class alone, which also requires the
    // constructor without arguments.
    DECLARE_DYNCREATE(TestConversionDialog)

public:
    // The editor creates this dialog, so a test has no pointer to it. Last gives the handlers
    // access while it exists, and the destructor clears it so that no stale pointer remains.
    TestConversionDialog() : CDialog(ConversionTemplate) { Last = this; }
    ~TestConversionDialog() override { Last = nullptr; }

    // Static because a test sets it before the editor has created the dialog that will run it.
    static inline std::function<void(TestConversionDialog&)> Work;
    static inline TestConversionDialog* Last = nullptr;

    void SetDocument(CKivUIDataFactory* document) override { m_document = document; }
    // The dialog keeps an array of its own, but the elements are still the editor's objects. A
    // change made through an element is therefore made to the editor's copy.
    void SetObjectsFrom(CGenericObjectArray& objects) override { m_from = objects; }
    // Results go back through this array: what Work leaves in it is what the editor can take over.
    CGenericObjectArray& GetObjectsTo() override { return m_to; }
    void SetObjectsTo(CGenericObjectArray& objects) override { m_to = objects; }

    CKivUIDataFactory* m_document = nullptr;
    CGenericObjectArray m_from;
    CGenericObjectArray m_to;

protected:
    // Work has to run before the base class ends the dialog, so that the results are in place when
    // the editor reads them. Cancel does not come through here and so leaves the arrays as they
    // were handed over.
    void OnOK() override
    {
        // Work may be unset, and calling an empty std::function would throw.
        if (Work) Work(*this);
        CDialog::OnOK();
    }
};

IMPLEMENT_DYNCREATE(TestConversionDialog, CDialog)

class CKivUIDataClonesDialogConversionsTest : public KivoraTest::DataClonesEditorTest<>
{
protected:
    CKivUIDataClonesDialogConversionsTest()
    {
        // Exits are only listed here, never shown, so the delay points' sheet can stand for theirs.
        for (const CSmartTimeClass* smartClass : {Delay_Point::GetThisSmartTimeClass(), Exit::GetThisSmartTimeClass()})
            Register<DelayPointTestSheet>(smartClass);
    }
    // Work is static and outlives the fixture, and some lambdas capture the test. Left in place,
    // it could be called in a later test with a dangling pointer.
    ~CKivUIDataClonesDialogConversionsTest() override { TestConversionDialog::Work = nullptr; }

    // A conversion of delay points through the test dialog, offered from (4136) or to (4137) the other class.
    void Offer(UINT commandId, const CSmartTimeClass* otherClass)
    {
        CKivUIDataFactory::Conversion conversion;
        conversion.otherClass = otherClass;
        // The dialog is looked up by the class of the record being converted, not by the other
        // class. Here that is Delay_Point for both directions.
        conversion.dialogs = {{Delay_Point::GetThisSmartTimeClass(), RUNTIME_CLASS(TestConversionDialog)}};
        conversion.commandId = commandId;
        conversion.menuText = commandId == IDC_CLONES_CONVERT_FROM ? "From Exit..." : "To Exits...";
        (commandId == IDC_CLONES_CONVERT_FROM ? from : to).push_back(conversion);
        // Both lists are passed on each call, so a second Offer adds to the first instead of
        // replacing it.
        factory.SetConversions(from, to);
    }
    // The command as the context menu sends it.
    void Command(UINT commandId) { editor.SendMessage(WM_COMMAND, commandId, 0); }
    // Filled by Offer and kept for the whole test, one list for each direction.
    std::vector<CKivUIDataFactory::Conversion> from;
    std::vector<CKivUIDataFactory::Conversion> to;
};

TEST_F(CKivUIDataClonesDialogConversionsTest, AConversionUpdatingTheSelectedCopyShowsItInThePagesAgain)
{
    Offer(IDC_CLONES_CONVERT_FROM, Exit::GetThisSmartTimeClass());
    TestConversionDialog::Work = [](TestConversionDialog& dialog) {
        // For a conversion from another class the selected copy arrives in the result array, so
        // the dialog can update it in place.
        ASSERT_EQ(1, dialog.m_to.GetSize());
        static_cast<Delay_Point*>(dialog.m_to.ElementAt(0))->m_capacity = 99;
    };
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [this](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        // What the pages hold reaches the copy before the dialog sees it.
        d.SetText(IDC_MAX_TIME, "12");
        // Registered before the command is sent, because the conversion dialog opens and closes
        // while Command is still running.
        ui.OnDialog(ConversionTemplate, [this](DialogView& conversion) {
            const auto& updated = *static_cast<Delay_Point*>(TestConversionDialog::Last->m_to.ElementAt(0));
            // Compares addresses: the dialog works on the very copy the pages show, not on a
            // duplicate of it.
            EXPECT_EQ(editor.GetObject(), &updated);
            EXPECT_FLOAT_EQ(12.0f, updated.m_maxTime);
            EXPECT_NE(nullptr, TestConversionDialog::Last->m_document);
            conversion.Ok();
        });
        Command(IDC_CLONES_CONVERT_FROM);
        // The 99 was set on the object behind the pages' back, so seeing it here means the pages
        // were filled again after the dialog closed.
        EXPECT_EQ("99", d.Text(IDC_CAPACITY));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
    // The conversion changed the editor's copy alone, and after Cancel the project still has 40.
    EXPECT_EQ(40, Point(SampleProject::TicketBarriers).m_capacity);
}

TEST_F(CKivUIDataClonesDialogConversionsTest, ANewObjectFromAConversionIsListedUnderAGeneratedNameAndAddedOnOk)
{
    Offer(IDC_CLONES_CONVERT_FROM, Exit::GetThisSmartTimeClass());
    TestConversionDialog::Work = [](TestConversionDialog& dialog) {
        CGenericObject* made =
            dialog.m_document->CreateObject(Delay_Point::GetThisSmartTimeClass(), false, "Converted Point", nullptr);
        // Takes out the selected copy that was handed in, so the new object is the sole result and
        // Ticket Barriers is not treated as updated.
        dialog.m_to.RemoveAll();
        dialog.m_to.Add(made);
    };
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [this](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        ui.OnDialog(ConversionTemplate, [](DialogView& conversion) { conversion.Ok(); });
        // As the user reaches it: the context menu's entry of the record.
        ui.ExpectPopupMenu().Choose("From Exit...");
        d.RightClickItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        // The list shows names alphabetically, so the new object comes first here although its
        // record comes last and it is written last on OK.
        EXPECT_THAT(d.Items(IDC_CLONES_LIST),
                    ElementsAre("Converted Point #001", SampleProject::InformationDesk, SampleProject::TicketBarriers));
        // Adding a result must not move the selection, or the 77 typed next would land in the
        // converted object.
        EXPECT_EQ(SampleProject::TicketBarriers, d.ItemText(IDC_CLONES_LIST, d.SelectedItem(IDC_CLONES_LIST), 0));
        // The pages still show the selected object, and what is typed there is its own.
        d.SetText(IDC_CAPACITY, "77");
        d.Ok();
    });
    EXPECT_EQ(IDOK, Open());
    // The existing object is written first and opens the step with false, and the new one joins it
    // with true.
    EXPECT_THAT(Writes(), ElementsAre("BeginModifyObject(\"Ticket Barriers\", false, null, true)",
                                      "EndModifyObject(\"Ticket Barriers\")",
                                      "AddObject(\"Converted Point #001\", true, null, true, true)"));
    EXPECT_EQ(77, Point(SampleProject::TicketBarriers).m_capacity);
    ASSERT_NE(nullptr, factory.Find<Delay_Point>("Converted Point #001"));
    // Still the default capacity, which proves that the 77 went to Ticket Barriers and not to the
    // new object.
    EXPECT_EQ(Delay_Point().m_capacity, factory.Find<Delay_Point>("Converted Point #001")->m_capacity);
}

TEST_F(CKivUIDataClonesDialogConversionsTest, ACancelledConversionChangesNothing)
{
    Offer(IDC_CLONES_CONVERT_FROM, Exit::GetThisSmartTimeClass());
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [this](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        ui.OnDialog(ConversionTemplate, [](DialogView& conversion) { conversion.Cancel(); });
        Command(IDC_CLONES_CONVERT_FROM);
        EXPECT_THAT(d.Items(IDC_CLONES_LIST),
                    ElementsAre(SampleProject::InformationDesk, SampleProject::TicketBarriers));
        // OK rather than Cancel, so that a commit really looks for changes and finds none after
        // the abandoned conversion.
        d.Ok();
    });
    EXPECT_EQ(IDOK, Open());
    EXPECT_THAT(Writes(), testing::IsEmpty());
}

TEST_F(CKivUIDataClonesDialogConversionsTest, ConvertingToAnotherClassSwitchesTheListAndRenamesClashingResults)
{
    Offer(IDC_CLONES_CONVERT_TO, Exit::GetThisSmartTimeClass());
    TestConversionDialog::Work = [](TestConversionDialog& dialog) {
        // When converting to another class the selected object is the source, so it arrives in
        // m_from.
        ASSERT_EQ(1, dialog.m_from.GetSize());
        // One name the project already uses for an exit and one that is free, to show both
        // outcomes in the list.
        for (const char* name : {SampleProject::NorthExit, "Barrier Exit"})
            dialog.m_to.Add(dialog.m_document->CreateObject(Exit::GetThisSmartTimeClass(), false, name, nullptr));
    };
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [this](DialogView& d) {
        d.SelectItem(IDC_CLONES_TYPE, "Delay Point");
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        ui.OnDialog(ConversionTemplate, [](DialogView& conversion) { conversion.Ok(); });
        Command(IDC_CLONES_CONVERT_TO);
        EXPECT_EQ("Exit", d.Text(IDC_CLONES_TYPE));
        // The project's North Exit keeps its name and the new one becomes North Exit #001, while
        // Barrier Exit clashes with nothing and stays as it is.
        EXPECT_THAT(d.Items(IDC_CLONES_LIST), ElementsAre("Barrier Exit", SampleProject::NorthExit, "North Exit #001",
                                                          SampleProject::SouthExit, SampleProject::TaxiRankExit));
        // The list now shows exits, so the delay point selected before is no longer the current
        // object and nothing takes its place.
        EXPECT_EQ(nullptr, editor.GetObject());
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open(CDestinationNode::GetThisSmartTimeClass(), 0, true));
    EXPECT_THAT(Writes(), testing::IsEmpty());
}

TEST_F(CKivUIDataClonesDialogConversionsTest, ResultsTheEditorOrTheProjectAlreadyHoldAreNotListedAgain)
{
    Offer(IDC_CLONES_CONVERT_TO, Exit::GetThisSmartTimeClass());
    TestConversionDialog::Work = [this](TestConversionDialog& dialog) {
        // What the dialog was offered: the editor's copies first, then the project's own objects.
        CGenericObjectArray* offered = dialog.m_document->GetObjectsOfClass(Delay_Point::GetThisSmartTimeClass());
        // Stops here if nothing was offered, since the next line reads element 0.
        ASSERT_GT(offered->GetSize(), 0);
        dialog.m_to.Add(offered->ElementAt(0));
        // An object the project owns, handed back as if it were a result. The editor must
        // recognize it and not take it for a new one.
        dialog.m_to.Add(&*factory.Find<Exit>(SampleProject::NorthExit));
    };
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [this](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        ui.OnDialog(ConversionTemplate, [](DialogView& conversion) { conversion.Ok(); });
        Command(IDC_CLONES_CONVERT_TO);
        EXPECT_THAT(d.Items(IDC_CLONES_LIST),
                    ElementsAre(SampleProject::InformationDesk, SampleProject::TicketBarriers));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
    // Closing the editor must not destroy the exit: it was among the results, but it still belongs
    // to the project.
    EXPECT_NE(nullptr, factory.Find<Exit>(SampleProject::NorthExit));
}

TEST_F(CKivUIDataClonesDialogConversionsTest, WithoutADialogForTheSelectedClassTheCommandDoesNothing)
{
    CKivUIDataFactory::Conversion conversion;
    conversion.otherClass = Exit::GetThisSmartTimeClass();
    // The sole dialog is registered for Exit, while the records here are delay points, so the
    // lookup by the record's class finds nothing.
    conversion.dialogs = {{Exit::GetThisSmartTimeClass(), RUNTIME_CLASS(TestConversionDialog)}};
    conversion.commandId = IDC_CLONES_CONVERT_FROM;
    factory.SetConversions({conversion}, {});
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [this](DialogView& d) {
        // Sent once before the test has selected anything and once with a delay point selected, so
        // both ways of having no fitting dialog are covered.
        Command(IDC_CLONES_CONVERT_FROM);
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        Command(IDC_CLONES_CONVERT_FROM);
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
}

} // namespace
