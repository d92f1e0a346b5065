#pragma once
// An entity metric a time analysis gathers (an attribute the simulator records for every entity, such as its speed),
// and whether it is collected. Its names are the metric's name.

#include "platform/mfc/CString.h"
#include "platform/pellix/ObjectFieldList.h"
#include "platform/simulator/IEntityAttribute.h"

#include <cstdint>
#include <string>
#include <vector>

class CKivTimeAnalysisMetricInfo : public Vantel::Simulator::IEntityAttribute
{
public:
    CKivTimeAnalysisMetricInfo() = default;
    CKivTimeAnalysisMetricInfo(const CString& name, std::uint32_t attributeId, bool enabled);

    bool IsEnabled() const { return m_enabled; }
    const CString& GetName() const { return m_name; }

    // Both the name; the text stays valid until the next call on this metric.
    const std::string& GetDisplayName() const override;
    const std::string& GetAttributeName() const override { return GetDisplayName(); }
    std::uint32_t GetAttributeId() const override { return m_attributeId; }
    // A metric is a real number of any value.
    std::uint32_t GetAttributeType() const override { return RealType; }
    int GetAttributeBounds() const override { return NoBounds; }
    const std::vector<Value>& GetValueList() const override;
    std::uint32_t GetFlags() const override { return 0; }

    // Its values as parts of the analysis's list.
    void AddParts(ObjectFieldList& parts);

private:
    CString m_name;
    std::uint32_t m_attributeId = 0;
    bool m_enabled = false;
    // The interface answers standard strings; the name is kept once, as the field lists hold it.
    mutable std::string m_nameText;
};
