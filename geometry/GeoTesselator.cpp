/*
 * Feeds closed contours to GLU as one polygon and turns the triangles it reports into a partition.
 * Vertices travel through GLU as indexes disguised as pointers, and the callbacks collect them in
 * m_corners, while points GLU creates are appended to m_vertices. The object itself is the polygon
 * data that the callbacks receive, so one run's state lives in its members and two runs must not
 * overlap on the same object. Failures inside callbacks are left in m_failure, which Tessellate
 * turns into an exception once GLU has returned.
 */
#include "geometry/GeoTesselator.h"

#include "geometry/CPartition2D.h"
#include "geometry/CPolyLine2D.h"
#include "geometry/GeometryError.h"

#include <GL/glu.h>

#include <cstdint>
#include <new>
#include <sstream>

namespace Geo {

namespace {

// Frees the tessellator on every way out of Tessellate, including the throws.
struct TessDeleter
{
    void operator()(GLUtesselator* tess) const { gluDeleteTess(tess); }
};

using TessPointer = std::unique_ptr<GLUtesselator, TessDeleter>;

// GLU hands this value back untouched, so it need not be a real address: index 5 goes in as the
// pointer value 5 and Vertex reads 5 again. It must never be dereferenced.
void* AsVertexData(size_t index)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(index));
}

} // namespace

// GLU calls back through C: nothing may throw out of these, so failures are recorded and raised afterwards.
struct GeoTesselator::Callbacks
{
    static GeoTesselator& Of(void* data) { return *static_cast<GeoTesselator*>(data); }

    static void Begin(GLenum type, void* data)
    {
        // With the edge-flag callback registered GLU reports independent triangles only.
        if (type != GL_TRIANGLES) Of(data).m_failure = "the tessellator reported a primitive other than triangles";
    }

    // The flag itself is not needed; registering the callback is what matters, as Begin relies on
    // it.
    static void EdgeFlag(GLboolean, void*) {}

    static void Vertex(void* vertex, void* data)
    {
        GeoTesselator& self = Of(data);
        try {
            self.m_corners.push_back(static_cast<size_t>(reinterpret_cast<uintptr_t>(vertex)));
        } catch (const std::bad_alloc&) {
            self.m_failure = "out of memory";
        }
    }

    static void End(void*) {}

    static void Combine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data)
    {
        GeoTesselator& self = Of(data);
        try {
            // The new point takes the next free index: with 7 input points the first one added
            // becomes vertex 7. This keeps the input numbering intact.
            self.m_vertices.emplace_back(coords[0], coords[1]);
            *out = AsVertexData(self.m_vertices.size() - 1);
        } catch (const std::bad_alloc&) {
            // GLU still expects a vertex here. The index only lets it carry on, since the recorded
            // failure discards the result.
            self.m_failure = "out of memory";
            *out = AsVertexData(0);
        }
    }

    static void Error(GLenum code, void* data)
    {
        GeoTesselator& self = Of(data);
        // The first cause is kept, as later errors may only follow from it.
        if (self.m_failure.empty()) self.m_failure = reinterpret_cast<const char*>(gluErrorString(code));
    }
};

GeoTesselator::GeoTesselator(double mergeTolerance) : m_mergeTolerance(mergeTolerance) {}

GeoTesselator::~GeoTesselator() = default;

std::unique_ptr<CPartition2D> GeoTesselator::PerformPartition(const CPolyLine2D& polyline)
{
    if (!polyline.IsClosed()) return nullptr;
    return Tessellate({&polyline});
}

std::unique_ptr<CPartition2D> GeoTesselator::PerformPartition(const std::vector<CPolyLine2D>& polylines)
{
    std::vector<const CPolyLine2D*> contours;
    for (const CPolyLine2D& p : polylines)
        contours.push_back(&p);
    // Whether the polylines are closed is not checked here; GLU joins the last point of each
    // contour to its first.
    return Tessellate(contours);
}

std::unique_ptr<CPartition2D> GeoTesselator::Tessellate(const std::vector<const CPolyLine2D*>& contours)
{
    // A previous run may have thrown halfway or moved m_vertices into its partition, so each run
    // starts by emptying everything.
    m_corners.clear();
    m_vertices.clear();
    m_records.clear();
    m_failure.clear();
    // GLU's sweep has no defined behaviour for coordinates that are not numbers.
    for (const CPolyLine2D* contour : contours)
        for (const CPoint2D& p : contour->GetPoints())
            if (!IsFinite(p)) {
                std::ostringstream text;
                text << "Cannot tessellate the point (" << p.x << ", " << p.y << ").";
                throw detail::GeometryError("GeoTesselator::PerformPartition", text.str());
            }

    const TessPointer tess(gluNewTess());
    if (!tess)
        throw detail::GeometryError("GeoTesselator::PerformBooleanOperation", "Creation of tesselation object failed.");
    // The casts hide the signatures from the compiler, so each callback must match its GLU type by
    // hand. The DATA variants are the ones that pass the polygon data along.
    gluTessCallback(tess.get(), GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(&Callbacks::Begin));
    gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<_GLUfuncptr>(&Callbacks::EdgeFlag));
    gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&Callbacks::Vertex));
    gluTessCallback(tess.get(), GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(&Callbacks::End));
    gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&Callbacks::Combine));
    gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(&Callbacks::Error));
    // All input lies in the xy plane, so the normal is given rather than estimated by GLU, and the
    // triangles come out counter-clockwise seen from positive z.
    gluTessNormal(tess.get(), 0.0, 0.0, 1.0);
    gluTessProperty(tess.get(), GLU_TESS_TOLERANCE, m_mergeTolerance);

    size_t count = 0;
    for (const CPolyLine2D* contour : contours)
        count += contour->GetPointCount();
    // Reserved in full, so that the coordinates GLU holds on to never move.
    m_records.reserve(count);
    // The spare places are for points added by Combine. Growing beyond them is allowed, because
    // GLU refers to these vertices by index, not by address.
    m_vertices.reserve(count + 8);
    m_corners.reserve(3 * count);
    for (const CPolyLine2D* contour : contours)
        for (const CPoint2D& p : contour->GetPoints()) {
            m_vertices.push_back(p);
            m_records.push_back({p.x, p.y, 0.0});
        }
    gluTessBeginPolygon(tess.get(), this);
    // The index runs on across contours to match the order of m_vertices: after an outline of 4
    // points, the first hole starts at 4, not 0.
    size_t index = 0;
    for (const CPolyLine2D* contour : contours) {
        gluTessBeginContour(tess.get());
        for (size_t i = 0; i < contour->GetPointCount(); ++i, ++index)
            gluTessVertex(tess.get(), m_records[index].data(), AsVertexData(index));
        gluTessEndContour(tess.get());
    }
    // GLU does its sweep here and calls Vertex and Combine before returning, so the results are
    // complete only after this call.
    gluTessEndPolygon(tess.get());

    // A tessellation that reported an error may be missing triangles: it is a failure, not a partition.
    if (!m_failure.empty())
        throw detail::GeometryError("GeoTesselator::PerformPartition", "Tessellation failed: " + m_failure + ".");
    try {
        return std::make_unique<CPartition2D>(std::move(m_vertices), m_corners, false, 0.0);
    } catch (const std::bad_alloc&) {
        throw detail::GeometryError("GeoTesselator::PerformPartition", "Out of memory.");
    }
}

} // namespace Geo
