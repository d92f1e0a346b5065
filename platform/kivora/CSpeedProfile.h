#pragma once
// A project's own speed profile: the percentage of entities walking at each speed, in bins of 0.1 m/s from 0 to
// 3.5 m/s. Entity types walk with it on the terrains they name it for.

#include "platform/kivora/CDataProfile.h"
#include "platform/kivora/ObjectPicture.h"
#include "platform/utility/Histogram1D.h"
#include "platform/utility/fixed_point.h"

class CSpeedProfile : public CDataProfile
{
    DECLARE_SMART_DYNCREATE(CSpeedProfile)

public:
    using Histogram = Vantel::Math::Histogram1D<Vantel::Utility::FixedPoint2>;

    // Empty bins over the speed range.
    CSpeedProfile();

    int GetLogicalId() const override { return e_pictureSpeedProfile; }

    // Read and written whole by the speed-profile editor.
    Histogram m_histogram;

protected:
    void AddFields(ObjectFieldList& fields) override;
};
