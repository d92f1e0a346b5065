// Export and import of one object through the data-clones editor: what the pages show goes to the file, a file's
// object joins the list as a new object under a name that passes every naming rule, and a file that is not an object
// file of the type shown is refused with the list and the project as they were.

#include "framework/CKivUIDataClonesDialog.h"

#include "framework/ObjectFile.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/DatabaseClass.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CFile.h"
#include "platform/win/WinMessageBox.h"
#include "resources/tables/DataClonesEditor.h"
#include "tests/support/DataClonesEditorTest.h"
#include "tests/support/DelayPointTestSheet.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/NameOnlySheet.h"
#include "tests/support/SampleProject.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace KivoraTest::DelayPointTest;
using namespace Resources::Control;
using KivoraTest::DelayPointTestSheet;
using KivoraTest::FileSizeLimit;
using KivoraTest::SampleProject;
using KivoraTest::TemporaryFolder;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Bytes = std::vector<unsigned char>;

// These tests run the data-clones editor on delay points, and in one test on every exportable
// class, and check what export and import do to files, list and project. Each test hands a script
// to ui.OnDialog and then opens the editor, which runs the script while the dialog is up, so every
// expectation has to be queued before the action that meets it. Files are made by exporting, or by
// WriteFile and then damaged where a test needs that. What a commit did is read afterwards from
// the project or from the calls the factory recorded.
class CKivUIDataClonesDialogFilesTest : public KivoraTest::DataClonesEditorTest<>
{
protected:
    // The editor embeds the sheet registered for the class it shows, so this has to happen before
    // a test opens it; the capacity field the tests type into is on this sheet.
    CKivUIDataClonesDialogFilesTest() { Register<DelayPointTestSheet>(Delay_Point::GetThisSmartTimeClass()); }

    // An object file written as the library writes one.
    void WriteFile(const std::string& path, const CSmartTimeClass& smartClass, CGenericObject& object) const
    {
        // ASSERT_TRUE returns from the function it stands in, so this helper has to return void,
        // and a failure here marks the test as failed without ending the test that called it.
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        ASSERT_TRUE(ObjectFile::Write(file, smartClass, object));
        file.Close();
    }
    void Import(DialogView& d, const std::string& path)
    {
        // The answer is queued before the click because the file dialog opens and closes inside
        // the handling of that click. Saving(false) expects a dialog for opening a file, where the
        // exports expect one for saving.
        ui.ExpectFileDialog().Saving(false).Answer(path);
        d.Click(IDC_CLONES_IMPORT);
    }
    bool HostAddedAnything() const
    {
        // rfind with start position 0 can match only at index 0, so this is a prefix test: a
        // recorded AddObject("...") call counts, while a CreateObject(...) call, made for working
        // copies, does not.
        for (const std::string& call : factory.Calls())
            if (call.rfind("AddObject", 0) == 0) return true;
        return false;
    }

    // GoogleTest builds a new fixture for each test, so two tests can both use barriers.exp
    // without meeting each other's file.
    TemporaryFolder folder;
};

TEST_F(CKivUIDataClonesDialogFilesTest, AnExportedObjectImportsAsAnEqualNewObjectUnderTheNameTheProjectProposes)
{
    const std::string path = folder.File("barriers.exp");
    // Asked for before the editor opens, while the name is still free; after the commit the
    // imported object holds it and the same call would propose another.
    const CString proposed = factory.Database().CreateName(Delay_Point::GetThisSmartTimeClass(),
                                                           SampleProject::TicketBarriers, nullptr, true);
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [&](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        // Typed but not yet saved from the pages: the file takes what the pages show.
        d.SetText(IDC_CAPACITY, "55");
        // The file does not exist yet; a save dialog must take a new name.
        ui.ExpectFileDialog().Saving().Answer(path);
        d.Click(IDC_CLONES_EXPORT);
        Import(d, path);
        // An import selects the object it adds, so the selected row carries the new name and the
        // pages below show the values read from the file.
        EXPECT_EQ(proposed.GetString(), d.ItemText(IDC_CLONES_LIST, d.SelectedItem(IDC_CLONES_LIST), 0));
        EXPECT_EQ("55", d.Text(IDC_CAPACITY));
        d.Ok();
    });
    EXPECT_EQ(IDOK, Open());
    // OK has committed both objects: the exported one now holds the typed 55, and the imported one
    // exists in the project under the proposed name.
    Delay_Point& imported = Point(proposed);
    Delay_Point& exported = Point(SampleProject::TicketBarriers);
    EXPECT_EQ(55, exported.m_capacity);
    // The two are meant to differ in name alone. Giving the import the exported object's name lets
    // IsEqualTo compare all the rest.
    imported.SetDescription(exported.GetDescription());
    EXPECT_TRUE(imported.IsEqualTo(exported));
}

