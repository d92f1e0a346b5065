// The categorised filter string's shared pieces: which strings the standard filter controls can show, the three
// tokenisers the reader splits a string with, the normalisation before them, and names with the characters that end
// a name or a term, written by the writer's term and read back by the reader's value.

#include "platform/kivora/CFilterUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

struct SimpleCase
{
    const char* filter;
    bool simple;
};

// The accepted rows are blank, a lone true or false, or groups in parentheses. The terms of a
// group share one attribute and one joining word; groups are joined by one word too, each perhaps
// negated, and an attribute has one group. So A And B passes, while A And B Or C does not. Target
// needs a kind before its name, and EntityType takes no kind but its own. The row with escaped
// quotes holds a single name that looks like two terms.
const SimpleCase SimpleFilters[] = {
    {"", true},
    {"  TRUE ", true},
    {"false", true},
    {R"(( [ Target = Exit:"North Exit" ] Or [ Target = Exit:"South Exit" ] ) And Not ( [ EntityType = "Commuter" ] ))",
     true},
    {R"(( [ EntityType = "A" ] ))", true},
    {R"(Not Not ( [ EntityType = "A" ] ))", true},
    {R"(( [ EntityType = "A" ] And [ EntityType = "B" ] ))", true},
    {R"(( [ EntityType = EntityType:"A" ] ) or ( [ activity = "Walking" ] ))", true},
    {"( [ target = exit:\"A\" ] )\r\n or\tnot ( [ Origin = Entrance:\"B\" ] )", true},
    {R"(( [ Target = Exit:"x\" \] Or \[ EntityType = \"y" ] ))", true},
    {R"([ EntityType = "A" ])", false},
    {R"(( [ EntityType = "A" ] ) And ( [ Target = Exit:"B" ] ) Or ( [ Origin = Entrance:"C" ] ))", false},
    {R"(( [ EntityType = "A" ] And [ EntityType = "B" ] Or [ EntityType = "C" ] ))", false},
    {R"(( [ Target = Exit:"x" ] Or [ EntityType = "y" ] ))", false},
    {R"(( [ EntityType = "A" ] ) Or ( [ entitytype = "B" ] ))", false},
    {R"(( [ Target = "North Exit" ] ))", false},
    {R"(( [ EntityType = Exit:"A" ] ))", false},
    {R"(( ( [ EntityType = "A" ] ) ))", false},
    {"( [ Speed > 1 ] )", false},
    {R"(( [ EntityType < "A" ] ))", false},
    {R"(( [ EntityType = "A" ] ) And)", false},
    {R"(( [ EntityType = "A" ] ) Not)", false},
    {"Not", false},
    {"( )", false},
    {R"(( [ EntityType = "A ] ))", false},
    {R"(( [ EntityType = "A" ] Or ))", false},
    {R"(true And ( [ EntityType = "A" ] ))", false},
    {R"(( [ EntityType = A ] ))", false},
};

TEST(CFilterUtil, TellsWhichStringsTheStandardControlsCanShow)
{
    for (const SimpleCase& c : SimpleFilters) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(c.simple, CFilterUtil::IsSimpleFilter(c.filter));
    }
}

TEST(CFilterUtil, QualifiesOperatorWordsAndBlanksOutsideNames)
{
    // Tabs, line breaks and runs of blanks shrink to one blank outside quotes, the ends are
    // trimmed and joining words become capitals. The name "and  or" keeps its case and both
    // blanks.
    std::string filter = "  not\t( [ EntityType = \"and  or\" ]\r\n)   and ( [ Target = Exit:\"x\" ] Or [ Target = "
                         "Exit:\"Android\" ] )  ";
    CFilterUtil::ClauseQualify(filter);
    EXPECT_EQ("NOT ( [ EntityType = \"and  or\" ] ) AND ( [ Target = Exit:\"x\" ] OR [ Target = Exit:\"Android\" ] )",
              filter);
    // Not is an attribute here, inside a term's brackets, so it keeps its case.
    std::string words = "Android Order Nothing [ Not = \"a\" ]";
    CFilterUtil::ClauseQualify(words);
    EXPECT_EQ("Android Order Nothing [ Not = \"a\" ]", words) << "only whole words outside terms";
}

struct TokeniseCase
{
    CFilterUtil::TokenisationStrategy strategy;
    const char* text;
    std::vector<std::string> tokens;
};

// TermTokens splits one term into brackets, words, signs and the quoted name. GroupTokens keeps
// terms whole and splits around them, and TopLevelTokens also keeps parenthesised groups whole.
// There AND NOT is one token, but a leading NOT NOT stays two. Brackets inside quotes do not
// count, and blanks are not needed as separators. Unclosed text is kept to its end as the last
// token: an open parenthesis swallows the OR NOT behind it.
const TokeniseCase Tokenisations[] = {
    {CFilterUtil::TermTokens,
     R"([ Target = Exit:"North Exit" ])",
     {"[", "Target", "=", "Exit", ":", R"("North Exit")", "]"}},
    {CFilterUtil::TermTokens, R"([EntityType="A"])", {"[", "EntityType", "=", R"("A")", "]"}},
    {CFilterUtil::TermTokens,
     R"([ Target = Exit:"a \"]\" [b\\" ])",
     {"[", "Target", "=", "Exit", ":", R"("a \"]\" [b\\")", "]"}},
    {CFilterUtil::TermTokens, R"([ Target = Exit:"open )", {"[", "Target", "=", "Exit", ":", R"("open )"}},
    {CFilterUtil::GroupTokens,
     R"(( [ Target = Exit:"a ) \]" ] OR [ Target = Exit:"b" ] ))",
     {"(", R"([ Target = Exit:"a ) \]" ])", "OR", R"([ Target = Exit:"b" ])", ")"}},
    {CFilterUtil::GroupTokens,
     R"((([ EntityType = "A" ]AND[ EntityType = "B" ])))",
     {"(", "(", R"([ EntityType = "A" ])", "AND", R"([ EntityType = "B" ])", ")", ")"}},
    {CFilterUtil::TopLevelTokens,
     R"x(NOT NOT ( [ EntityType = "(" ] ) AND NOT ( [ Target = Exit:"x" ] ) OR ([ Origin = Entrance:")" ]))x",
     {"NOT", "NOT", R"(( [ EntityType = "(" ] ))", "AND NOT", R"(( [ Target = Exit:"x" ] ))", "OR",
      R"x(([ Origin = Entrance:")" ]))x"}},
    {CFilterUtil::TopLevelTokens, R"(( [ EntityType = "A" ] OR NOT)", {R"(( [ EntityType = "A" ] OR NOT)"}},
    {CFilterUtil::TopLevelTokens, R"([ EntityType = "A" ] AND x)", {R"([ EntityType = "A" ])", "AND", "x"}},
    {CFilterUtil::TopLevelTokens, "", {}},
};

