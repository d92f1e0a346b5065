/*
 * Starts a profile with a default histogram and publishes it after the base class's fields; the
 * field list gets the histogram's address, so that entry is valid only while the profile exists.
 */
#include "platform/kivora/CPassengerDistributionProfile.h"

IMPLEMENT_SMART_DYNCREATE(CPassengerDistributionProfile, CDataProfile, "Passenger Distribution",
                          "Passenger Distributions", "PassengerDistributionProfile")

namespace {

using Vantel::Utility::FixedPoint2;

constexpr int DefaultBins = 10;

} // namespace

CPassengerDistributionProfile::CPassengerDistributionProfile()
    : m_histogram(DefaultBins, FixedPoint2(0), FixedPoint2(1))
{
}

void CPassengerDistributionProfile::AddFields(ObjectFieldList& fields)
{
    CDataProfile::AddFields(fields);
    fields.Add(classCPassengerDistributionProfile, {{"Histogram", &m_histogram}});
}
