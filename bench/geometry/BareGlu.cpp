/*
 * Runs the GLU tessellator over one closed contour and gathers the corner indexes through
 * callbacks. Each vertex passes through GLU as an integer index cast to a pointer, which Vertex
 * casts back without ever dereferencing it. The polygon's data pointer carries the Output to the
 * callbacks, and Combine numbers the points GLU adds.
 */
#include "BareGlu.h"

#include <GL/glu.h>

#include <array>
#include <cstdint>
#include <deque>

namespace GeoBench {

namespace {

struct Output
{
    std::vector<size_t> corners;
    std::deque<std::array<double, 3>> added;
    size_t count = 0;
};

void Begin(GLenum, void*) {}
// Does nothing, but has to be registered: with an edge-flag callback GLU emits separate triangles
// only, no fans or strips, so the corners can be read in threes and Begin can ignore its mode.
void EdgeFlag(GLboolean, void*) {}
void End(void*) {}
void Error(GLenum, void*) {}

void Vertex(void* vertex, void* data)
{
    static_cast<Output*>(data)->corners.push_back(static_cast<size_t>(reinterpret_cast<uintptr_t>(vertex)));
}

void Combine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data)
{
    auto& output = *static_cast<Output*>(data);
    output.added.push_back({coords[0], coords[1], 0.0});
    *out = reinterpret_cast<void*>(static_cast<uintptr_t>(output.count++));
}

} // namespace

std::vector<size_t> BareGluTriangles(const std::vector<Geo::CPoint2D>& outline)
{
    std::vector<std::array<double, 3>> records;
    records.reserve(outline.size());
    for (const Geo::CPoint2D& p : outline)
        records.push_back({p.x, p.y, 0.0});
    Output output;
    // Added vertices are numbered from here on: with an outline of four points, the first one
    // Combine makes gets index 4.
    output.count = outline.size();
    GLUtesselator* tess = gluNewTess();
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(&Begin));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<_GLUfuncptr>(&EdgeFlag));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&Vertex));
    gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(&End));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&Combine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(&Error));
    // All points lie in the plane z = 0, so giving the normal spares GLU from working it out.
    gluTessNormal(tess, 0.0, 0.0, 1.0);
    gluTessProperty(tess, GLU_TESS_TOLERANCE, 1e-5);
    gluTessBeginPolygon(tess, &output);
    gluTessBeginContour(tess);
    for (size_t i = 0; i < records.size(); ++i)
        gluTessVertex(tess, records[i].data(), reinterpret_cast<void*>(static_cast<uintptr_t>(i)));
    gluTessEndContour(tess);
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    // A member of a local object is not moved implicitly on return; without std::move the vector
    // would be copied.
    return std::move(output.corners);
}

} // namespace GeoBench
