// Message boxes and beeps reach the newest installed service, which records them and gives the answer.

#include "platform/win/MessageBoxService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(MessageBoxService, WithNoServiceABoxAnswersItsDefaultButtonAndIsRecorded)
{
    struct Case
    {
        const char* name;
        UINT type;
        int answer;
    };
    // The default-button flag picks the answer: with MB_YESNO | MB_DEFBUTTON2 the second button is
    // No, so IDNO. MB_OK has a single button, so a third default falls back to IDOK.
    const Case cases[] = {
        {"OK", MB_OK, IDOK},
        {"Yes/No", MB_YESNO | MB_ICONEXCLAMATION, IDYES},
        {"Yes/No, second default", MB_YESNO | MB_DEFBUTTON2, IDNO},
        {"Yes/No/Cancel, third default", MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {"Retry/Cancel", MB_RETRYCANCEL | MB_ICONSTOP, IDRETRY},
        {"OK, default past the last button", MB_OK | MB_DEFBUTTON3, IDOK},
    };
    // The fallback is shared and keeps its records from box to box, so each pass looks only at the
    // last entry.
    Headless::MessageBoxService& fallback = Headless::MessageBoxService::Fallback();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.answer, MessageBox(nullptr, c.name, "Caption", c.type));
        ASSERT_FALSE(fallback.Boxes().empty());
        EXPECT_EQ(c.name, fallback.Boxes().back().text);
        EXPECT_EQ(c.type, fallback.Boxes().back().type);
        EXPECT_EQ(c.answer, fallback.Boxes().back().answer);
    }
}

TEST(MessageBoxService, TheNewestServiceRecordsTextCaptionAndFlagsAndGivesItsAnswers)
{
    Headless::MessageBoxService outer;
    {
        Headless::MessageBoxService inner;
        // One answer for two boxes: the first takes IDNO, the second finds the queue empty and
        // gets Yes, the default.
        inner.QueueAnswer(IDNO);
        EXPECT_EQ(IDNO, MessageBox(nullptr, "Gate type change", "Confirm", MB_YESNO | MB_ICONEXCLAMATION));
        EXPECT_EQ(IDYES, MessageBox(nullptr, "Again?", nullptr, MB_YESNO)) << "answers used up: the default button";
        ASSERT_EQ(2u, inner.Boxes().size());
        EXPECT_EQ("Gate type change", inner.Boxes()[0].text);
        EXPECT_EQ("Confirm", inner.Boxes()[0].caption);
        EXPECT_EQ(MB_YESNO | MB_ICONEXCLAMATION, inner.Boxes()[0].type);
        EXPECT_EQ("Error", inner.Boxes()[1].caption) << "a box without caption reads \"Error\"";
        MessageBeep(MB_ICONHAND);
        EXPECT_EQ(std::vector<UINT>{MB_ICONHAND}, inner.Beeps());
    }
    // The inner service has gone, so the outer one is the newest again. Its single record shows
    // that the inner boxes were not passed on to it.
    MessageBox(nullptr, "After", "", MB_OK);
    ASSERT_EQ(1u, outer.Boxes().size());
    EXPECT_EQ("After", outer.Boxes()[0].text);
}

TEST(MessageBoxService, AnAnswerTheBoxDoesNotOfferIsAScriptError)
{
    Headless::MessageBoxService service;
    // A box with only an OK button cannot return IDYES, so the call throws and a wrong script does
    // not go unnoticed.
    service.QueueAnswer(IDYES);
    EXPECT_THROW(MessageBox(nullptr, "This object is protected from deletion.", "Error", MB_OK | MB_ICONEXCLAMATION),
                 std::invalid_argument);
}

TEST(MessageBoxService, ADerivedServiceChoosesItsOwnAnswers)
{
    class Refuser : public Headless::MessageBoxService
    {
    protected:
        int Answer(const Headless::MessageBoxCall& box) override
        {
            // Decides one question by its text and leaves the others to the base class. "Delete?"
            // would get IDYES by default, so IDNO proves that the override was asked; "Done" gets
            // the usual IDOK.
            return box.text == "Delete?" ? IDNO : MessageBoxService::Answer(box);
        }
    } refuser;
    EXPECT_EQ(IDNO, MessageBox(nullptr, "Delete?", "", MB_YESNO));
    EXPECT_EQ(IDOK, MessageBox(nullptr, "Done", "", MB_OKCANCEL));
}

} // namespace
