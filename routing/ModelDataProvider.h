#pragma once
// The names of the condition language: its keywords and, for every enabled time analysis of the project, one name
// "<analysis>::<metric>" per fixed metric its metric bits select, "<analysis>::<map>::Area" per collected
// environment-map statistic and "<analysis>::<metric>" per collected entity metric. The condition compiler asks it
// whether a name exists; the script control colours with its keywords and names.

#include "platform/utility/CVornLogicDataProvider.h"

#include <set>
#include <string>
#include <vector>

class CGenericObjectArray;

class ModelDataProvider : public Vantel::Utility::Logic::CVornLogicDataProvider
{
public:
    // The keywords only.
    ModelDataProvider();
    // The keywords and the names of the time analyses among objects (null for none).
    explicit ModelDataProvider(CGenericObjectArray* analyses);

    // Rebuilds every name from the enabled time analyses among objects, in their order: each analysis's fixed
    // metrics in an order that is not the order of their bits, then its environment-map statistics and its entity
    // metrics in list order (entries not collected, or of other kinds, give none); null leaves no names.
    void LoadAnalyses(CGenericObjectArray* analyses);
    // The name set becomes exactly names; the ordered names stay as they are.
    void SetNames(const std::vector<std::string>& names);
    // Appends to the ordered names only.
    void AddName(const std::string& name);

    // In the order they were made, a name made twice listed twice: what the condition editor offers.
    const std::vector<std::string>& GetOrderedNames() const { return m_orderedNames; }
    const std::set<std::string>& GetNameSet() const { return m_nameSet; }
    // "+", "-", "And", "Not", "Or".
    const std::set<std::string>& GetKeywordSet() const { return m_keywordSet; }
    // Keywords and names: what the parser is given.
    const std::set<std::string>& GetWordSet() const { return m_wordSet; }

    // A name of the word set (exactly, letter case included) with a value text that is a finite decimal number as a
    // whole gets a parameter reading a new value holding that number.
    bool CreateParameter(const std::string& name, const std::string& valueText,
                         Vantel::Utility::Logic::CLogicParameter<double>*& parameter,
                         Vantel::Utility::Logic::CVornLogicValue*& value) override;

private:
    void RebuildWordSet();

    std::vector<std::string> m_orderedNames;
    std::set<std::string> m_nameSet;
    std::set<std::string> m_keywordSet;
    std::set<std::string> m_wordSet;
};
