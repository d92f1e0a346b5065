// File dialogs: the name the user gives completed with the filter's or the default extension, the checks the OFN_
// flags ask for with their message boxes (a refused answer is asked again), and the parts of the path chosen.

#include "platform/mfc/CFileDialog.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/ui-driver/UiDriverFailure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using ::testing::ElementsAre;

// Scripts a user's answers to file dialogs and checks which path comes back and which message
// boxes appear on the way. The answers are queued on the driver before DoModal, in the order they
// will be needed, because that call goes through the whole exchange before it returns. The path
// and its parts are then read from the dialog object, and what the dialog showed from the driver's
// record of the call. The files lie in a temporary folder that the fixture makes anew for each
// test. A filter string like this one holds pairs of description and pattern, separated by bars.
constexpr const char* kExported = "Exported Files (*.exp)|*.exp||";

class CFileDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id too: the same test may run at once from another build tree.
        folder = std::filesystem::path(::testing::TempDir()) /
                 (std::string("file-dialog-") + test->name() + '-' + std::to_string(::getpid()));
        // A run that was broken off before TearDown may have left files here, and a leftover would
        // change the outcome of the existence checks.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so the file is closed and on disk when the statement ends.
        std::ofstream(folder / "existing.exp") << "x";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string In(const char* name) const { return (folder / name).string(); }

    UiDriver ui;
    std::filesystem::path folder;
};

