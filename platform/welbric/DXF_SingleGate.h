#pragma once
// The CAD entity of one gate side: its end points and the delay-area and focal-node values the CAD library keeps
// for it. What they mean is that library's; the calls made on it are written down in RenderCallRecord.

#include "platform/zantor/VECTOR3.h"
#include "platform/zantor/VISUAL.h"

class CG3DColour;

class DXF_SingleGate : public VISUAL
{
public:
    double GetDelayAreaDistance() const { return m_delayAreaDistance; }
    void SetGateData(const VECTOR3& start, const VECTOR3& end, double gateValue, bool in);
    void SetColour(const CG3DColour& colour);

    double m_delayAreaDistance = 1.0;
    // The second delay-area value.
    double m_delayAreaWidth = 0.5;
    double m_focalNodeDistance = 2.0;
    double m_focalNodeOffset = 0.0;
    VECTOR3 m_start;
    VECTOR3 m_end{1.0, 0.0, 0.0};
};
