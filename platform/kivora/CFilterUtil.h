#pragma once
// The categorised filter string of the object database: the words and attribute names that the filter page's writer
// and reader share, the term the writer makes of one object, and the tokenisers and checks the reader uses.
//
// A standard filter string is a sequence of groups, one per attribute, each "( term Or term ... )", joined by " And "
// or " Or " and each optionally preceded by "Not ":
//     ( [ Target = Exit:"North" ] Or [ Target = Exit:"South" ] ) And Not ( [ EntityType = "Commuter" ] )
// Names stand in double quotes, with '"', '[', ']' and '\' escaped by a backslash (EntityFilterQuotedName), so a
// name never changes the meaning of the terms around it.

#include <string>
#include <vector>

class CFilterUtil
{
public:
    enum TokenisationStrategy
    {
        // "[", the attribute name, "=", the lexical type, ":", the quoted name and "]" of one term.
        TermTokens = 1,
        // "(", the terms, the words "AND" and "OR", and ")" of one group.
        GroupTokens = 2,
        // The groups, parentheses included, and the operator words between them; "AND NOT" and "OR NOT" are one
        // token each.
        TopLevelTokens = 3
    };

    static const std::string g_attributeNameTarget;
    static const std::string g_attributeNameEntityType;
    static const std::string g_attributeNameActivity;
    static const std::string g_attributeNameOrigin;
    static const std::string g_attributeNameFinalDestination;

    static const std::string g_logicOperatorAND;
    static const std::string g_logicOperatorOR;
    static const std::string g_logicOperatorNOT;
    static const std::string g_logicOperatorANDNOT;
    static const std::string g_logicOperatorORNOT;

    // Whether the string can be shown by the filter page's standard controls: empty, "true" or "false" (ignoring
    // case and surrounding blanks), or groups as above, each on one of the five attributes and no attribute twice,
    // the groups all joined by And or all by Or (Not allowed before each), the terms of a group all joined by the
    // same word, a spatial attribute's terms with a lexical type, the others' without one or with their own name.
    static bool IsSimpleFilter(const std::string& filter);

    // Normalises a string before tokenising: outside quoted names every run of white space (the space class) becomes
    // one blank, the ends are trimmed, and the words And, Or and Not outside terms are written in capitals.
    static void ClauseQualify(std::string& filter);

    // Splits text into tokens by the strategy; quoted names are never split. separators, when not null, holds further
    // characters that separate tokens as blanks do.
    static void Tokenise(const std::string& text, std::vector<std::string>& tokens, TokenisationStrategy strategy,
                         const std::string* separators);

    // The writer's term for one object: "[ attribute = " + lexicalPrefix + the quoted name + " ]".
    static std::string MakeTerm(const std::string& attributeName, const std::string& lexicalPrefix,
                                const std::string& name);
    // The reader's name of a term's value token: the unescaped name of a quoted name; a token that is no quoted name
    // (a string stored before names were escaped) loses its double quotes.
    static std::string GetValueName(const std::string& token);
};
