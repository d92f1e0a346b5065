/*
 * Gives a destination node its drawn outline, its link-to points and the field lists through which
 * its values are reached. Outline and link-to points live together in Shape, which generic code
 * lists, stores, assigns and compares as one value. The geometry's name is kept apart from that
 * value: it belongs to the node, so reading and assigning both preserve it.
 */
#include "platform/kivora/CDestinationNode.h"

#include "platform/pellix/CVantelArchive.h"
#include "platform/pellix/ObjectFieldList.h"
#include "platform/welbric/DXF_PolyLine.h"

#include <memory>

IMPLEMENT_SMART_CLASS(CDestinationNode, CAbstractNode, "Destination Node", "Destination Nodes", "DestinationNode")

VISUAL* CDestinationNode::GetVisualElement(Vantel::Visual::ElementKey key)
{
    if (key != Vantel::Visual::e_objectElement) return nullptr;
    // The name is refreshed on each request, so a description changed since the last one shows up
    // in the geometry.
    m_shape.geometry.SetName(GetDescription().GetString());
    return &m_shape.geometry;
}

void CDestinationNode::GetLinkToPoints(const MATRIX4* transform, std::vector<LinkToPoint>& points,
                                       const Vantel::Visual::ElementKey* onlyKey) const
{
    // A null transform means world coordinates, so the frame hierarchy is multiplied out once here
    // and then used for each point.
    const MATRIX4 world = transform != nullptr ? *transform : GetFrame().ConcatenateMatrixHierarchy();
    points.clear();
    for (const LinkToPoint& point : m_shape.linkToPoints)
        if (onlyKey == nullptr || *onlyKey == point.first)
            points.emplace_back(point.first, world.TransformPoint(point.second));
}

void CDestinationNode::AddFields(ObjectFieldList& fields)
{
    CAbstractNode::AddFields(fields);
    fields.Add(classCDestinationNode, {{"FlowRateLimited", &m_flowRateLimited},
                                       {"MaxFlowPerMinute", &m_maxFlowPerMinute},
                                       {"UseFocalPointNavigation", &m_useFocalPointNavigation}});
}

void CDestinationNode::AddCapacityFields(const CSmartTimeClass& owner, ObjectFieldList& fields)
{
    // AddFields does not call this. A class that shows a capacity passes its own class as owner,
    // so the values are listed under that class and not under CDestinationNode.
    fields.Add(owner, {{"Shape", &m_shape},
                       {"UsingSocialDistance", &m_socialDistancing.UsingValue()},
                       {"SocialDistance", &m_socialDistancing.DistanceValue()}});
}

// The parts point straight into the vertex and link-to vectors, so a list becomes stale once
// either vector grows or is replaced, for example by AppendElement or Transfer.
void CDestinationNode::Shape::AddParts(ObjectFieldList& parts)
{
    for (const auto& object : geometry.GetObjects()) {
        auto* polyline = dynamic_cast<DXF_PolyLine*>(object.get());
        if (polyline == nullptr) continue;
        for (VECTOR3& vertex : polyline->GetVertices()) {
            parts.AddPart("x", &vertex.x);
            parts.AddPart("y", &vertex.y);
            parts.AddPart("z", &vertex.z);
        }
    }
    for (LinkToPoint& point : linkToPoints) {
        parts.AddPart("LinkKey", &point.first);
        parts.AddPart("LinkX", &point.second.x);
        parts.AddPart("LinkY", &point.second.y);
        parts.AddPart("LinkZ", &point.second.z);
    }
}

void CDestinationNode::Shape::Transfer(CVantelArchive& archive)
{
    auto transferPoint = [&archive](VECTOR3& point) {
        archive.Transfer(point.x);
        archive.Transfer(point.y);
        archive.Transfer(point.z);
    };
    if (archive.IsStoring()) {
        // Polylines are collected first because the count is written ahead of them and must leave
        // out objects of other kinds. One closed triangle with no link-to points is written as 1,
        // true, 3, nine coordinates, 0.
        std::vector<DXF_PolyLine*> polylines;
        for (const auto& object : geometry.GetObjects())
            if (auto* polyline = dynamic_cast<DXF_PolyLine*>(object.get())) polylines.push_back(polyline);
        archive.WriteCount(polylines.size());
        for (DXF_PolyLine* polyline : polylines) {
            bool closed = polyline->IsClosed();
            archive.Transfer(closed);
            archive.WriteCount(polyline->GetVertices().size());
            for (VECTOR3& vertex : polyline->GetVertices())
                transferPoint(vertex);
        }
        archive.WriteCount(linkToPoints.size());
        for (LinkToPoint& point : linkToPoints) {
            archive.Transfer(point.first);
            transferPoint(point.second);
        }
        return;
    }
    // Reading mirrors the order of the storing branch exactly. It fills local objects first, so
    // the shape is replaced only after everything has been read.
    CDXFGeometry read;
    for (std::size_t n = archive.ReadCount(); n > 0; --n) {
        bool closed = false;
        archive.Transfer(closed);
        std::vector<VECTOR3> vertices(archive.ReadCount());
        for (VECTOR3& vertex : vertices)
            transferPoint(vertex);
        read.AddObject(std::make_unique<DXF_PolyLine>(std::move(vertices), closed));
    }
    std::vector<LinkToPoint> points(archive.ReadCount());
    for (LinkToPoint& point : points) {
        archive.Transfer(point.first);
        transferPoint(point.second);
    }
    // The name is not in the archive, so it is carried over before the old geometry is replaced.
    read.SetName(geometry.GetName());
    geometry = std::move(read);
    linkToPoints = std::move(points);
}

void CDestinationNode::Shape::Assign(const CompoundValue& source)
{
    const auto& shape = static_cast<const Shape&>(source);
    // Copying the geometry would bring the source node's name along, so this node's name is saved
    // first and put back afterwards.
    const std::string name = geometry.GetName();
    geometry = shape.geometry;
    geometry.SetName(name);
    linkToPoints = shape.linkToPoints;
}

bool CDestinationNode::Shape::IsEqualTo(const CompoundValue& other) const
{
    const auto& shape = static_cast<const Shape&>(other);
    return geometry.IsSameShape(shape.geometry) && linkToPoints == shape.linkToPoints;
}

void CDestinationNode::Shape::AppendElement()
{
    // Only link-to points can be added this way; the outline stays as it is.
    linkToPoints.emplace_back(Vantel::Visual::e_objectElement, VECTOR3{});
}
