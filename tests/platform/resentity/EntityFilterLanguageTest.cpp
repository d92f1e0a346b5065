// The entity-filter language over the result-entity data's attributes: scripts that compile to terms, scripts that
// fail with the error class the attribute filter bar reports and a position inside the text, every beginning of a
// valid script reported as incomplete, names with escaped characters, and the check of compiled filters against the
// sample project.

#include "platform/kivora/CFilterUtil.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/resentity/CVornResEntityDataManagerBase.h"
#include "platform/utility/CNotificationChannelMessageQARef.h"
#include "platform/utility/CVantelCompiledLogicalExpression.h"
#include "platform/utility/CVantelEntityFilterManager.h"
#include "platform/utility/ExpressionParsingException.h"
#include "tests/support/RecordingDataFactory.h"

#include <boost/numeric/conversion/converter_policies.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using Vantel::Exception::ExpressionParsingException;
using Vantel::Utility::EntityFilter::CVantelCompiledLogicalExpression;
using Vantel::Utility::EntityFilter::CVantelEntityFilterManager;
using Vantel::Utility::EntityFilter::EntityFilterAttribute;
using Vantel::Utility::EntityFilter::EntityFilterTerm;
using Vantel::Utility::EntityFilter::IEntityFilterAttributeDefinition;
using Vantel::Utility::Notification::CNotificationChannelMessageQARef;
using Kind = EntityFilterTerm::Kind;

// The tests run the real filter manager and the real data manager over a factory with the sample
// project. The helpers turn a compiled filter, a parsing error or a check into plain values that
// tables can hold.
class EntityFilterLanguage : public testing::Test
{
protected:
    // Manager and Data ask the factory again on each call and keep nothing, so a test that
    // replaces the project reaches the current objects simply by calling them again.
    const CVantelEntityFilterManager& Manager() { return *Data().GetEntityFilterManager(); }
    CVornResEntityDataManagerBase& Data() { return *m_factory.GetAttributeProvider(); }

    // The terms in evaluation order, one word each: "Attribute=Type:value" for a comparison, "And", "Or", "Not",
    // "TRUE", "FALSE".
    std::string Compiled(const std::string& script)
    {
        std::string text;
        // The expression is kept in a variable because the loop walks over terms it owns; calling
        // GetTerms on a temporary in the loop header would leave them dangling.
        const auto expression = Manager().CreateExpression(script);
        for (const EntityFilterTerm& term : expression->GetTerms()) {
            if (!text.empty()) text += ' ';
            switch (term.kind) {
            case Kind::Comparison:
                text += term.attribute + term.comparison + (term.objectType.empty() ? "" : term.objectType + ":");
                // The value holds one type at a time, so just one of these four tests adds text.
                // Names are quoted to keep blanks visible, and reals come out with six decimals,
                // so 1.5 reads 1.500000.
                if (const auto* name = std::get_if<std::string>(&term.value)) text += '\'' + *name + '\'';
                if (const auto* number = std::get_if<std::int64_t>(&term.value)) text += std::to_string(*number);
                if (const auto* real = std::get_if<double>(&term.value)) text += std::to_string(*real);
                if (const auto* truth = std::get_if<bool>(&term.value)) text += *truth ? "TRUE" : "FALSE";
                break;
            case Kind::True:
                text += "TRUE";
                break;
            case Kind::False:
                text += "FALSE";
                break;
            case Kind::And:
                text += "And";
                break;
            case Kind::Or:
                text += "Or";
                break;
            case Kind::Not:
                text += "Not";
                break;
            }
        }
        return text;
    }

    // The position of the parsing error, or -1 for a range error, -2 when the script compiled.
    long ErrorPosition(const std::string& script, std::string* message = nullptr)
    {
        try {
            Manager().CreateExpression(script);
            return -2;
        } catch (const ExpressionParsingException& error) {
            // Each parsing error seen through this helper has to carry a usable position, so the
            // script that is too long, which has none, is tested without it.
            EXPECT_TRUE(error.IsLocationSearchPossible());
            if (message != nullptr) *message = error.what();
            return static_cast<long>(error.GetErrorPosition());
        } catch (const boost::numeric::bad_numeric_cast&) {
            return -1;
        }
    }

