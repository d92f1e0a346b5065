/*
 * Turns the objects chosen per category into filter text and parses such text back into objects.
 * Write builds the text straight from the groups. Read works downward instead: ReadGroups splits
 * the top level, ReadGroup one parenthesised group and ReadTerm one term, all sharing an
 * AttributeTable that Read must first fill with the known attributes. Only once the whole text has
 * parsed are the collected type and value pairs matched to the representations that
 * FilterCategories holds. A refusal at any depth comes back as false through each caller.
 */
#include "routing/CategorisedFilterString.h"

#include "analysis/IKivUIEnvironmentMapSetup.h"
#include "analysis/ObjectTypeCodeTable.h"
#include "routing/FilterCategories.h"

#include "platform/kivora/CAnalysisActivity.h"
#include "platform/kivora/CFilterUtil.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "platform/utility/EntityFilterQuotedName.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <map>

using Vantel::Utility::EntityFilter::EntityFilterQuotedName;

namespace {

// Lives at namespace scope because AttributeNameOf returns a reference, which must outlive the
// call even for an unknown id.
const std::string NoName;

// The object-type codes a term's lexical type may name, by their internal names; each category has its own class for
// a code (an exit target, an exit final destination).
constexpr std::int32_t LexicalCodes[] = {2, 3, 7, 1, 6, 4, 9, 8, 5, 23, 24, 20, 21, 17, 25, 57, 65, 66};
const std::string EntityTypeLexicalType = "EntityType";
const std::string ActivityLexicalType = "Activity";

// Everything but entity type and activity counts as spatial. ReadTerm demands a lexical type in a
// spatial term, since the attribute alone does not tell which kind of object is meant.
bool IsSpatial(const std::string& attributeName)
{
    return !boost::iequals(attributeName, CFilterUtil::g_attributeNameEntityType) &&
           !boost::iequals(attributeName, CFilterUtil::g_attributeNameActivity);
}

// The representation class a term of the category names with a lexical type; false for a lexical type no term may
// carry, null class for one the category has no representation of.
bool ClassOfLexicalType(std::uint32_t categoryId, const std::string& lexicalType, const CSmartTimeClass*& smartClass)
{
    if (boost::iequals(lexicalType, EntityTypeLexicalType)) {
        smartClass = &Entity_Type::classEntity_Type;
        return true;
    }
    if (boost::iequals(lexicalType, ActivityLexicalType)) {
        smartClass = &CAnalysisActivity::classCAnalysisActivity;
        return true;
    }
    const ObjectTypeCodeTable& kinds = ObjectTypeCodeTable::Instance();
    for (const std::int32_t code : LexicalCodes)
        if (boost::iequals(lexicalType, kinds.GetInternalName(code))) {
            // The class may be null here and the answer is still true: the type is a known one,
            // the category just has no class for it. Read then lists the name as missing instead
            // of refusing the whole filter.
            smartClass = FilterCategories::GetRepresentationClass(categoryId, code);
            return true;
        }
    return false;
}

struct NamedValue
{
    std::string lexicalType;
    std::string value;
};

// What has been read for one attribute so far. Read sets the spatial flag before parsing;
// ReadGroup adds the values and the negation.
struct AttributeState
{
    bool spatial = true;
    bool negated = false;
    std::vector<NamedValue> values;
};

using AttributeTable = std::map<std::string, AttributeState, IKivUIEnvironmentMapSetup::ILess>;

std::string Trimmed(const std::string& text)
{
    return boost::algorithm::trim_copy(text);
}

// One term "[ attribute = [type:]"value" ]" of a group; false when refused. The attribute found is the table's key.
bool ReadTerm(std::string term, const AttributeTable& table, std::string& attribute, NamedValue& named)
{
    // Overwrites the first character whatever it was, so the term must not be empty; ReadGroup
    // skips empty tokens before it calls.
    term[0] = '[';
    std::vector<std::string> all;
    CFilterUtil::Tokenise(term, all, CFilterUtil::TermTokens, nullptr);
    std::vector<std::string> tokens;
    // Blanks and brackets are dropped so that the tokens beside "=" and ":" are the real operands
    // and the loop below can take them by index.
    for (const std::string& token : all)
        if (std::string trimmed = Trimmed(token); !trimmed.empty() && trimmed != "[" && trimmed != "]")
            tokens.push_back(std::move(trimmed));
    if (tokens.empty()) return false;
    const AttributeState* state = nullptr;
    std::string rawValue;
    // With the tokens Target, =, Exit, :, "North" the "=" at index 1 takes Target as the
    // attribute, and the ":" at index 3 takes Exit as the lexical type and "North" as the raw
    // value.
    for (std::size_t index = 0; index < tokens.size(); ++index) {
        const bool last = index + 1 == tokens.size();
        if (tokens[index] == "=") {
            if (index == 0) return false;
            const auto found = table.find(tokens[index - 1]);
            if (found == table.end()) return false;
            attribute = found->first;
            state = &found->second;
            // An attribute that is not spatial may have its quoted value directly after "=". A
            // spatial one gets its value only from the ":" branch, so nothing is taken here.
            if (!state->spatial) {
                if (last) return false;
                if (tokens[index + 1].front() == '"') rawValue = tokens[index + 1];
            }
        } else if (tokens[index] == ":") {
            // The attribute is still empty if no "=" came before, so a type ahead of the attribute
            // is refused. This relies on the caller passing in an empty string.
            if (attribute.empty() || index == 0 || last) return false;
            named.lexicalType = tokens[index - 1];
            rawValue = tokens[index + 1];
        }
    }
    if (state == nullptr || rawValue.empty() || (state->spatial && named.lexicalType.empty())) return false;
    // The type left out of an entity type or activity term is filled in, so that
    // ClassOfLexicalType can treat all terms alike.
    if (named.lexicalType.empty())
        named.lexicalType = boost::iequals(attribute, CFilterUtil::g_attributeNameEntityType) ? EntityTypeLexicalType
                                                                                              : ActivityLexicalType;
    named.value = CFilterUtil::GetValueName(rawValue);
    return true;
}

// One group "( term OR term ... )": all its terms on one attribute, joined by one word.
bool ReadGroup(const std::string& group, AttributeTable& table, bool negated)
{
    std::vector<std::string> tokens;
    CFilterUtil::Tokenise(group, tokens, CFilterUtil::GroupTokens, nullptr);
    std::string groupAttribute;
    int ors = 0;
    int ands = 0;
    // Collected locally and put into the table only when every term of the group has been
    // accepted.
    std::vector<NamedValue> values;
    for (const std::string& token : tokens) {
        if (token.empty() || token.front() == '(' || token.front() == ')') continue;
        // The two counters exist to catch mixing: in "a Or b And c" the Or makes ors 1, and the
        // And is then refused.
        if (boost::iequals(token, CFilterUtil::g_logicOperatorOR)) {
            if (ands > 0) return false;
            ++ors;
            continue;
        }
        if (boost::iequals(token, CFilterUtil::g_logicOperatorAND)) {
            if (ors > 0) return false;
            ++ands;
            continue;
        }
        std::string attribute;
        NamedValue named;
        if (!ReadTerm(token, table, attribute, named)) return false;
        if (groupAttribute.empty())
            groupAttribute = attribute;
        else if (!boost::iequals(groupAttribute, attribute))
            return false;
        values.push_back(std::move(named));
    }
    // A group without terms is accepted and leaves the table as it was.
    if (groupAttribute.empty()) return true;
    // The lookup cannot throw, because ReadTerm hands back a key it found in this same table.
    AttributeState& state = table.at(groupAttribute);
    state.values.insert(state.values.end(), values.begin(), values.end());
    state.negated = negated;
    return true;
}

// The top level: groups and the words between them, And and Or never mixed; two Nots in a row cancel.
bool ReadGroups(const std::string& filter, AttributeTable& table, std::int32_t& logic)
{
    // ClauseQualify changes its argument in place, so it gets a copy.
    std::string qualified = filter;
    CFilterUtil::ClauseQualify(qualified);
    std::vector<std::string> tokens;
    CFilterUtil::Tokenise(qualified, tokens, CFilterUtil::TopLevelTokens, nullptr);
    bool pending = false;
    bool parity = false;
    // The value 2 means that no joining word has been read, so the caller must start with it. The
    // first word fixes the logic and a different one later is refused.
    const auto join = [&logic](std::int32_t word) {
        if (logic != 2 && logic != word) return false;
        logic = word;
        return true;
    };
    for (const std::string& raw : tokens) {
        const std::string token = Trimmed(raw);
        if (token.empty()) continue;
        const bool andNot = boost::iequals(token, CFilterUtil::g_logicOperatorANDNOT);
        const bool orNot = boost::iequals(token, CFilterUtil::g_logicOperatorORNOT);
        if (boost::iequals(token, CFilterUtil::g_logicOperatorNOT) || andNot || orNot) {
            // Each Not flips the state. For "Not Not (" it goes to true, then back to false, and
            // the group is read as not negated. The state is cleared after each group so that it
            // does not reach the next.
            pending = !parity;
            parity = pending;
        }
        // A plain Not joins nothing and ends here, while the combined words go on to set the logic
        // as well.
        if (boost::iequals(token, CFilterUtil::g_logicOperatorNOT)) continue;
        if (boost::iequals(token, CFilterUtil::g_logicOperatorAND) || andNot) {
            if (!join(0)) return false;
        } else if (boost::iequals(token, CFilterUtil::g_logicOperatorOR) || orNot) {
            if (!join(1)) return false;
        } else if (token.front() == '(') {
            if (!ReadGroup(token, table, pending)) return false;
            pending = parity = false;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

const std::string& CategorisedFilterString::AttributeNameOf(std::uint32_t categoryId)
{
    switch (categoryId) {
    case FilterCategories::Target:
        return CFilterUtil::g_attributeNameTarget;
    case FilterCategories::EntityType:
        return CFilterUtil::g_attributeNameEntityType;
    case FilterCategories::Activity:
        return CFilterUtil::g_attributeNameActivity;
    case FilterCategories::Origin:
        return CFilterUtil::g_attributeNameOrigin;
    case FilterCategories::FinalDestination:
        return CFilterUtil::g_attributeNameFinalDestination;
    default:
        return NoName;
    }
}

std::string CategorisedFilterString::Write(std::int32_t filterMethod, std::int32_t logicMethod,
                                           const std::vector<Group>& groups, const CProjectDatabase* database)
{
    if (filterMethod == 1) return "true";
    if (filterMethod == 0) return "false";
    if (filterMethod != 2) return {};
    std::string filter;
    for (const Group& group : groups) {
        if (group.objects.empty()) continue;
        // The test is on the text written so far, not on the group's position, so skipped empty
        // groups leave no stray joining word. Two filled groups with logic 0, the second excluded,
        // give "( a Or b ) And Not ( c )".
        if (!filter.empty()) filter += logicMethod == 0 ? " And " : " Or ";
        if (group.excluded) filter += "Not ";
        filter += "( ";
        bool first = true;
        for (const CGenericObject* object : group.objects) {
            std::string prefix;
            const CSmartTimeClass* smartClass = object->GetSmartTimeClass();
            // Entity types and activities go without a type prefix, which ReadTerm supplies again
            // from the attribute. Spatial terms need theirs to be read back.
            const bool named = smartClass == &Entity_Type::classEntity_Type ||
                               smartClass == &CAnalysisActivity::classCAnalysisActivity;
            if (!named && database != nullptr) {
                prefix = database->GetLexicalType(smartClass).GetString();
                if (!prefix.empty()) prefix += ':';
            }
            // Objects within a group are joined by Or whatever the logic method is; that method
            // applies between groups only.
            if (!first) filter += " Or ";
            filter +=
                CFilterUtil::MakeTerm(AttributeNameOf(group.categoryId), prefix, object->GetDescription().GetString());
            first = false;
        }
        filter += " )";
    }
    // Still empty when no group held an object, and Read refuses an empty filter.
    return filter;
}

bool CategorisedFilterString::Read(const std::string& filter, std::int32_t filterMethod,
                                   const FilterCategories& categories, Reading& reading)
{
    if (filterMethod != 2 || filter.empty() || !CFilterUtil::IsSimpleFilter(filter)) return false;
    const std::string trimmed = Trimmed(filter);
    // The two constant filters need no parsing and replace the method given: " TRUE " yields
    // method 1, logic 2 and no attributes.
    if (boost::iequals(trimmed, "true") || boost::iequals(trimmed, "false")) {
        reading = Reading{};
        reading.filterMethod = boost::iequals(trimmed, "true") ? 1 : 0;
        return true;
    }
    // ReadTerm refuses an attribute that is not a key here, so this loop decides which names a
    // filter may use.
    AttributeTable table;
    for (const auto& [id, displayName] : categories.GetAttributeDisplayNames()) {
        const std::string name = categories.GetAttributeName(displayName);
        if (!name.empty()) table[name].spatial = IsSpatial(name);
    }
    std::int32_t logic = 2;
    if (!ReadGroups(filter, table, logic)) return false;

    // Built apart and moved out at the end, because an unknown lexical type can still cause a
    // refusal halfway through the attributes.
    Reading read;
    read.filterMethod = filterMethod;
    read.logicMethod = logic;
    for (const auto& [name, state] : table) {
        Attribute attribute;
        attribute.attributeName = name;
        attribute.categoryId = categories.AttributeIDFromName(name);
        attribute.negated = state.negated;
        for (const NamedValue& named : state.values) {
            const CSmartTimeClass* smartClass = nullptr;
            if (!ClassOfLexicalType(attribute.categoryId, named.lexicalType, smartClass)) return false;
            // The pointer found is borrowed from the categories and is valid only until they clear
            // or regenerate their representations.
            if (CGenericObject* found =
                    categories.FindGetObjectRepresentation(attribute.categoryId, smartClass, named.value))
                attribute.objects.push_back(found);
            else
                attribute.missing.push_back((state.spatial ? named.lexicalType + ' ' : std::string()) +
                                            EntityFilterQuotedName::Quote(named.value));
        }
        read.attributes.push_back(std::move(attribute));
    }
    reading = std::move(read);
    return true;
}
