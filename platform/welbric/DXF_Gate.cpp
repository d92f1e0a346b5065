/*
 * Turns each change of a gate into a line of text in RenderCallRecord. The calls that answer a
 * proxy build that text and pass it to Proxy, which writes it at once and returns two actions that
 * write it again with a suffix when run. Only the gate type is stored here.
 */
#include "platform/welbric/DXF_Gate.h"

#include "platform/zantor/RenderCallRecord.h"

#include <sstream>

DXF_Gate::ProxyDXFGate DXF_Gate::SetDelayAreaData(double distance, double width)
{
    return Proxy("DXF_Gate::SetDelayAreaData(" + Text(distance) + ", " + Text(width) + ")");
}

DXF_Gate::ProxyDXFGate DXF_Gate::SetFocalNodeData(double distance, double offset, double orientation,
                                                  double entryOrientation)
{
    return Proxy("DXF_Gate::SetFocalNodeData(" + Text(distance) + ", " + Text(offset) + ", " + Text(orientation) +
                 ", " + Text(entryOrientation) + ")");
}

DXF_Gate::ProxyDXFGate DXF_Gate::ResetQueueParameters()
{
    return Proxy("DXF_Gate::ResetQueueParameters()");
}

void DXF_Gate::SetDxfGateType(int type)
{
    m_type = type;
    RenderCallRecord::Write("DXF_Gate::SetDxfGateType(" + std::to_string(type) + ")");
}

std::string DXF_Gate::Text(double value)
{
    // A default stream keeps six significant digits: 2.0 becomes "2" and 0.1234567 becomes
    // "0.123457".
    std::ostringstream text;
    text << value;
    return text.str();
}

DXF_Gate::ProxyDXFGate DXF_Gate::Proxy(const std::string& call)
{
    RenderCallRecord::Write(call);
    return {[call] { RenderCallRecord::Write(call + " first action"); },
            [call] { RenderCallRecord::Write(call + " second action"); }};
}