TEST_F(CKivUIDataClonesDialogFilesTest, EveryExportableClassComesBackEqual)
{
    CProjectDatabase& database = factory.Database();
    for (INT_PTR index = 0; index < database.GetClassCount(); ++index) {
        const CSmartTimeClass* smartClass = database.GetClassAt(index)->GetSmartTimeClass();
        // IsExportable is asked of an object, not of its class, so a throwaway instance is made
        // for the question and freed at the end of the round.
        const std::unique_ptr<CDatabaseObject> prototype(static_cast<CDatabaseObject*>(smartClass->CreateObject()));
        const CGenericObjectArray& objects = database.GetClassAt(index)->GetObjects();
        // A class without objects has nothing to select and export, so it is passed over like one
        // that cannot be exported.
        if (!prototype->IsExportable() || objects.GetSize() == 0) continue;
        // Adds the class name to any failure reported in this round; without it a failure in the
        // loop would not tell which class it concerns.
        SCOPED_TRACE(smartClass->GetClassName().GetString());
        Register<KivoraTest::NameOnlySheet>(smartClass);
        // This refers to the project's own object, not to a slot of the array, so it can still be
        // compared after the commit has added the import to the class.
        const CGenericObject& original = *objects.ElementAt(0);
        const std::string path = folder.File(std::string(smartClass->GetClassName().GetString()) + ".exp");
        const CString proposed = database.CreateName(smartClass, original.GetDescription(), nullptr, true);
        ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [&](DialogView& d) {
            d.SelectItem(IDC_CLONES_LIST, original.GetDescription().GetString());
            ui.ExpectFileDialog().Saving().Answer(path);
            d.Click(IDC_CLONES_EXPORT);
            Import(d, path);
            d.Ok();
        });
        // Each round opens an editor of its own on its class; the script queued just above runs
        // inside this DoModal.
        CKivUIDataClonesDialog classEditor;
        EXPECT_EQ(IDOK, classEditor.DoModal(false, &factory, nullptr, smartClass, 0, false, nullptr));
        CGenericObject* imported = database.GetPool(smartClass)->Find(proposed);
        // ASSERT rather than EXPECT, because the next lines dereference the pointer. It ends the
        // whole test at the first class whose import is not found.
        ASSERT_NE(nullptr, imported);
        imported->SetDescription(original.GetDescription());
        EXPECT_TRUE(imported->IsEqualTo(original));
    }
}

// An export that cannot be written once left the old file at 0 bytes.
TEST_F(CKivUIDataClonesDialogFilesTest, FailedExportOverAnOldFileLeavesItWholeAndNothingBesideIt)
{
    const std::string path = folder.File("barriers.exp");
    WriteFile(path, *Delay_Point::GetThisSmartTimeClass(), Point(SampleProject::TicketBarriers));
    // Kept as bytes so that the later comparison catches a truncated or partly rewritten file, not
    // just a missing one.
    const Bytes old = TemporaryFolder::ReadBytes(path);
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [&](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        d.SetText(IDC_CAPACITY, "55");
        ui.ExpectFileDialog().Saving().Answer(path);
        ui.ExpectMessageBox("barriers.exp already exists.\nDo you want to replace it?").Answer(IDYES);
        ui.ExpectMessageBox("Unable to export the object to the specified file").Caption("Error");
        // The limit holds from here to the end of the script, so it covers the export but neither
        // the old file, written earlier, nor the reads after the editor has closed.
        const FileSizeLimit limit(8);
        d.Click(IDC_CLONES_EXPORT);
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
    EXPECT_EQ(old, TemporaryFolder::ReadBytes(path));
    // The folder must hold exactly this one entry, so a partly written file left under another
    // name fails the test too.
    EXPECT_EQ(std::vector<std::string>{"barriers.exp"}, folder.Entries());
}

TEST_F(CKivUIDataClonesDialogFilesTest, ExportWithoutASelectionAsksForOne)
{
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [this](DialogView& d) {
        // The button follows the selection; the command itself still guards against none.
        editor.SendMessage(WM_COMMAND, IDC_CLONES_EXPORT, 0);
        d.Cancel();
    });
    // Queued after the script but still in time: the script does not run until Open, and the box
    // appears when it sends the command.
    ui.ExpectMessageBox("Please select an item for exporting").Caption("Error").Flags(MB_ICONEXCLAMATION);
    EXPECT_EQ(IDCANCEL, Open());
}

