#pragma once
// A node that entities can target: it may limit the flow through it and may be reached by focal-point
// navigation.

#include "platform/kivora/CAbstractNode.h"

class CDestinationNode : public CAbstractNode
{
    DECLARE_SMART_CLASS(CDestinationNode)

public:
    bool IsFlowRateLimited() const { return m_flowRateLimited; }
    void LimitFlowRate(bool limit) { m_flowRateLimited = limit; }
    // Persons per minute; applies only while the flow rate is limited.
    double GetMaxFlowPerMinute() const { return m_maxFlowPerMinute; }
    void SetMaxFlowPerMinute(double maxFlowPerMinute) { m_maxFlowPerMinute = maxFlowPerMinute; }
    bool GetUseFocalPointNavigation() const { return m_useFocalPointNavigation; }
    void SetUseFocalPointNavigation(bool use) { m_useFocalPointNavigation = use; }

protected:
    CDestinationNode() = default;
    void AddFields(ObjectFieldList& fields) override;

private:
    bool m_flowRateLimited = false;
    double m_maxFlowPerMinute = 0.0;
    bool m_useFocalPointNavigation = false;
};
