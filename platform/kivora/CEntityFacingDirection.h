#pragma once
// Which way entities that wait at an object face: whether a direction applies, the angle in degrees in the object's
// own frame, and how far either side of it an entity may stand turned.

struct CEntityFacingDirection
{
    bool m_apply = false;
    double m_angle = 0.0;
    double m_tolerance = 5.0;
};
