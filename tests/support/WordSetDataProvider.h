#pragma once
// A data provider over a fixed list of names, as the model's provider answers for its analyses' metrics: the word set
// holds the keywords and the names, a name is known when it is in the set exactly, and the value text must be a
// number as a whole. For the condition language's tests, fuzz target and benchmark.

#include "platform/utility/CLogicParameter.h"
#include "platform/utility/CVornLogicDataProvider.h"
#include "platform/utility/CVornLogicValue.h"

#include <charconv>
#include <initializer_list>
#include <set>
#include <string>

class WordSetDataProvider : public Vantel::Utility::Logic::CVornLogicDataProvider
{
public:
    WordSetDataProvider(std::initializer_list<std::string> names) : WordSetDataProvider(std::set<std::string>(names)) {}
    explicit WordSetDataProvider(const std::set<std::string>& names) : m_wordSet{"And", "Or", "Not", "+", "-"}
    {
        m_wordSet.insert(names.begin(), names.end());
    }

    const std::set<std::string>& GetWordSet() const { return m_wordSet; }

    bool CreateParameter(const std::string& name, const std::string& valueText,
                         Vantel::Utility::Logic::CLogicParameter<double>*& parameter,
                         Vantel::Utility::Logic::CVornLogicValue*& value) override
    {
        if (!m_wordSet.contains(name)) return false;
        double number = 0;
        const char* end = valueText.data() + valueText.size();
        const auto [stop, fault] = std::from_chars(valueText.data(), end, number);
        if (fault != std::errc() || stop != end) return false;
        double* storage = new double(number);
        value = new Vantel::Utility::Logic::CVornLogicValue;
        value->SetValue(storage);
        parameter = new Vantel::Utility::Logic::CLogicParameter<double>(name, *storage,
                                                                        Vantel::Utility::Logic::ModelStatisticDataId);
        return true;
    }

private:
    std::set<std::string> m_wordSet;
};
