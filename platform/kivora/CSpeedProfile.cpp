/*
 * Starts a profile with empty speed bins and adds its histogram to the base's fields.
 */
#include "platform/kivora/CSpeedProfile.h"

IMPLEMENT_SMART_DYNCREATE(CSpeedProfile, CDataProfile, "Speed Profile", "Speed Profiles", "SpeedProfile")

namespace {

using Vantel::Utility::FixedPoint2;

// The bin width follows from both constants: 3.5 / 35 gives 0.1 m/s.
constexpr int SpeedBins = 35;
constexpr double MaximumSpeed = 3.5;

} // namespace

CSpeedProfile::CSpeedProfile() : m_histogram(SpeedBins, FixedPoint2(0), FixedPoint2(MaximumSpeed)) {}

void CSpeedProfile::AddFields(ObjectFieldList& fields)
{
    CDataProfile::AddFields(fields);
    fields.Add(classCSpeedProfile, {{"Histogram", &m_histogram}});
}