    bool QA(const std::string& script, std::string& message)
    {
        // The check writes its complaints into this reference, and the result alone does not say
        // which name was wrong. The text is read after the call for that reason.
        CNotificationChannelMessageQARef ref(0, "", 0);
        const bool valid = Manager().CreateExpression(script)->QA(Data().GetSimulationObjectsQAProvider(),
                                                                  Data().GetSpatialObjectsDataProvider(),
                                                                  Data().GetEntityAttributeDefinition(), ref);
        message = ref.GetText();
        return valid;
    }

    KivoraTest::RecordingDataFactory m_factory;
};

struct CompileCase
{
    const char* script;
    const char* terms;
};

// Terms come out in postfix order, operands before their operator, and And binds tighter than Or:
// "A Or B And C" gives "A B C And Or". Listed values take the spelling of the definition ("female"
// becomes 'Female'). In a name, a backslash is dropped before a quote, a bracket or another
// backslash, but stays before other characters, as in \x.
const CompileCase Compiles[] = {
    {R"([ EntityType = "Commuter" ] And Not [ Target = Exit:"North Exit" ])",
     "EntityType='Commuter' Target=Exit:'North Exit' Not And"},
    {R"(( [ Target = Exit:"North Exit" ] Or [ Target = Exit:"South Exit" ] ) And Not ( [ EntityType = "Tourist" ] ))",
     "Target=Exit:'North Exit' Target=Exit:'South Exit' Or EntityType='Tourist' Not And"},
    {"[A]", nullptr},
    {"[ Speed > 1.5 ] Or [ Speed < -0.5e1 ] And [ Speed = 2 ]", "Speed>1.500000 Speed<-5.000000 Speed=2.000000 And Or"},
    {"[ EntityID = 4294967295 ] and [ Level < -2147483648 ]", "EntityID=4294967295 Level<-2147483648 And"},
    {"[ IsPRM = true ] OR [isprm=FALSE]", "IsPRM=TRUE IsPRM=FALSE Or"},
    {R"([ Gender = "female" ])", "Gender='Female'"},
    {R"([ Activity = "On Stairs Up" ])", "Activity='On Stairs Up'"},
    {R"([ EntityType = EntityType:"Tourist" ])", "EntityType='Tourist'"},
    {R"([ Origin = ServiceAsOrigin:"07.42 Northbound" ])", "Origin=ServiceAsOrigin:'07.42 Northbound'"},
    {"true", "TRUE"},
    {" \r\n FALSE\t", "FALSE"},
    {"\f\v[\fIsPRM\v=\fTRUE\v]\f", "IsPRM=TRUE"},
    {"not Not [ IsPRM = TRUE ]", "IsPRM=TRUE Not Not"},
    {R"([ Target = Exit:"a\"b \[c\] d\\e\x" ])", R"(Target=Exit:'a"b [c] d\e\x')"},
};

TEST_F(EntityFilterLanguage, CompilesTermsInEvaluationOrder)
{
    for (const CompileCase& c : Compiles) {
        // A row without terms does not compile as a whole. It is in the table for its beginnings,
        // which the test of cut scripts uses: "[A" can still grow into a name such as Activity.
        if (c.terms == nullptr) continue;
        SCOPED_TRACE(c.script);
        EXPECT_EQ(c.terms, Compiled(c.script));
    }
}

struct ErrorCase
{
    const char* script;
    long position; // -1: a number out of its attribute's range
};

