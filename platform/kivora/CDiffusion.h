#pragma once
// Where the entities waiting in a delay point or waiting zone disperse to: an ordered list of dispersal points, each
// a position and a weighting in percent.

#include "platform/pellix/CompoundValue.h"
#include "platform/zantor/VECTOR3.h"

#include <vector>

class CDistributionPoint
{
public:
    CDistributionPoint() = default;
    CDistributionPoint(const VECTOR3& point, double weight) : m_point(point), m_weight(weight) {}

    const VECTOR3& GetPoint() const { return m_point; }
    double GetWeight() const { return m_weight; }

    friend bool operator==(const CDistributionPoint&, const CDistributionPoint&) = default;

private:
    friend class CDiffusion;
    VECTOR3 m_point{};
    double m_weight = 0.0;
};

class CDiffusion : public CompoundValue
{
public:
    const std::vector<CDistributionPoint>& GetDistributionPoints() const { return m_points; }
    void ReleaseDistributionPoints() { m_points.clear(); }
    void AddDistributionPoint(const CDistributionPoint& point) { m_points.push_back(point); }

    void AddParts(ObjectFieldList& parts) override;
    bool CanHoldReferences() const override { return false; }
    void Transfer(CVantelArchive& archive) override;
    void Assign(const CompoundValue& source) override;
    bool IsEqualTo(const CompoundValue& other) const override;
    void AppendElement() override { m_points.emplace_back(); }

private:
    std::vector<CDistributionPoint> m_points;
};
