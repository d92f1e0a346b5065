/*
 * Checks conditions from text to compiled terms, through an archive and inside the struct that
 * chooses between a named and a local condition. Compile turns text into terms and Canonical
 * writes terms back as text, so results can be compared in either form. Terms and text are set
 * separately on both kinds of condition, and a test that sets one without the other sees them
 * disagree.
 */
#include "platform/kivora/CConditionStruct.h"
#include "platform/kivora/CKivNamedCondition.h"
#include "platform/mfc/CException.h"
#include "platform/pellix/CVantelArchive.h"
#include "platform/utility/CVornLogicClauseParserConditional.h"
#include "platform/utility/CVornLogicManager.h"
#include "tests/support/ArchiveBuffer.h"
#include "tests/support/WordSetDataProvider.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using namespace Vantel::Utility::Logic;
using KivoraTest::ArchiveBuffer;

// The provider is static, so it is built once and shared by later calls; texts may name just its
// two parameters. A text that fails to compile marks the test as failed but does not stop it, and
// the terms are returned as they are.
LogicTerms Compile(const std::string& text)
{
    static WordSetDataProvider provider{"Analysis #1::Count Inside", "Platform Occupancy::Entity Density"};
    CVornLogicClauseParserConditional parser(provider, provider.GetWordSet());
    LogicTerms terms;
    CString error;
    EXPECT_TRUE(CVornLogicManager::String2Filter(parser, terms, CString(text.c_str()), error)) << error.GetString();
    return terms;
}

std::string Canonical(const LogicTerms& terms)
{
    std::string text;
    EXPECT_TRUE(CVornLogicManager::GetInstance().Filter2String(terms, text));
    return text;
}

TEST(NamedCondition, StoredWithItsTermsReloadsEqual)
{
    // Parameters, numbers and every kind of operator the language writes.
    const std::string text = "[Analysis #1::Count Inside + 2 > 10] And Not ( [Platform Occupancy::Entity Density "
                             "<= 1.5] Or [Analysis #1::Count Inside = 0] )";
    CKivNamedCondition condition;
    condition.SetDescription("Concourse Crowded");
    condition.SetCondition(text, Compile(text));

    ArchiveBuffer file;
    file.Store([&](CVantelArchive& archive) { archive.WriteObject(&condition); });
    // ReadObject hands back a new object, which this pointer then owns and deletes.
    std::unique_ptr<CGenericObject> loaded;
    file.Load([&](CVantelArchive& archive) {
        loaded.reset(archive.ReadObject(&CKivNamedCondition::classCKivNamedCondition));
    });

    ASSERT_NE(nullptr, loaded);
    auto& reloaded = static_cast<CKivNamedCondition&>(*loaded);
    EXPECT_TRUE(reloaded.IsEqualTo(condition));
    EXPECT_TRUE(AreEqualTerms(condition.GetTerms(), reloaded.GetTerms()));
    EXPECT_EQ(text, reloaded.GetCondition(false)) << "the text as written";
    // With true the text is rendered from the terms, so it is compared with a fresh compile and
    // not with the text as typed.
    EXPECT_EQ(Canonical(Compile(text)), reloaded.GetCondition(true));
    ASSERT_FALSE(reloaded.GetTerms().empty());
    EXPECT_EQ(ModelStatisticDataId, reloaded.GetTerms().front()->GetParameter()->GetDataId());
}

TEST(NamedCondition, TextThatDidNotCompileIsItsOwnCanonicalText)
{
    // Without terms there is nothing to render, so asking for the canonical form falls back to the
    // stored text.
    CKivNamedCondition condition;
    condition.SetCondition("[Analysis #1::Count Inside >", {});
    EXPECT_EQ("[Analysis #1::Count Inside >", condition.GetCondition(true));
}

TEST(LogicTermList, TermOfUnknownKindOrOperatorRefusesTheFile)
{
    // The pairs are kind, then operator. 7 and -1 fail as kinds; 11 and -1 fail as operators of
    // kind 2, so both ends of each range are tried.
    for (const auto& term : {std::pair<std::int32_t, std::int32_t>{7, 0}, {-1, 0}, {2, 11}, {2, -1}}) {
        const std::int32_t kind = term.first;
        const std::int32_t operation = term.second;
        SCOPED_TRACE(kind);
        ArchiveBuffer file;
        // Written by hand in the order the list reads: a count of one, then kind and operator.
        // Nothing follows, so a reader that went past the bad number would run out of data instead
        // of reporting badIndex.
        file.Store([&](CVantelArchive& archive) {
            archive.WriteCount(1);
            archive << kind << operation;
        });
        LogicTermList terms;
        EXPECT_EQ(CArchiveException::badIndex, ArchiveBuffer::ArchiveFailure([&] {
                      file.Load([&](CVantelArchive& archive) { terms.Transfer(archive); });
                  }));
        // A failed load must not leave a half-read term behind.
        EXPECT_TRUE(terms.GetTerms().empty());
    }
}

class ConditionStructTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_named.SetCondition("[Analysis #1::Count Inside > 10]", Compile("[Analysis #1::Count Inside > 10]"));
        LogicTerms local = Compile(LocalText);
        // This overload empties the caller's list, which is why the terms are held in a variable
        // and checked afterwards. The dialog text is not derived from them and has to be set as
        // well.
        m_struct.SetCondition(local);
        EXPECT_TRUE(local.empty()) << "the terms move into the struct";
        m_struct.SetConditionStringForDialog(LocalText);
    }

    static constexpr const char* LocalText = "[Platform Occupancy::Entity Density < 2]";
    // Declared before the struct that comes to point at it, so it is destroyed after it.
    CKivNamedCondition m_named;
    CConditionStruct m_struct;
};

TEST_F(ConditionStructTest, NamedConditionIsInForceWhileUsedAndTheLocalOneIsKept)
{
    // The argument true asks for the condition in force, false for the local one. Choosing a named
    // condition changes the first answer and leaves the second alone.
    m_struct.SetCondition(&m_named);
    EXPECT_TRUE(m_struct.m_usesNamedCondition);
    EXPECT_EQ(&m_named, m_struct.m_namedCondition.Get());
    EXPECT_TRUE(AreEqualTerms(m_named.GetTerms(), m_struct.GetCondition(true)));
    EXPECT_EQ(CString("[Analysis #1::Count Inside > 10]"), m_struct.GetConditionString(true));
    EXPECT_TRUE(AreEqualTerms(Compile(LocalText), m_struct.GetCondition(false)));
    EXPECT_EQ(CString(LocalText), m_struct.GetConditionString(false));

    // Null ends the use of the named condition, and the local terms and text come back into force
    // without being set again.
    m_struct.SetCondition(nullptr);
    EXPECT_FALSE(m_struct.m_usesNamedCondition);
    EXPECT_TRUE(AreEqualTerms(Compile(LocalText), m_struct.GetCondition(true)));
    EXPECT_EQ(CString(LocalText), m_struct.GetConditionString(true));
}

TEST_F(ConditionStructTest, AssignConditionTakesTheFallbackOnlyForEmptyTerms)
{
    // The struct is given its own terms here, so the assignment has to keep them intact while
    // ignoring the fallback.
    m_struct.AssignCondition(m_struct.GetCondition(false), m_named.GetTerms());
    EXPECT_TRUE(AreEqualTerms(Compile(LocalText), m_struct.GetCondition(false)));

    m_struct.AssignCondition({}, m_named.GetTerms());
    EXPECT_TRUE(AreEqualTerms(m_named.GetTerms(), m_struct.GetCondition(false)));
}

} // namespace