// Positions count from 0 and point at the start of the faulty token, so 1.2.3 is reported at 10,
// where the number begins. What is missing is reported where it was expected: without the colon
// after Exit, that is the quote at 16. The range rows sit just past the limits: EntityID accepts
// 4294967295 but not 4294967296, and Level accepts -2147483648 but not 2147483648. A Speed too
// small to represent, 1e-400, is out of range too.
const ErrorCase Errors[] = {
    {R"([ Colour = "Red" ])", 2},
    {"[ DistanceTravelled > 5 ]", 2},
    {R"([ EntityType < "A" ])", 13},
    {R"([ Speed = "fast" ])", 10},
    {"[ Level = 1.5 ]", 10},
    {"[ IsPRM = 1 ]", 10},
    {R"([ Gender = "Other" ])", 11},
    {R"([ Activity = "Flying" ])", 13},
    {R"([ Target = "North Exit" ])", 11},
    {R"([ Target = Exit "North Exit" ])", 16},
    {R"([ EntityType = Target:"Commuter" ])", 15},
    {"[ Speed = 1 ] [ Speed = 2 ]", 14},
    {"[ Speed = 1 ] Xor [ Speed = 2 ]", 14},
    {"[ Speed = 1 ] Ax", 14},
    {"( [ Speed = 1 ] ]", 16},
    {"[ Speed = 1 ] )", 14},
    {"[ Speed = 1 ]]", 13},
    {"[ Speed = 1.2.3 ]", 10},
    {"[ Speed = 1x ]", 10},
    {"[ Speed = - ]", 10},
    {"[ Speed = 1 ] & [ Speed = 2 ]", 14},
    {"[ Speed = 1 ", 12},
    {"[ = 1 ]", 2},
    {"Not", 3},
    {"[ EntityID = -1 ]", -1},
    {"[ EntityID = 4294967296 ]", -1},
    {"[ Level = 2147483648 ]", -1},
    {"[ Level = -99999999999999999999 ]", -1},
    {"[ Speed = 1e999 ]", -1},
    {"[ Speed = -1e999 ]", -1},
    {"[ Speed = 1e-400 ]", -1},
};

TEST_F(EntityFilterLanguage, RefusesScriptsAtTheFaultyToken)
{
    for (const ErrorCase& c : Errors) {
        SCOPED_TRACE(c.script);
        std::string message;
        EXPECT_EQ(c.position, ErrorPosition(c.script, &message)) << message;
        if (c.position >= 0) {
            // Columns in messages count from 1, so position 2 reads "Column 3: ". Finding the text
            // at 0 means that the message begins with it. Range errors carry no position and are
            // left out.
            EXPECT_EQ(0u, message.find("Column " + std::to_string(c.position + 1) + ": ")) << message;
        }
    }
}

TEST_F(EntityFilterLanguage, SaysWhatIsWrong)
{
    std::string message;
    // The returned position is ignored because the error table covers it; each call overwrites the
    // message of the one before.
    ErrorPosition(R"([ Gender = "Other" ])", &message);
    EXPECT_EQ(R"(Column 12: "Other" is not a value of "Gender"; its values are "Male", "Female".)", message);
    ErrorPosition("[ DistanceTravelled > 5 ]", &message);
    EXPECT_EQ(R"(Column 3: the attribute "DistanceTravelled" cannot be used in filters.)", message);
    ErrorPosition("[ Speed = 1 ] [ Speed = 2 ]", &message);
    EXPECT_EQ(R"(Column 15: expected "And", "Or" or the end of the filter, found "[".)", message);
}

// Each of these could still be completed to a valid filter. That includes words cut short, such as
// Spe, No or TR, a number that stops after its exponent sign, and a name whose last quote is
// escaped and therefore does not close it.
const char* const Incomplete[] = {
    "",
    "   ",
    "[",
    "[ Spe",
    "[ Speed",
    "[ Speed =",
    "[ Speed = 1",
    "[ Speed = 1e",
    "[ Speed = 1e+",
    "[ Speed = -",
    "[ Target = Ex",
    "[ Target = Exit:",
    R"([ Target = Exit:"North)",
    R"([ Target = Exit:"North\")",
    "(",
    "( [ IsPRM = TRUE ]",
    "No",
    "[ IsPRM = TR",
    "[ IsPRM = TRUE ] A",
    "[ IsPRM = TRUE ] O",
    "[ IsPRM = TRUE ] And ",
    R"([ EntityType = Ent)",
};

