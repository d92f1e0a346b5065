#pragma once
// What the condition compiler asks about names: a provider knows which names exist and makes the parameter for each
// name a condition uses.

#include <string>

namespace Vantel::Utility::Logic {

template <typename T> class CLogicParameter;
class CVornLogicValue;

class CVornLogicDataProvider
{
public:
    virtual ~CVornLogicDataProvider() = default;

    // For a known name: makes a value holding the number valueText reads as, and a parameter of that name reading
    // the value's storage, hands both out (allocated with new; they belong to the caller) and answers true. An
    // unknown name or a value text that is no number answers false.
    virtual bool CreateParameter(const std::string& name, const std::string& valueText,
                                 CLogicParameter<double>*& parameter, CVornLogicValue*& value) = 0;
};

} // namespace Vantel::Utility::Logic
