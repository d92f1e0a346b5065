#pragma once
// Whether an object that holds entities spaces them at a social distance of its own, and how far apart; with the
// simulator's rule for where an entity can stand when they are spaced.

#include "platform/mfc/CString.h"
#include "platform/zantor/VECTOR3.h"

#include <vector>

class CDatabaseAccessibleSpaceManager;

class CSocialDistancingParams
{
public:
    bool IsUsingSocialDistance() const { return m_using; }
    // Metres; meaningful only while the distance is used.
    double GetSocialDistance() const { return m_distance; }
    // The object uses this distance (metres) from now on.
    void SetUsingSocialDistance(double distance);
    void StopUsingSocialDistance() { m_using = false; }

    // The largest entity radius, in metres, of the built-in entity profile of that country; 0 for a profile the
    // simulator does not have.
    static double GetSystemMaxEntityRadius(const CString& country, const CString& entityProfile);
    // Whether an entity of the radius can stand at the centre of an outline: the centre lies inside the outline (a
    // closed polygon in the plan, world coordinates), at least the radius away from each of its edges, and inside
    // one of the manager's accessible spaces. An outline of fewer than three points holds no centre.
    static bool ValidatePointWithinAS(CDatabaseAccessibleSpaceManager& manager, const VECTOR3& centre,
                                      double entityRadius, const std::vector<VECTOR3>& outline);

    // The object's field list reaches the values.
    bool& UsingValue() { return m_using; }
    double& DistanceValue() { return m_distance; }

private:
    bool m_using = false;
    double m_distance = 0.0;
};