TEST_F(CFileDialogTest, ANameWithoutExtensionGetsTheFiltersOrTheDefaultOne)
{
    struct Case
    {
        const char* label;
        const char* defaultExtension;
        const char* filter;
        // Counts from one: 2 picks the text filter in the second row. The rows with 0 pick none.
        DWORD filterPicked;
        const char* typed;
        const char* chosen;
    };
    // The picked filter wins over the default extension, so "data" becomes data.txt although the
    // default is csv. A pattern of *.* offers no extension and the default is used. Without a
    // default nothing is added, even though the filter names *.exp, and a typed extension such as
    // .dat is kept.
    constexpr Case kCases[] = {
        {"default extension", ".exp", kExported, 0, "gates", "gates.exp"},
        {"the filter picked", "*.csv", "CSV (*.csv)|*.csv|Text Files (*.txt)|*.txt|", 2, "data", "data.txt"},
        {"a filter of every file", "csv", "All Files (*.*)|*.*||", 0, "data", "data.csv"},
        {"no default extension", nullptr, kExported, 0, "notes", "notes"},
        {"an extension given", ".exp", kExported, 0, "gates.dat", "gates.dat"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        ui.ExpectFileDialog().Saving().Answer(In(c.typed)).Filter(c.filterPicked);
        CFileDialog dialog(FALSE, c.defaultExtension, nullptr, OFN_HIDEREADONLY, c.filter);
        ASSERT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(In(c.chosen), std::string(dialog.GetPathName().GetString()));
    }
}

TEST_F(CFileDialogTest, ThePathsPartsAndWhatTheDialogShowed)
{
    // The bare name is taken to be in the folder of the initial path, start.exp's. That file does
    // not exist, which does no harm because only the chosen file has to.
    ui.ExpectFileDialog().Answer("existing.exp");
    CFileDialog dialog(TRUE, ".exp", In("start.exp").c_str(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kExported);
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ("existing.exp", std::string(dialog.GetFileName().GetString()));
    EXPECT_EQ("exp", std::string(dialog.GetFileExt().GetString()));
    EXPECT_EQ("existing", std::string(dialog.GetFileTitle().GetString()));
    EXPECT_EQ(folder.string(), std::string(dialog.GetFolderPath().GetString()));
    const Headless::FileDialogCall& shown = ui.CommonDialogs().FileDialogs().back();
    EXPECT_FALSE(shown.save);
    EXPECT_EQ("Open", shown.title);
    EXPECT_EQ(folder.string(), shown.folder);
    EXPECT_EQ("start.exp", shown.name);
    // The leading dot of ".exp" is dropped before the extension reaches the dialog.
    EXPECT_EQ("exp", shown.defaultExtension);
    ASSERT_EQ(1u, shown.filters.size());
    EXPECT_EQ("Exported Files (*.exp)", shown.filters[0].first);
    EXPECT_EQ("*.exp", shown.filters[0].second);
    EXPECT_EQ(static_cast<DWORD>(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST), shown.flags);
}

TEST_F(CFileDialogTest, AFileThatMustExistIsLookedForAndTheDialogAsksAgain)
{
    ui.ExpectFileDialog().Answer(In("missing"));
    // The extension is added before the check, so the box names missing.exp although "missing" was
    // typed. It gives the file name without its folder.
    ui.ExpectMessageBox("missing.exp\nFile not found.\nCheck the file name and try again.")
        .Caption("Open")
        .Flags(MB_OK | MB_ICONEXCLAMATION);
    ui.ExpectFileDialog().Answer(In("existing"));
    CFileDialog dialog(TRUE, ".exp", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kExported);
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(In("existing.exp"), std::string(dialog.GetPathName().GetString()));
    // Both answers belong to one recorded dialog, which keeps the full paths it turned down.
    EXPECT_THAT(ui.CommonDialogs().FileDialogs().back().refused, ElementsAre(In("missing.exp")));
}

// The object export asks for a file that must exist in its save dialog, so it cannot write a new file.
TEST_F(CFileDialogTest, ASaveDialogWhoseFileMustExistRefusesANewName)
{
    ui.ExpectFileDialog().Answer(In("new.exp"));
    ui.ExpectMessageBox("new.exp\nFile not found.\nCheck the file name and try again.").Caption("Save As");
    // After the refusal the dialog asks again, so the script needs a second answer to get out of
    // it.
    ui.ExpectFileDialog().Cancel();
    CFileDialog dialog(FALSE, ".exp", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kExported);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
}

TEST_F(CFileDialogTest, OverwritingAndCreatingAreAskedAndANoAsksAgain)
{
    struct Case
    {
        const char* label;
        DWORD flags;
        const char* typed;
        const char* question;
        int answer;
        INT_PTR result;
    };
    // The prompts depend on the disk: existing.exp was made by SetUp, while fresh.exp is missing.
    // The dialog just returns a name and writes nothing, so one row does not disturb the next.
    const Case kCases[] = {
        {"overwrite accepted", OFN_OVERWRITEPROMPT, "existing.exp",
         "existing.exp already exists.\nDo you want to replace it?", IDYES, IDOK},
        {"overwrite declined", OFN_OVERWRITEPROMPT, "existing.exp",
         "existing.exp already exists.\nDo you want to replace it?", IDNO, IDCANCEL},
        {"create accepted", OFN_CREATEPROMPT, "fresh.exp",
         "fresh.exp\nThis file does not exist.\nDo you want to create it?", IDYES, IDOK},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        ui.ExpectFileDialog().Answer(In(c.typed));
        ui.ExpectMessageBox(c.question).Answer(c.answer);
        // A No brings the dialog back instead of ending it. Cancelling that second round is what
        // makes the result IDCANCEL.
        if (c.answer == IDNO) ui.ExpectFileDialog().Cancel();
        CFileDialog dialog(FALSE, ".exp", nullptr, c.flags, kExported);
        EXPECT_EQ(c.result, dialog.DoModal());
    }
}

// A plain TEST without the fixture, so no driver exists while the dialog runs, and DoModal returns
// instead of waiting for a user.
TEST(CFileDialogWithoutDriverTest, NobodyAnswersSoTheDialogIsCancelled)
{
    CFileDialog dialog(TRUE, ".exp", nullptr, OFN_FILEMUSTEXIST, kExported);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
}

TEST_F(CFileDialogTest, AFileDialogNobodyExpectsFailsTheScriptNamingIt)
{
    CFileDialog dialog(FALSE, ".csv", "positions.csv", OFN_OVERWRITEPROMPT, "Entity Positions (*.csv)|*.csv||");
    try {
        dialog.DoModal();
        // Reached only if DoModal returns. With a driver present and nothing queued it has to
        // throw, and the message must say enough to identify the dialog.
        FAIL() << "an unexpected file dialog was answered";
    } catch (const UiDriverFailure& failure) {
        EXPECT_THAT(failure.what(), ::testing::StartsWith("unexpected save file dialog \"Save As\" ("));
        EXPECT_THAT(failure.what(),
                    ::testing::HasSubstr("name \"positions.csv\", filter 1 \"Entity Positions (*.csv)\""));
    }
}

} // namespace
