#pragma once
// A node that entities can target: it may limit the flow through it and may be reached by focal-point
// navigation. It is drawn with an outline and links attach at its link-to points; the classes that show a capacity
// (delay points, waiting zones) keep those and a social distance of their own among their values.

#include "platform/kivora/CAbstractNode.h"
#include "platform/kivora/CSocialDistancingParams.h"
#include "platform/welbric/CDXFGeometry.h"

#include <utility>
#include <vector>

class CDestinationNode : public CAbstractNode
{
    DECLARE_SMART_CLASS(CDestinationNode)

public:
    using LinkToPoint = std::pair<Vantel::Visual::ElementKey, VECTOR3>;

    bool IsFlowRateLimited() const { return m_flowRateLimited; }
    void LimitFlowRate(bool limit) { m_flowRateLimited = limit; }
    // Persons per minute; applies only while the flow rate is limited.
    double GetMaxFlowPerMinute() const { return m_maxFlowPerMinute; }
    void SetMaxFlowPerMinute(double maxFlowPerMinute) { m_maxFlowPerMinute = maxFlowPerMinute; }
    bool GetUseFocalPointNavigation() const { return m_useFocalPointNavigation; }
    void SetUseFocalPointNavigation(bool use) { m_useFocalPointNavigation = use; }
    bool& UseFocalPointNavigation() { return m_useFocalPointNavigation; }

    // The object's own element (key 2) is its CAD geometry, named after the object.
    VISUAL* GetVisualElement(Vantel::Visual::ElementKey key) override;
    // The outline's geometry, in the object's own coordinates.
    CDXFGeometry& GetGeometry() { return m_shape.geometry; }
    const CDXFGeometry& GetGeometry() const { return m_shape.geometry; }
    // Replaces points with the link-to points of the element onlyKey points to (of every element when null), through
    // the transform, or in world coordinates (the object's world transform) when transform is null.
    void GetLinkToPoints(const MATRIX4* transform, std::vector<LinkToPoint>& points,
                         const Vantel::Visual::ElementKey* onlyKey) const;
    // In the object's own coordinates.
    void SetLinkToPoints(std::vector<LinkToPoint> points) { m_shape.linkToPoints = std::move(points); }

    CSocialDistancingParams& GetSocialDistancingParams() { return m_socialDistancing; }
    const CSocialDistancingParams& GetSocialDistancingParams() const { return m_socialDistancing; }

protected:
    CDestinationNode() = default;
    void AddFields(ObjectFieldList& fields) override;
    // The outline, link-to points and social distance, among the values of the classes that keep them.
    void AddCapacityFields(const CSmartTimeClass& owner, ObjectFieldList& fields);

private:
    // The geometry's polylines and the link-to points, as one value.
    struct Shape : CompoundValue
    {
        void AddParts(ObjectFieldList& parts) override;
        // Numbers and element keys only.
        bool CanHoldReferences() const override { return false; }
        void Transfer(CVantelArchive& archive) override;
        void Assign(const CompoundValue& source) override;
        bool IsEqualTo(const CompoundValue& other) const override;
        // A link-to point at the origin of the object's own element.
        void AppendElement() override;

        CDXFGeometry geometry;
        std::vector<LinkToPoint> linkToPoints;
    };

    bool m_flowRateLimited = false;
    double m_maxFlowPerMinute = 0.0;
    bool m_useFocalPointNavigation = false;
    Shape m_shape;
    CSocialDistancingParams m_socialDistancing;
};
