#pragma once
// How entities in a multipath zone choose between alternative paths: in the simple form the weight of time against
// distance and a random noise, in the advanced form overrides of the navigation model's parameters.

#include "platform/kivora/ModelDefinitionValue.h"

#include <cstdint>

class CSmartTimeClass;
class ObjectFieldList;

class CMultiPathParameterSet
{
public:
    // Percent: the weight of time; distance weighs 100 minus it.
    std::int32_t GetTimeWeighting() const { return m_timeWeighting; }
    void SetTimeWeighting(std::int32_t weighting) { m_timeWeighting = weighting; }
    // Percent.
    double GetRandomNoise() const { return m_randomNoise; }
    void SetRandomNoise(double noise) { m_randomNoise = noise; }
    const Vantel::Utility::CModelDefinition& GetAdvancedModelDefinition() const { return m_advanced.Get(); }
    void SetAdvancedModelDefinition(const Vantel::Utility::CModelDefinition& definition)
    {
        m_advanced.Get() = definition;
    }

    // Lists the values among the owner's.
    void AddFields(const CSmartTimeClass& owner, ObjectFieldList& fields);

private:
    std::int32_t m_timeWeighting = 50;
    double m_randomNoise = 0.0;
    ModelDefinitionValue m_advanced;
};