// A file that is no object file of the type shown: refused with its message, and nothing is listed or written.
struct HostileFileCase
{
    const char* name;
    // Builds the damaged file from the bytes of a good one. A plain function pointer is enough
    // because the lambdas in the table capture nothing.
    Bytes (*bytes)(const Bytes& good);
    // The wording depends on how far the import gets. "The specified file" goes with content not
    // recognised as an object file of this class, such as an empty file or the first 6 bytes
    // alone; "the file" goes with one that starts properly but whose values are cut short, damaged
    // or followed by extra bytes.
    const char* message;
};

const HostileFileCase HostileFiles[] = {
    {"Empty", [](const Bytes&) { return Bytes{}; }, "Unable to import the specified file"},
    {"HeaderOnly", [](const Bytes& good) { return Bytes(good.begin(), good.begin() + 6); },
     "Unable to import the specified file"},
    {"TruncatedValues", [](const Bytes& good) { return Bytes(good.begin(), good.end() - 3); },
     "Unable to import the file"},
    {"TrailingBytes",
     [](const Bytes& good) {
         Bytes longer = good;
         longer.insert(longer.end(), {1, 2, 3});
         return longer;
     },
     "Unable to import the file"},
    // The object's name claims 2^31 - 1 bytes.
    {"HugeNameLength",
     [](const Bytes& good) {
         const std::string name = SampleProject::InformationDesk;
         // The search has to find the name beyond the first byte, since the byte before it,
         // holding the length, is dropped. Seven bytes take its place, the last four of which,
         // read low byte first, are 0x7FFFFFFF, the length claimed. The rest of the good file
         // follows from the name on.
         const auto at = std::search(good.begin(), good.end(), name.begin(), name.end());
         Bytes damaged(good.begin(), at - 1);
         damaged.insert(damaged.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
         damaged.insert(damaged.end(), at, good.end());
         return damaged;
     },
     "Unable to import the file"},
    {"NotAnObjectFile", [](const Bytes&) { return Bytes{'h', 'e', 'l', 'l', 'o', '\n'}; },
     "Unable to import the specified file"},
};

class CKivUIDataClonesDialogHostileFileTest : public CKivUIDataClonesDialogFilesTest,
                                              public testing::WithParamInterface<HostileFileCase>
{
};

TEST_P(CKivUIDataClonesDialogHostileFileTest, IsRefusedLeavingTheListAndTheProjectAsTheyWere)
{
    const std::string path = folder.File("hostile.exp");
    WriteFile(path, *Delay_Point::GetThisSmartTimeClass(), Point(SampleProject::InformationDesk));
    // The good file is read back, damaged and written over itself. It holds the information desk
    // because the huge-length case looks for that name in the bytes.
    TemporaryFolder::WriteBytes(path, GetParam().bytes(TemporaryFolder::ReadBytes(path)));
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [&](DialogView& d) {
        ui.ExpectMessageBox(GetParam().message).Caption("Error").Flags(MB_ICONEXCLAMATION);
        Import(d, path);
        EXPECT_THAT(d.Items(IDC_CLONES_LIST),
                    ElementsAre(SampleProject::InformationDesk, SampleProject::TicketBarriers));
        // OK instead of Cancel, so that the editor commits: a refused object still kept among the
        // working copies would then reach the host as an AddObject call.
        d.Ok();
    });
    EXPECT_EQ(IDOK, Open());
    EXPECT_FALSE(HostAddedAnything());
}

