#pragma once
// The CAD entity of a gate: one or two sides, with the delay-area, focal-node and queue values of each. A change of
// those values answers a proxy whose two actions the caller runs for the side concerned; what they compute is the
// CAD library's, so each call and each action run is written down in RenderCallRecord.

#include <functional>
#include <string>

class DXF_Gate
{
public:
    struct ProxyDXFGate
    {
        std::function<void()> first;
        std::function<void()> second;
    };

    ProxyDXFGate SetDelayAreaData(double distance, double width);
    ProxyDXFGate SetFocalNodeData(double distance, double offset, double orientation, double entryOrientation);
    ProxyDXFGate ResetQueueParameters();
    // 0 IN only, 1 OUT only, 2 both sides.
    void SetDxfGateType(int type);
    int GetDxfGateType() const { return m_type; }

    // The value the gate hands to a side left alone when the other is removed.
    double m_gateValue = 1.0;

    // A number as the record writes it: shortest form, no trailing zeros.
    static std::string Text(double value);

private:
    static ProxyDXFGate Proxy(const std::string& call);

    int m_type = 0;
};