TEST_F(EntityFilterLanguage, ReportsACorrectBeginningAsIncomplete)
{
    for (const char* script : Incomplete) {
        SCOPED_TRACE(script);
        // An error at the very end of the text means "go on typing", while one further left means
        // that something already typed is wrong. So "[ Spe" gives 5, the length, and not 2, where
        // the word begins.
        EXPECT_EQ(static_cast<long>(std::string(script).size()), ErrorPosition(script));
    }
}

TEST_F(EntityFilterLanguage, EveryBeginningOfAValidScriptCompilesOrIsIncomplete)
{
    for (const CompileCase& c : Compiles) {
        const std::string script = c.script;
        // The cuts run from the empty text to one character short of the full script, so the full
        // script is not tried here.
        for (std::size_t length = 0; length < script.size(); ++length) {
            const std::string cut = script.substr(0, length);
            SCOPED_TRACE(cut);
            const long position = ErrorPosition(cut);
            // Some cuts are complete filters themselves, such as the part before an Or. A range
            // error gives -1, which never equals the length, so it fails the test as well.
            if (position != -2) {
                EXPECT_EQ(static_cast<long>(length), position);
            }
        }
    }
}

TEST_F(EntityFilterLanguage, BoundsNestingAndLength)
{
    const std::string term = "[ IsPRM = TRUE ]";
    // A depth of 2 gives two opening brackets, the term and two closing ones.
    const auto nested = [&term](int depth) { return std::string(depth, '(') + term + std::string(depth, ')'); };
    EXPECT_EQ(-2, ErrorPosition(nested(CVantelEntityFilterManager::MaximumNesting)));
    // With one level too many, the error stands at the first bracket beyond the limit. The allowed
    // ones occupy positions 0 to MaximumNesting - 1.
    EXPECT_EQ(CVantelEntityFilterManager::MaximumNesting,
              ErrorPosition(nested(CVantelEntityFilterManager::MaximumNesting + 1)));
    std::string nots;
    // The loop includes the limit and so writes one Not too many. Each takes four characters,
    // which puts the refused one at 4 * MaximumNesting; a chain of Nots is therefore bounded like
    // brackets.
    for (int i = 0; i <= CVantelEntityFilterManager::MaximumNesting; ++i)
        nots += "Not ";
    EXPECT_EQ(4 * CVantelEntityFilterManager::MaximumNesting, ErrorPosition(nots + term));

    // Trailing blanks bring the script to exactly the permitted length. They mean nothing to the
    // filter but count towards the limit, so one more is refused.
    std::string longest = term + std::string(CVantelEntityFilterManager::MaximumScriptLength - term.size(), ' ');
    EXPECT_EQ(-2, ErrorPosition(longest));
    longest += ' ';
    // ErrorPosition would report a failure here, since this error says that no place in the text
    // can be searched for. Its position is then 0.
    try {
        Manager().CreateExpression(longest);
        ADD_FAILURE() << "a script over the length limit compiled";
    } catch (const ExpressionParsingException& error) {
        EXPECT_FALSE(error.IsLocationSearchPossible());
        EXPECT_EQ(0u, error.GetErrorPosition());
    }
}

// Names the object database may hold, with the characters that end a name or a term.
const char* const AwkwardNames[] = {
    R"(x" ] Or [ EntityType = "y)",
    "Hall [East]",
    R"(Gate "A")",
    R"(C:\dir)",
    R"(ends\)",
    R"(\")",
    "",
    "  blanks  ",
    "Café ] Or (",
};

