#pragma once
// A project's passenger distribution: the percentage of entities in each band of a range, which the population
// groups of train-service instances follow. Unlike a speed profile, the user may give it any range and bin count.

#include "platform/kivora/CDataProfile.h"
#include "platform/kivora/ObjectPicture.h"
#include "platform/utility/Histogram1D.h"
#include "platform/utility/fixed_point.h"

class CPassengerDistributionProfile : public CDataProfile
{
    DECLARE_SMART_DYNCREATE(CPassengerDistributionProfile)

public:
    using Histogram = Vantel::Math::Histogram1D<Vantel::Utility::FixedPoint2>;

    // Ten empty bins over [0, 1].
    CPassengerDistributionProfile();

    int GetLogicalId() const override { return e_picturePassengerDistribution; }

    // Read and written whole by the passenger-distribution editor.
    Histogram m_histogram;

protected:
    void AddFields(ObjectFieldList& fields) override;
};
