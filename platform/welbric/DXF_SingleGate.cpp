/*
 * Keeps a gate side's end points and records the calls made on it, using DXF_Gate::Text so that
 * numbers read as in the gate's own lines.
 */
#include "platform/welbric/DXF_SingleGate.h"

#include "platform/welbric/DXF_Gate.h"
#include "platform/zantor/CG3DColour.h"
#include "platform/zantor/RenderCallRecord.h"

void DXF_SingleGate::SetGateData(const VECTOR3& start, const VECTOR3& end, double gateValue, bool in)
{
    m_start = start;
    m_end = end;
    // The gate value and direction go only into the record; z is stored but not written.
    RenderCallRecord::Write("DXF_SingleGate::SetGateData(" + DXF_Gate::Text(start.x) + " " + DXF_Gate::Text(start.y) +
                            ", " + DXF_Gate::Text(end.x) + " " + DXF_Gate::Text(end.y) + ", " +
                            DXF_Gate::Text(gateValue) + ", " + (in ? "IN" : "OUT") + ")");
}

void DXF_SingleGate::SetColour(const CG3DColour& colour)
{
    RenderCallRecord::Write("DXF_SingleGate::SetColour(" + std::to_string(colour.GetMatteColourId()) + ")");
}
