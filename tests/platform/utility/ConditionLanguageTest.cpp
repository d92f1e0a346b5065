/*
 * Tests the condition language in both directions: text is compiled into a list of terms in
 * evaluation order, and terms are written back as canonical text. Compiling needs a parser built
 * from a data provider, which makes the parameters, and a word set, which holds the names and
 * keywords; the Compile helpers wrap these steps. Accepted texts are checked by their postfix
 * form, their canonical text and a second compilation of that text. Refused texts must give an
 * exact message with line and column and leave no terms. Further tests cover the nesting limit, a
 * provider that refuses or throws, and term lists built by hand that no text could produce.
 */
#include "platform/utility/CVornLogicClauseParserConditional.h"
#include "platform/utility/CVornLogicManager.h"
#include "tests/support/WordSetDataProvider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Vantel::Utility::Logic;

// One provider for the tests that need no special behaviour, built on the first call. The names
// are chosen to be awkward: "A::B" begins "A::B C", and others hold " - ", brackets, a leading
// digit, a non-ASCII letter or a "/", so a name cannot be found by splitting at spaces or
// operators.
WordSetDataProvider& Provider()
{
    static WordSetDataProvider provider{"Analysis #1::Count Inside",
                                        "Analysis #1::Entity Density",
                                        "Analysis #2::Count Inside",
                                        "Analysis #2::Entity Density",
                                        "Analysis #3::Count Inside",
                                        "A::B",
                                        "A::B C",
                                        "1st Floor::Speed",
                                        "Exit - North::Egress",
                                        "Hall [East]::Speed",
                                        "Zürich::Speed",
                                        "Entity Count / Flow Rate"};
    return provider;
}

// What one compilation gave. On success `error` is empty; on refusal `terms` is empty and `error`
// says what is wrong and where.
struct Compiled
{
    bool ok;
    std::string error;
    LogicTerms terms;
};

// Takes the word set separately from the provider, so a test can let the parser know fewer names
// than the provider could make.
Compiled Compile(const std::string& text, CVornLogicDataProvider& provider, const std::set<std::string>& words)
{
    CVornLogicClauseParserConditional parser(provider, words);
    Compiled result{false, "", {}};
    CString error;
    result.ok = CVornLogicManager::String2Filter(parser, result.terms, CString(text.c_str()), error);
    result.error = error.GetString();
    return result;
}

Compiled Compile(const std::string& text)
{
    return Compile(text, Provider(), Provider().GetWordSet());
}

// Writes the terms back as text. The check inside marks the calling test as failed if the terms
// form no condition, but execution goes on with whatever text there is.
std::string Canonical(const LogicTerms& terms)
{
    std::string text;
    EXPECT_TRUE(CVornLogicManager::GetInstance().Filter2String(terms, text));
    return text;
}

// The terms in evaluation order, names in braces: "{A::B} 1 > {A::B C} 2 < And".
std::string Postfix(const LogicTerms& terms)
{
    // Indexed by the operator's enumerator, so the order here must be that of
    // CVornLogicTerm::Operator; an operator inserted there needs its text inserted at the same
    // place.
    static const char* const operators[] = {"+", "-", "<", "<=", "=", "<>", ">=", ">", "And", "Or", "Not"};
    std::string text;
    for (const auto& term : terms) {
        if (!text.empty()) text += ' ';
        switch (term->GetKind()) {
        case CVornLogicTerm::e_parameter:
            text += "{" + term->GetParameter()->GetName() + "}";
            break;
        case CVornLogicTerm::e_number: {
            // std::to_string writes six decimals: 1.5 gives "1.500000" and is cut to "1.5", while
            // 10 gives "10.000000", is cut to "10." and then loses the point. The point stops the
            // cutting, so the zero of 10 survives. Numbers below the sixth decimal show as 0, so
            // this form cannot tell them apart.
            std::string number = std::to_string(term->GetNumber());
            number.erase(number.find_last_not_of('0') + 1);
            if (number.back() == '.') number.pop_back();
            text += number;
            break;
        }
        case CVornLogicTerm::e_operator:
            text += operators[term->GetOperator()];
            break;
        }
    }
    return text;
}