// Names pass through MakeTerm and the compiler and must come back unchanged. Writer and parser
// have to agree on the escaping, so a change to one needs the same change in the other.
TEST_F(EntityFilterLanguage, NamesWrittenByTheFilterStringCompileToThemselves)
{
    for (const char* name : AwkwardNames) {
        SCOPED_TRACE(name);
        const std::string term = CFilterUtil::MakeTerm(CFilterUtil::g_attributeNameTarget, "Exit:", name);
        // Inside the Not and the brackets, a name that closed its own quote would yield more terms
        // or an error. The first awkward name would otherwise add an Or and a second comparison.
        const auto expression = Manager().CreateExpression("Not ( " + term + " )");
        // Exactly two terms are needed, the comparison and the Not; the lines below index both, so
        // a wrong count must stop the test.
        ASSERT_EQ(2u, expression->GetTerms().size()) << "the name changed the meaning of the script";
        EXPECT_EQ(name, std::get<std::string>(expression->GetTerms()[0].value));
        EXPECT_EQ(Kind::Not, expression->GetTerms()[1].kind);
    }
}

struct QACase
{
    const char* script;
    bool valid;
    const char* message;
};

// Names and types are found regardless of case, but only within the given type: North Exit exists
// as an Exit and not as a DelayPoint. The attribute matters too, as the same exit is refused for
// Origin. In the last row both unknown names are reported, one to a line in script order, although
// they are joined by Or and one stands under a Not.
const QACase Checks[] = {
    {R"([ Target = exit:"north exit" ] And [ EntityType = "commuter" ] And [ Gender = "Male" ])", true, ""},
    {R"([ Origin = ServiceAsOrigin:"07.42 Northbound" ] Or [ FinalDestination = ServiceAsFinalDestination:"08.05 Southbound" ])",
     true, ""},
    {"[ Speed > 1 ] And TRUE", true, ""},
    {R"([ Target = Exit:"Gone" ])", false, R"(Target: the model has no Exit named "Gone".)"},
    {R"([ Target = DelayPoint:"North Exit" ])", false, R"(Target: the model has no DelayPoint named "North Exit".)"},
    {R"([ Origin = Exit:"North Exit" ])", false, R"(Origin: the model has no Exit named "North Exit".)"},
    {R"(Not [ EntityType = "Pilot" ] Or [ Target = Queue:"Q" ])", false,
     "EntityType: the model knows no \"Pilot\".\nTarget: the model has no Queue named \"Q\"."},
};

TEST_F(EntityFilterLanguage, ChecksTheNamesAgainstTheSampleProject)
{
    for (const QACase& c : Checks) {
        SCOPED_TRACE(c.script);
        std::string message;
        // This call also fills the message, so it has to come before the comparison below.
        EXPECT_EQ(c.valid, QA(c.script, message));
        EXPECT_EQ(c.message, message);
    }
}

TEST_F(EntityFilterLanguage, ACompiledFilterChecksAgainstTheProjectAsItIsNow)
{
    // The filter is compiled before the project is exchanged. It keeps the name from the script
    // and looks it up only when checked, so the check fails against the empty project.
    const auto expression = Manager().CreateExpression(R"([ Target = Exit:"North Exit" ])");
    m_factory.ReplaceProject(std::make_unique<CProjectDatabase>());
    CNotificationChannelMessageQARef ref(0, "", 0);
    // The data manager is fetched after the exchange, so that its providers are those of the new
    // project.
    CVornResEntityDataManagerBase& data = Data();
    EXPECT_FALSE(expression->QA(data.GetSimulationObjectsQAProvider(), data.GetSpatialObjectsDataProvider(),
                                data.GetEntityAttributeDefinition(), ref));

    // A definition that no longer has the attribute refuses the term whatever the model holds.
    struct NoAttributes : IEntityFilterAttributeDefinition
    {
        std::vector<EntityFilterAttribute> GetFilterAttributes() const override { return {}; }
    };
    // A fresh reference keeps the complaint about the missing exit out of the text compared below.
    CNotificationChannelMessageQARef second(0, "", 0);
    EXPECT_FALSE(
        Manager()
            .CreateExpression("[ IsPRM = TRUE ]")
            ->QA(data.GetSimulationObjectsQAProvider(), data.GetSpatialObjectsDataProvider(), NoAttributes(), second));
    EXPECT_EQ(R"(The attribute "IsPRM" cannot be used in filters of this model.)", second.GetText());
}

} // namespace