// The case name becomes the last part of the test's name, so it must be unique in the table and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CKivUIDataClonesDialogHostileFileTest, testing::ValuesIn(HostileFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CKivUIDataClonesDialogFilesTest, AFileOfAnotherClassIsRefused)
{
    const std::string path = folder.File("exit.exp");
    // The file is well formed, so the class it was written for is the only ground for refusing it.
    WriteFile(path, *Exit::GetThisSmartTimeClass(), *factory.Find<Exit>(SampleProject::NorthExit));
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [&](DialogView& d) {
        ui.ExpectMessageBox("Unable to import the specified file").Caption("Error").Flags(MB_ICONEXCLAMATION);
        Import(d, path);
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
    // No exit may even be created, so the class has to be checked before an object is made for the
    // file's values.
    EXPECT_THAT(factory.Calls(), testing::Not(testing::Contains(HasSubstr("CreateObject(Exit"))));
}

// The name a file carries passes the same rules as every other name.
struct ImportedNameCase
{
    const char* name;
    const char* inFile;
    const char* listed;
};

// The test clicks New before importing, so "Delay Point #001" is already listed and a name that
// cannot be used falls to "Delay Point #002". Blanks at the ends are dropped before the other
// rules apply: " Ticket Barriers" becomes a name the project has and so gets " #001" added, while
// "   " becomes empty. A tab inside the name is not dropped and makes it unusable.
const ImportedNameCase ImportedNames[] = {
    {"Fresh", "Platform Desk", "Platform Desk"},
    {"ForbiddenCharacter", "Desk/East", "Delay Point #002"},
    {"Empty", "", "Delay Point #002"},
    // Not in the project, but listed already: made unique against the working copies too.
    {"ListedOnly", "Delay Point #001", "Delay Point #002"},
    {"BlanksRound", "  Platform Desk ", "Platform Desk"},
    {"ControlCharacter", "Desk\tEast", "Delay Point #002"},
    {"OnlyBlanks", "   ", "Delay Point #002"},
    {"BlanksRoundAProjectName", " Ticket Barriers", "Ticket Barriers #001"},
};

class CKivUIDataClonesDialogImportedNameTest : public CKivUIDataClonesDialogFilesTest,
                                               public testing::WithParamInterface<ImportedNameCase>
{
};

TEST_P(CKivUIDataClonesDialogImportedNameTest, IsListedUnderAValidUniqueName)
{
    const std::string path = folder.File("named.exp");
    // An object outside the project, so it can be given names the editor would not accept and
    // carry them into the file.
    Delay_Point point;
    point.SetDescription(GetParam().inFile);
    WriteFile(path, *Delay_Point::GetThisSmartTimeClass(), point);
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [&](DialogView& d) {
        d.Click(IDC_CLONES_NEW);
        Import(d, path);
        EXPECT_EQ(GetParam().listed, d.ItemText(IDC_CLONES_LIST, d.SelectedItem(IDC_CLONES_LIST), 0));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
}

INSTANTIATE_TEST_SUITE_P(Cases, CKivUIDataClonesDialogImportedNameTest, testing::ValuesIn(ImportedNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CKivUIDataClonesDialogFilesTest, AnImportedObjectMarkedGeneratedIsTheUsersAndCanBeDeleted)
{
    const std::string path = folder.File("generated.exp");
    Delay_Point point;
    point.SetDescription("Platform Desk");
    // The mark travels in the file; the import has to clear it, or the object would count as
    // generated in the user's project.
    point.SetAutoGenerated(true);
    WriteFile(path, *Delay_Point::GetThisSmartTimeClass(), point);
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [&](DialogView& d) {
        Import(d, path);
        // Makes sure the import is the selected object before the next lines question the current
        // one. On failure it leaves only the script, and the test goes on.
        ASSERT_EQ("Platform Desk", d.ItemText(IDC_CLONES_LIST, d.SelectedItem(IDC_CLONES_LIST), 0));
        EXPECT_FALSE(dynamic_cast<CDatabaseObject&>(*editor.GetObject()).IsAutoGenerated());
        EXPECT_TRUE(d.IsEnabled(IDC_CLONES_DELETE));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
}

TEST_F(CKivUIDataClonesDialogFilesTest, ImportRefusesBeyondTheMaximumAndACancelledDialogDoesNothing)
{
    const std::string path = folder.File("desk.exp");
    WriteFile(path, *Delay_Point::GetThisSmartTimeClass(), Point(SampleProject::InformationDesk));
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [&](DialogView& d) {
        // The first import is cancelled in the file dialog, and no message box is expected for it.
        ui.ExpectFileDialog().Cancel();
        d.Click(IDC_CLONES_IMPORT);
        ui.ExpectMessageBox("Number of items has reached maximum");
        Import(d, path);
        EXPECT_THAT(d.Items(IDC_CLONES_LIST),
                    ElementsAre(SampleProject::InformationDesk, SampleProject::TicketBarriers));
        d.Ok();
    });
    // With a maximum of 2 and two delay points in the project, the list is full as soon as the
    // editor opens.
    EXPECT_EQ(IDOK, Open(Delay_Point::GetThisSmartTimeClass(), 2));
    EXPECT_FALSE(HostAddedAnything());
}

} // namespace