TEST(CFilterUtil, TokenisesByStrategyWithoutSplittingNames)
{
    for (const TokeniseCase& c : Tokenisations) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> tokens;
        CFilterUtil::Tokenise(c.text, tokens, c.strategy, nullptr);
        EXPECT_THAT(tokens, ElementsAreArray(c.tokens));
    }
    std::vector<std::string> tokens;
    // The last argument names the characters to split at. A semicolon inside the quoted name is
    // still part of the name.
    const std::string separators = ";";
    CFilterUtil::Tokenise(R"([;Gender;=;"a;b"])", tokens, CFilterUtil::TermTokens, &separators);
    EXPECT_THAT(tokens, ElementsAre("[", "Gender", "=", R"("a;b")", "]"));
}

// Names an object may carry, with the characters that end a name or a term.
const char* const AwkwardNames[] = {
    R"(x" ] Or [ EntityType = "y)", "Hall [East]", R"(Gate "A")", R"(C:\dir)", R"(ends\)", R"(\")", "", "  blanks  ",
};

TEST(CFilterUtil, NamesWithQuotesAndBracketsReadBackUnchanged)
{
    // Unescaped, the first name would close its term and open a second, and a name ending in a
    // backslash would swallow the closing quote. The empty name still yields a token, because its
    // quotes are kept.
    for (const char* name : AwkwardNames) {
        SCOPED_TRACE(name);
        const std::string term = CFilterUtil::MakeTerm(CFilterUtil::g_attributeNameTarget, "Exit:", name);
        std::vector<std::string> tokens;
        CFilterUtil::Tokenise(term, tokens, CFilterUtil::TermTokens, nullptr);
        // The tokens are bracket, Target, equals sign, Exit, colon, quoted name, bracket. The name
        // is therefore at index 5, and the assertion guards that access.
        ASSERT_EQ(7u, tokens.size()) << term;
        EXPECT_EQ(name, CFilterUtil::GetValueName(tokens[5]));

        std::string filter = "Not ( " + term + " Or " + term + " ) And ( [ EntityType = \"Commuter\" ] )";
        EXPECT_TRUE(CFilterUtil::IsSimpleFilter(filter)) << filter;
        // Has to run before splitting: the filter is written with Not, Or and And, while the
        // tokens are expected in capitals. It must also leave an Or inside a name alone, or the
        // terms compared below would differ.
        CFilterUtil::ClauseQualify(filter);
        std::vector<std::string> top;
        CFilterUtil::Tokenise(filter, top, CFilterUtil::TopLevelTokens, nullptr);
        // NOT, the first group, AND and the second group make four tokens, so index 1 is the group
        // with the two equal terms.
        ASSERT_EQ(4u, top.size()) << filter;
        std::vector<std::string> group;
        CFilterUtil::Tokenise(top[1], group, CFilterUtil::GroupTokens, nullptr);
        EXPECT_THAT(group, ElementsAre("(", term, "OR", term, ")"));
    }
    // A quote, either bracket and a backslash each get a backslash in front. An empty prefix puts
    // the name straight after the equals sign.
    EXPECT_EQ(R"([ EntityType = "a\"b\[c\]d\\e" ])", CFilterUtil::MakeTerm("EntityType", "", R"(a"b[c]d\e)"));
}

TEST(CFilterUtil, ValuesStoredBeforeNamesWereEscapedLoseTheirQuotes)
{
    // Values without escapes are still read: a bare quote inside is dropped, so "a"b" gives ab,
    // and a missing closing quote is tolerated.
    EXPECT_EQ("North Exit", CFilterUtil::GetValueName(R"("North Exit")"));
    EXPECT_EQ("ab", CFilterUtil::GetValueName(R"("a"b")"));
    EXPECT_EQ("open", CFilterUtil::GetValueName(R"("open)"));
}

// The two-word operators hold exactly one blank, matching the single token that splitting at the
// top level gives for AND NOT.
TEST(CFilterUtil, OperatorWordsMatchTheWritersJoiningTexts)
{
    EXPECT_EQ("AND", CFilterUtil::g_logicOperatorAND);
    EXPECT_EQ("OR", CFilterUtil::g_logicOperatorOR);
    EXPECT_EQ("NOT", CFilterUtil::g_logicOperatorNOT);
    EXPECT_EQ("AND NOT", CFilterUtil::g_logicOperatorANDNOT);
    EXPECT_EQ("OR NOT", CFilterUtil::g_logicOperatorORNOT);
}

} // namespace
