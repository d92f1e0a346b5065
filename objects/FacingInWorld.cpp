/*
 * Turns a facing angle from an object's own frame to world coordinates and back, using the matrix
 * concatenated over the object's whole frame hierarchy for one way and the inverse of that matrix
 * for the other.
 */
#include "objects/FacingInWorld.h"

#include "framework/StandardException.h"
#include "geometry/Matrix4.h"
#include "geometry/StepAndAngleFunctions.h"
#include "platform/kivora/CModelObject.h"

namespace FacingInWorld {

double WorldAngle(const CModelObject& object, double storedAngle)
{
    return Geo::TransformDirectionAngle(storedAngle, object.GetFrame().ConcatenateMatrixHierarchy().m);
}

double StoredAngle(const CModelObject& object, double worldAngle)
{
    Geo::Matrix4 inverse;
    try {
        inverse = Geo::InvertMatrix4(object.GetFrame().ConcatenateMatrixHierarchy().m);
    } catch (const Vantel::Exception::StandardException&) {
        // Inverting throws when the matrix has no inverse, and the shown angle is then kept
        // unturned.
        return worldAngle;
    }
    return Geo::TransformDirectionAngle(worldAngle, inverse);
}

} // namespace FacingInWorld
