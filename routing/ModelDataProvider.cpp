/*
 * Turns the enabled time analyses into names and makes logic parameters for them. LoadAnalyses
 * fills the ordered list and passes the same names to SetNames, which drops duplicates and
 * rebuilds the word set from keywords and names. CreateParameter accepts only what that word set
 * holds, so the set has to be rebuilt whenever the names change.
 */
#include "routing/ModelDataProvider.h"

#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/CKivTimeAnalysisEnvironmentMapStatInfo.h"
#include "platform/kivora/CKivTimeAnalysisMetricInfo.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/utility/CLogicParameter.h"
#include "platform/utility/CVornLogicValue.h"

#include <boost/lexical_cast.hpp>

#include <cmath>
#include <cstdint>
#include <memory>

namespace {

struct FixedMetric
{
    std::uint32_t bit;
    const char* name;
};

// In the order the names are made, which is not the order of the bits.
constexpr FixedMetric kFixedMetrics[] = {
    {0x8, "Ingress"},
    {0x10, "Egress"},
    {0x1, "Count Inside"},
    {0x2, "Speed"},
    {0x80, "Time Spent Inside"},
    {0x100, "Entity Count / Flow Rate"},
    {0x200, "Normalised Flow Rate"},
    {0x1000, "Time Taken"},
    {0x2000, "Space Density"},
    {0x10000, "Journey Time"},
    {0x8000, "Entity Count"},
    {0x40000, "Count Remaining"},
};

} // namespace

ModelDataProvider::ModelDataProvider() : m_keywordSet{"And", "Or", "Not", "+", "-"}
{
    RebuildWordSet();
}

// Delegating first puts the keywords in place before LoadAnalyses rebuilds the word set from them.
ModelDataProvider::ModelDataProvider(CGenericObjectArray* analyses) : ModelDataProvider()
{
    LoadAnalyses(analyses);
}

void ModelDataProvider::LoadAnalyses(CGenericObjectArray* analyses)
{
    // Cleared ahead of the null check, so a null array empties the ordered list here and the name
    // set through SetNames below.
    m_orderedNames.clear();
    std::vector<std::string> names;
    if (analyses != nullptr) {
        for (CGenericObject* object : *analyses) {
            // The kind check is what makes the static_cast below valid.
            if (object == nullptr || !object->IsSmartKindOf(&CKivTimeAnalysis::classCKivTimeAnalysis)) continue;
            const auto& analysis = static_cast<const CKivTimeAnalysis&>(*object);
            if (!analysis.IsEnabled()) continue;
            if (analysis.m_statisticFlags == 0 && analysis.GetAnalysisMetricList().empty() &&
                analysis.GetSelectedEnvironmentMapStats().empty())
                continue;
            const std::string prefix = std::string(analysis.GetDescription().GetString()) + "::";
            auto make = [&](const std::string& name) {
                m_orderedNames.push_back(prefix + name);
                names.push_back(m_orderedNames.back());
            };
            // The table's order decides: for an analysis "Lobby" with flags 0x9, "Lobby::Ingress"
            // (0x8) comes before "Lobby::Count Inside" (0x1).
            for (const FixedMetric& metric : kFixedMetrics)
                if (analysis.m_statisticFlags & metric.bit) make(metric.name);
            for (const auto& stat : analysis.GetSelectedEnvironmentMapStats()) {
                // Entries of another kind give null here and are passed over.
                const auto* map = dynamic_cast<const CKivTimeAnalysisEnvironmentMapStatInfo*>(stat.get());
                if (map != nullptr && map->IsEnabled())
                    make(std::string(map->GetEnvironmentMapName().GetString()) + "::Area");
            }
            for (const auto& attribute : analysis.GetAnalysisMetricList()) {
                const auto* metric = dynamic_cast<const CKivTimeAnalysisMetricInfo*>(attribute.get());
                if (metric != nullptr && metric->IsEnabled()) make(metric->GetName().GetString());
            }
        }
    }
    SetNames(names);
}

void ModelDataProvider::SetNames(const std::vector<std::string>& names)
{
    m_nameSet = std::set<std::string>(names.begin(), names.end());
    RebuildWordSet();
}

// CreateParameter does not look at the ordered list, so a name known only from here is refused
// there.
void ModelDataProvider::AddName(const std::string& name)
{
    m_orderedNames.push_back(name);
}

// When it returns false, parameter and value are left as they were.
bool ModelDataProvider::CreateParameter(const std::string& name, const std::string& valueText,
                                        Vantel::Utility::Logic::CLogicParameter<double>*& parameter,
                                        Vantel::Utility::Logic::CVornLogicValue*& value)
{
    if (!m_wordSet.contains(name)) return false;
    double number = 0;
    // "inf" and "nan" read as numbers too, but no statistic starts there.
    if (!boost::conversion::try_lexical_convert(valueText, number) || !std::isfinite(number)) return false;
    // Both objects stay in unique_ptr until nothing more can throw in making the parameter, so a
    // failed allocation leaks neither.
    auto storage = std::make_unique<double>(number);
    auto made = std::make_unique<Vantel::Utility::Logic::CVornLogicValue>();
    // Must come before storage is released, as *storage would then dereference null. The release
    // passes on the same double without moving it, so parameter and value share one number.
    parameter = new Vantel::Utility::Logic::CLogicParameter<double>(name, *storage,
                                                                    Vantel::Utility::Logic::ModelStatisticDataId);
    made->SetValue(storage.release());
    value = made.release();
    return true;
}

void ModelDataProvider::RebuildWordSet()
{
    // Starting again from the keywords drops names of an earlier load.
    m_wordSet = m_keywordSet;
    m_wordSet.insert(m_nameSet.begin(), m_nameSet.end());
}
