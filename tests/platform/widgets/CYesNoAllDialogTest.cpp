/*
 * Runs the yes/no/all dialog modally with a scripted user and checks which answer comes back. Each
 * case names a mode, an action on the open dialog and the expected answer; the handler registered
 * with the driver checks caption and text, then performs the action, which has to close the
 * dialog. A last test opens the dialog with no driver at all.
 */
#include "platform/halvix/CYesNoAllDialog.h"

#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

constexpr const char* Question = "Links from this gate to the objects shown below will be removed. Do you still "
                                 "wish to continue?";

struct AnswerCase
{
    const char* name;
    CYesNoAllDialog::DialogMode mode;
    std::function<void(DialogView&)> act;
    int answer;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name when a
// test fails, as a std::function has no readable form.
void PrintTo(const AnswerCase& c, std::ostream* out)
{
    *out << c.name;
}

class CYesNoAllDialogTest : public ::testing::TestWithParam<AnswerCase>
{
};

TEST_P(CYesNoAllDialogTest, AnswersWhatTheUserChose)
{
    UiDriver ui;
    // The handler must be in place before DoModal, which returns only when the dialog has ended.
    // GetParam is static, so the lambda needs no capture.
    ui.OnDialog(CYesNoAllDialog::IDD, [](DialogView& d) {
        EXPECT_EQ("Gate type change", d.Caption());
        EXPECT_EQ(Question, d.Text(CYesNoAllDialog::IDC_MESSAGE));
        GetParam().act(d);
    });
    CYesNoAllDialog dialog("Gate type change", Question, nullptr, GetParam().mode);
    EXPECT_EQ(GetParam().answer, dialog.DoModal());
    // The answer can still be read from the object after the window has gone, and must equal
    // DoModal's result.
    EXPECT_EQ(GetParam().answer, dialog.GetAnswer());
}

// Escape and the close box both give the plain e_no, not e_noToAll, so dismissing one question
// does not answer the following ones.
const AnswerCase kAnswers[] = {
    {"Yes", CYesNoAllDialog::e_yesNoAll, [](DialogView& d) { d.Click("Yes"); }, CYesNoAllDialog::e_yes},
    {"YesToAll", CYesNoAllDialog::e_yesNoAll, [](DialogView& d) { d.Click("Yes to All"); },
     CYesNoAllDialog::e_yesToAll},
    {"No", CYesNoAllDialog::e_yesNoAll, [](DialogView& d) { d.Click("No"); }, CYesNoAllDialog::e_no},
    {"NoToAll", CYesNoAllDialog::e_yesNoAll, [](DialogView& d) { d.Click("No to All"); }, CYesNoAllDialog::e_noToAll},
    {"EnterIsYes", CYesNoAllDialog::e_yesNoAll, [](DialogView& d) { d.PressKey(VK_RETURN); }, CYesNoAllDialog::e_yes},
    {"EscapeIsNo", CYesNoAllDialog::e_yesNoAll, [](DialogView& d) { d.PressKey(VK_ESCAPE); }, CYesNoAllDialog::e_no},
    {"CloseBoxIsNo", CYesNoAllDialog::e_yesNoAll, [](DialogView& d) { d.Close(); }, CYesNoAllDialog::e_no},
    {"YesOnly", CYesNoAllDialog::e_yesNo,
     [](DialogView& d) {
         EXPECT_FALSE(d.IsVisible("Yes to All"));
         EXPECT_FALSE(d.IsVisible("No to All"));
         d.Click("Yes");
     },
     CYesNoAllDialog::e_yes},
    {"NoOnly", CYesNoAllDialog::e_yesNo, [](DialogView& d) { d.Click("No"); }, CYesNoAllDialog::e_no},
};

// The names go in unchanged, so a new case needs a unique one made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Answers, CYesNoAllDialogTest, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

// With no driver alive nobody can press a button, and the dialog answers e_no instead of waiting.
// The parent and mode arguments are left to their defaults.
TEST(CYesNoAllDialogWithoutUser, AnswersNo)
{
    CYesNoAllDialog dialog("Delete Scenario Profile", Question);
    EXPECT_EQ(CYesNoAllDialog::e_no, dialog.DoModal());
}

} // namespace