// Builds a list by hand, without the parser, so that tests can form sequences the language cannot
// express.
LogicTerms Terms(std::initializer_list<std::shared_ptr<CVornLogicTerm>> terms)
{
    return LogicTerms(terms);
}

std::shared_ptr<CVornLogicTerm> Op(CVornLogicTerm::Operator operation)
{
    return std::make_shared<CVornLogicTerm>(operation);
}

// The double argument selects the term's number constructor, where `Op` selects the operator one.
// Infinity and not-a-number pass through here as well.
std::shared_ptr<CVornLogicTerm> Number(double number)
{
    return std::make_shared<CVornLogicTerm>(number);
}

std::string Repeat(const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

TEST(ConditionLanguageTest, TheEditorsExamplesCompileAndAreTheirOwnCanonicalText)
{
    // Each text is already canonical, so writing the compiled terms must give back the same
    // characters. In the fourth example the Not follows the And in the postfix form, because the
    // parentheses make it apply to the whole group.
    const struct
    {
        const char* text;
        const char* postfix;
    } examples[] = {
        {"[Analysis #1::Count Inside > 10]", "{Analysis #1::Count Inside} 10 >"},
        {"[Analysis #1::Entity Density + 1.5 > Analysis #2::Entity Density]",
         "{Analysis #1::Entity Density} 1.5 + {Analysis #2::Entity Density} >"},
        {"[Analysis #1::Entity Density > 0.75] And [Analysis #1::Entity Density < 2.5]",
         "{Analysis #1::Entity Density} 0.75 > {Analysis #1::Entity Density} 2.5 < And"},
        {"Not ([Analysis #1::Count Inside < 5] And [Analysis #2::Count Inside < 7]) Or [Analysis #3::Count Inside > "
         "20]",
         "{Analysis #1::Count Inside} 5 < {Analysis #2::Count Inside} 7 < And Not {Analysis #3::Count Inside} 20 > Or"},
        {"[Analysis #1::Count Inside + Analysis #2::Count Inside + Analysis #3::Count Inside < 30]",
         "{Analysis #1::Count Inside} {Analysis #2::Count Inside} + {Analysis #3::Count Inside} + 30 <"},
    };
    for (const auto& example : examples) {
        SCOPED_TRACE(example.text);
        const Compiled compiled = Compile(example.text);
        ASSERT_TRUE(compiled.ok) << compiled.error;
        EXPECT_EQ("", compiled.error);
        EXPECT_EQ(example.postfix, Postfix(compiled.terms));
        EXPECT_EQ(example.text, Canonical(compiled.terms));
    }
}

// Grouping, spacing, numbers, comparisons and names that share a beginning or hold operators, brackets and digits;
// each text's canonical form compiles to the same terms again.
TEST(ConditionLanguageTest, AcceptedTextsCompileInOrderAndRoundTrip)
{
    // And binds tighter than Or, so the first case ends in "And Or". Equal operators group from
    // the left: the parentheses in "a Or (b Or c)" carry meaning and are kept, while those in "(a
    // Or b) Or c" are dropped. Not applies to the nearest clause unless parentheses widen it.
    const struct
    {
        const char* text;
        const char* postfix;
        // The spacing is normalised and numbers are rewritten in a short form: .5 becomes 0.5 and
        // 1e3 becomes 1000. 4.9406564584124654e-324, the smallest positive double, becomes 5e-324,
        // which still reads back as the same value although the postfix helper shows it as 0. A
        // minus after an operand subtracts; one where an operand is due belongs to the number, as
        // in "- -1".
        const char* canonical;
    } cases[] = {
        {"[A::B > 1] Or [A::B < 0] And [A::B = 2]", "{A::B} 1 > {A::B} 0 < {A::B} 2 = And Or",
         "[A::B > 1] Or [A::B < 0] And [A::B = 2]"},
        {"([A::B > 1] Or [A::B < 0]) And [A::B = 2]", "{A::B} 1 > {A::B} 0 < Or {A::B} 2 = And",
         "([A::B > 1] Or [A::B < 0]) And [A::B = 2]"},
        {"[A::B > 1] Or ([A::B < 0] Or [A::B = 2])", "{A::B} 1 > {A::B} 0 < {A::B} 2 = Or Or",
         "[A::B > 1] Or ([A::B < 0] Or [A::B = 2])"},
        {"(([A::B > 1]) Or [A::B < 0]) Or [A::B = 2]", "{A::B} 1 > {A::B} 0 < Or {A::B} 2 = Or",
         "[A::B > 1] Or [A::B < 0] Or [A::B = 2]"},
        {"Not [A::B > 1] And [A::B < 2]", "{A::B} 1 > Not {A::B} 2 < And", "Not [A::B > 1] And [A::B < 2]"},
        {"Not Not([A::B > 1])", "{A::B} 1 > Not Not", "Not Not [A::B > 1]"},
        {"[A::B>1]And[A::B C<=2]Or Not[A::B>=3]", "{A::B} 1 > {A::B C} 2 <= And {A::B} 3 >= Not Or",
         "[A::B > 1] And [A::B C <= 2] Or Not [A::B >= 3]"},
        {"\t[ A::B\r\n <> 4 ]\n\nAnd\r[A::B = 5]", "{A::B} 4 <> {A::B} 5 = And", "[A::B <> 4] And [A::B = 5]"},
        {"[A::B - 1 - 2 + A::B C > -5]", "{A::B} 1 - 2 - {A::B C} + -5 >", "[A::B - 1 - 2 + A::B C > -5]"},
        {"[A::B-1>.5]", "{A::B} 1 - 0.5 >", "[A::B - 1 > 0.5]"},
        {"[A::B - -1. < 1e3]", "{A::B} -1 - 1000 <", "[A::B - -1 < 1000]"},
        {"[A::B > 4.9406564584124654e-324]", "{A::B} 0 >", "[A::B > 5e-324]"},
        {"[2.5E-2 = 0 - -0]", "0.025 0 -0 - =", "[0.025 = 0 - -0]"},
        {"[A::B C + 1 > A::B]", "{A::B C} 1 + {A::B} >", "[A::B C + 1 > A::B]"},
        {"[1st Floor::Speed > 1]", "{1st Floor::Speed} 1 >", "[1st Floor::Speed > 1]"},
        {"[Exit - North::Egress-Exit - North::Egress > 0]", "{Exit - North::Egress} {Exit - North::Egress} - 0 >",
         "[Exit - North::Egress - Exit - North::Egress > 0]"},
        {"[Hall [East]::Speed > 1]", "{Hall [East]::Speed} 1 >", "[Hall [East]::Speed > 1]"},
        {"[Zürich::Speed < Entity Count / Flow Rate]", "{Zürich::Speed} {Entity Count / Flow Rate} <",
         "[Zürich::Speed < Entity Count / Flow Rate]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Compiled compiled = Compile(c.text);
        ASSERT_TRUE(compiled.ok) << compiled.error;
        EXPECT_EQ(c.postfix, Postfix(compiled.terms));
        const std::string canonical = Canonical(compiled.terms);
        EXPECT_EQ(c.canonical, canonical);
        const Compiled again = Compile(canonical);
        ASSERT_TRUE(again.ok) << again.error;
        // Compares the terms themselves, because the postfix text is rounded to six decimals and
        // would hide a number that changed slightly on the way through the canonical text.
        EXPECT_TRUE(AreEqualTerms(compiled.terms, again.terms));
    }
}

TEST(ConditionLanguageTest, MalformedTextIsRefusedWithWhatAndWhere)
{
    // Lines and columns count from 1, and a missing bracket is reported one place past the end:
    // "[A::B > 1" has 9 characters, so column 10. "\r\n" is one line break, and a lone "\r" or
    // "\n" is one too. Columns count characters, not bytes: the "ü" before the misspelt name takes
    // one column, which gives 25.
    const struct
    {
        const char* text;
        // Compared in full, so a changed wording has to be changed here too. Numbers that overflow
        // (1e999) or underflow to nothing (1e-400) are out of range, not malformed. A sign must
        // touch its digits, so "- 1" is no number. A long token is quoted with its first 40
        // characters and "...".
        const char* error;
    } cases[] = {
        {"", "The condition cannot be empty"},
        {" \r\n\t ", "The condition cannot be empty"},
        {"[A::B > 1", "Line 1, column 10: missing \"]\" to close the \"[\" at line 1, column 1."},
        {"[A::B >", "Line 1, column 8: missing \"]\" to close the \"[\" at line 1, column 1."},
        {"[A::B > 1] And ([A::B > 2]", "Line 1, column 27: missing \")\" to close the \"(\" at line 1, column 16."},
        {"[A::B > 1])", "Line 1, column 11: \")\" has no matching \"(\"."},
        {"()", "Line 1, column 2: expected a clause \"[...]\", \"(\" or \"Not\", found \")\"."},
        {"[Analysis #9::Count Inside > 1]", "Line 1, column 2: unknown name \"Analysis #9::Count Inside\"."},
        {"[a::b > 1]", "Line 1, column 2: unknown name \"a::b\"."},
        {"[A::B CD > 1]", "Line 1, column 2: unknown name \"A::B CD\"."},
        {"[A::B > 1e]", "Line 1, column 9: \"1e\" is not a number."},
        {"[A::B > 1e+]", "Line 1, column 9: \"1e+\" is not a number."},
        {"[A::B > 0x10]", "Line 1, column 9: \"0x10\" is not a number."},
        {"[A::B > 1,5]", "Line 1, column 9: \"1,5\" is not a number."},
        {"[A::B > 1..2]", "Line 1, column 9: \"1..2\" is not a number."},
        {"[A::B > 1e999]", "Line 1, column 9: the number \"1e999\" is out of range."},
        {"[A::B > 1e-400]", "Line 1, column 9: the number \"1e-400\" is out of range."},
        {"[A::B > - 1]", "Line 1, column 9: expected a name or a number, found \"-\"."},
        {"[A::B > ]", "Line 1, column 9: expected a name or a number, found \"]\"."},
        {"[A::B]", "Line 1, column 6: the clause has no comparison; expected \"<\", \"<=\", \"=\", \"<>\", \">=\" or "
                   "\">\"."},
        {"[A::B > 1 < 2]", "Line 1, column 11: a clause holds one comparison; expected \"+\", \"-\" or \"]\"."},
        {"[1 2 > 1]", "Line 1, column 4: expected \"+\", \"-\" or a comparison, found \"2\"."},
        {"[A::B > 1] and [A::B < 2]", "Line 1, column 12: \"and\" must be written \"And\"."},
        {"NOT [A::B > 1]", "Line 1, column 1: \"NOT\" must be written \"Not\"."},
        {"[A::B > 1] And", "Line 1, column 15: expected a clause \"[...]\", \"(\" or \"Not\", found the end of the "
                           "condition."},
        {"[A::B > 1] Andy [A::B < 2]", "Line 1, column 12: expected \"And\", \"Or\" or the end of the condition, found "
                                       "\"Andy\"."},
        {"[A::B > 1] [A::B < 2]", "Line 1, column 12: expected \"And\", \"Or\" or the end of the condition, found "
                                  "\"[\"."},
        {"([A::B > 1] [A::B < 2])", "Line 1, column 13: expected \"And\", \"Or\" or \")\", found \"[\"."},
        {"A::B > 1", "Line 1, column 1: the name \"A::B\" must stand in a comparison in brackets, such as \"[A::B > "
                     "0]\"."},
        {"[A::B > 1]\r\nAnd\n[Zürich::Speed > 1] Or [Zürich::Sped > 1]",
         "Line 3, column 25: unknown name \"Zürich::Sped\"."},
        {"[A::B > 1]\rOr [", "Line 2, column 5: missing \"]\" to close the \"[\" at line 2, column 4."},
        {"[A::B > 123456789012345678901234567890123456789012345678901234567890x]",
         "Line 1, column 9: \"1234567890123456789012345678901234567890...\" is not a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Compiled compiled = Compile(c.text);
        EXPECT_FALSE(compiled.ok);
        EXPECT_EQ(c.error, compiled.error);
        // A refusal must not hand over the terms read before the error, for example those of a
        // valid first clause.
        EXPECT_TRUE(compiled.terms.empty());
    }
}

TEST(ConditionLanguageTest, NestingIsBoundedNotTheStack)
{
    const int limit = CVornLogicClauseParserConditional::MaximumNesting;
    const std::string clause = "[A::B > 1]";
    // Exactly at the limit the text is still accepted. Redundant parentheses leave no trace in the
    // terms, so the canonical text is the bare clause.
    const Compiled deepest = Compile(Repeat("(", limit) + clause + Repeat(")", limit));
    ASSERT_TRUE(deepest.ok) << deepest.error;
    EXPECT_EQ(clause, Canonical(deepest.terms));

    // Unlike parentheses, each Not stays as a term. Writing the text and compiling it again must
    // therefore also cope with the full depth.
    const Compiled notsAtTheLimit = Compile(Repeat("Not ", limit) + clause);
    ASSERT_TRUE(notsAtTheLimit.ok) << notsAtTheLimit.error;
    EXPECT_TRUE(AreEqualTerms(notsAtTheLimit.terms, Compile(Canonical(notsAtTheLimit.terms)).terms));

    // Long chains and sums are no nesting.
    const Compiled chain = Compile(Repeat(clause + " Or ", 20000) + "[" + Repeat("A::B + ", 20000) + "1 > 0]");
    // 20000 joined clauses followed by a sum of 20000 names stay at one level, so neither the
    // limit nor a recursion per element may stop the compiler, the writer or the comparison.
    ASSERT_TRUE(chain.ok) << chain.error;
    EXPECT_TRUE(AreEqualTerms(chain.terms, Compile(Canonical(chain.terms)).terms));

    const Compiled tooDeep = Compile(Repeat("(", limit + 1) + clause + Repeat(")", limit + 1));
    // With one parenthesis too many, the 101st is the one reported, at column 101. The 100 in the
    // message is MaximumNesting, so a change of that constant has to be followed here and in the
    // search below.
    EXPECT_EQ("Line 1, column 101: parentheses and \"Not\" are nested more than 100 deep.", tooDeep.error);
    // The depth must be refused while reading, before the call stack runs out. Two of these texts
    // also never close their parentheses, yet the nesting is what gets reported, because it is met
    // first.
    for (const std::string& text : {Repeat("(", 200000), Repeat("Not ", 100000) + clause, Repeat("Not (", 50000)}) {
        const Compiled hostile = Compile(text);
        EXPECT_FALSE(hostile.ok);
        EXPECT_NE(std::string::npos, hostile.error.find("nested more than 100 deep"));
    }
}

// A provider that records what it is asked, and refuses or fails on request.
class ProbingProvider : public WordSetDataProvider
{
public:
    // Knows the single name "A::B", which is enough, since these tests are about what the provider
    // is asked and how its answer is treated.
    ProbingProvider() : WordSetDataProvider{"A::B"} {}

    bool CreateParameter(const std::string& name, const std::string& valueText, CLogicParameter<double>*& parameter,
                         CVornLogicValue*& value) override
    {
        // Recorded before either failure can happen, so refused and failed requests are in the
        // list as well.
        asked.push_back(name + "=" + valueText);
        if (fail) throw std::runtime_error("out of memory");
        const bool made = WordSetDataProvider::CreateParameter(name, valueText, parameter, value);
        // The base class has already run and may have filled both output pointers when the refusal
        // is returned. That is the awkward case for the caller, which has to release them although
        // the answer is false.
        return made && !refuse;
    }

    std::vector<std::string> asked;
    bool refuse = false;
    bool fail = false;
};

TEST(ConditionLanguageTest, NamesBecomeParametersTheProviderMakes)
{
    ProbingProvider provider;
    const Compiled compiled = Compile("[A::B + A::B > 1]", provider, provider.GetWordSet());
    ASSERT_TRUE(compiled.ok) << compiled.error;
    // The name occurs twice and the provider is asked twice, each time with the value text "0": a
    // parameter is requested per occurrence, not per distinct name.
    EXPECT_EQ((std::vector<std::string>{"A::B=0", "A::B=0"}), provider.asked);
    const CLogicParameter<double>* parameter = compiled.terms[0]->GetParameter();
    ASSERT_NE(nullptr, parameter);
    EXPECT_EQ(0x600000, parameter->GetDataId());
    EXPECT_EQ(0.0, parameter->GetValue());
    EXPECT_EQ(0.0, compiled.terms[0]->GetValue()->GetValue());

    // What the provider handed out before refusing is freed (the sanitizer would report it otherwise).
    provider.refuse = true;
    const Compiled refused = Compile("[A::B > 1] Or [A::B < 0]", provider, provider.GetWordSet());
    // A name that is in the word set but that the provider refuses is reported like one that does
    // not exist, at the place where it stands.
    EXPECT_EQ("Line 1, column 2: unknown name \"A::B\".", refused.error);

    // `refuse` is still set, but the exception is thrown before that flag is looked at, so this
    // exercises the failing path alone.
    provider.fail = true;
    // Filled through the shared provider, which works, so that the emptiness checked below is the
    // result of the failed compilation.
    LogicTerms terms = Compile("[A::B > 1]").terms;
    CVornLogicClauseParserConditional parser(provider, provider.GetWordSet());
    CString error;
    // The provider's exception must not leave String2Filter; it comes back as false, with its text
    // placed in the error.
    EXPECT_FALSE(CVornLogicManager::String2Filter(parser, terms, "[A::B > 1]", error));
    EXPECT_STREQ("The condition could not be compiled: out of memory", error);
    EXPECT_TRUE(terms.empty());

    // The keywords of the word set are no names, and a word set without the names knows none.
    const std::set<std::string> keywordsOnly{"And", "Or", "Not", "+", "-"};
    EXPECT_EQ("Line 1, column 2: unknown name \"A::B\".", Compile("[A::B > 1]", provider, keywordsOnly).error);
    // "+" is in the provider's word set, yet where an operand is due it is reported as an
    // unexpected operator and not looked up as a name.
    EXPECT_EQ("Line 1, column 2: expected a name or a number, found \"+\".",
              Compile("[+ > 1]", provider, provider.GetWordSet()).error);
}

TEST(ConditionLanguageTest, CompilingReplacesWhatTheListAndErrorHeld)
{
    CVornLogicClauseParserConditional parser(Provider(), Provider().GetWordSet());
    // The list and the error both start with old contents. A success must replace the terms
    // instead of appending and must clear the error; the failure that follows must empty the list
    // the success has just filled.
    LogicTerms terms = Compile("[A::B > 1] And [A::B < 3]").terms;
    CString error = "old";
    EXPECT_TRUE(CVornLogicManager::String2Filter(parser, terms, "[A::B = 2]", error));
    EXPECT_STREQ("", error);
    EXPECT_EQ("{A::B} 2 =", Postfix(terms));
    EXPECT_FALSE(CVornLogicManager::String2Filter(parser, terms, "[A::B = ", error));
    EXPECT_TRUE(terms.empty());
    EXPECT_STRNE("", error);
}

TEST(ConditionLanguageTest, TermsThatFormNoConditionHaveNoText)
{
    // Copies the shared pointer out of the temporary result, so the parameter term lives on and
    // can be placed in several lists below.
    const auto name = Compile("[A::B > 1]").terms[0];
    const auto deepNots = [&] {
        LogicTerms terms = Compile("[A::B > 1]").terms;
        // `<=` adds one Not more than the limit allows. The parser would refuse such a text, so
        // the writer must refuse to produce it.
        for (int i = 0; i <= CVornLogicClauseParserConditional::MaximumNesting; ++i)
            terms.push_back(Op(CVornLogicTerm::e_not));
        return terms;
    };
    // Lists that break the order operands, comparison, join, or hold values with no spelling. For
    // the sum on the right of a minus, a clause has no parentheses: a - (a + 1) written flat would
    // read as (a - a) + 1, so it must be refused rather than written with another meaning. Null
    // terms and missing parameters must be noticed before they are dereferenced.
    const struct
    {
        const char* what;
        LogicTerms terms;
    } cases[] = {
        {"nothing", {}},
        {"an operand alone", Terms({name})},
        {"a comparison alone", Terms({Op(CVornLogicTerm::e_less)})},
        {"two clauses without a join",
         Terms({name, Number(1), Op(CVornLogicTerm::e_less), name, Number(2), Op(CVornLogicTerm::e_less)})},
        {"Not of a number", Terms({Number(1), Op(CVornLogicTerm::e_not)})},
        {"And of numbers", Terms({Number(1), Number(2), Op(CVornLogicTerm::e_and)})},
        {"a comparison of clauses", Terms({name, Number(1), Op(CVornLogicTerm::e_less), name, Number(2),
                                           Op(CVornLogicTerm::e_less), Op(CVornLogicTerm::e_less)})},
        {"a sum on the right of a minus",
         Terms({name, name, Number(1), Op(CVornLogicTerm::e_add), Op(CVornLogicTerm::e_subtract), Number(0),
                Op(CVornLogicTerm::e_less)})},
        {"a null term", Terms({name, nullptr, Op(CVornLogicTerm::e_less)})},
        {"an infinite number",
         Terms({name, Number(std::numeric_limits<double>::infinity()), Op(CVornLogicTerm::e_less)})},
        {"a not-a-number", Terms({name, Number(std::nan("")), Op(CVornLogicTerm::e_less)})},
        {"a parameter term without a parameter",
         Terms({std::make_shared<CVornLogicTerm>(nullptr, nullptr), Number(1), Op(CVornLogicTerm::e_less)})},
        {"Not nested too deep", deepNots()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts non-empty to show that a refusal clears the text instead of leaving the old one
        // or a half-written condition.
        std::string text = "old";
        EXPECT_FALSE(CVornLogicManager::GetInstance().Filter2String(c.terms, text));
        EXPECT_EQ("", text);
    }
}

TEST(ConditionLanguageTest, TermsCompareByMeaning)
{
    const Compiled first = Compile("[A::B + 1 > 0] And Not [A::B C < 2]");
    // Spacing and redundant parentheses leave no trace in the terms, so these two texts are equal.
    EXPECT_TRUE(AreEqualTerms(first.terms, Compile("[A::B+1>0]And Not([A::B C<2])").terms));
    // Each of the first four differs from the original in one thing: a name, the join, the sign of
    // zero, the comparison. 0 and -0 are equal to the == operator on doubles, yet count as
    // different terms here. The last is the beginning of the original's term list, so the lengths
    // must be compared too.
    const char* const others[] = {"[A::B + 1 > 0] And Not [A::B < 2]", "[A::B + 1 > 0] Or Not [A::B C < 2]",
                                  "[A::B + 1 > -0] And Not [A::B C < 2]", "[A::B + 1 > 0] And Not [A::B C <= 2]",
                                  "[A::B + 1 > 0]"};
    for (const char* other : others) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(AreEqualTerms(first.terms, Compile(other).terms));
    }
}

} // namespace
