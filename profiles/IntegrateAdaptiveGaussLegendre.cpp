/*
 * Raises the integration's failure as text naming the whole interval, the piece and the tolerance.
 */
#include "profiles/IntegrateAdaptiveGaussLegendre.h"

#include <sstream>
#include <stdexcept>

void detail::ThrowPieceCannotBeHalved(double a, double b, double left, double right, double tolerance)
{
    std::ostringstream message;
    // With 17 significant digits, even neighbouring doubles print differently.
    message.precision(17);
    message << "IntegrateAdaptiveGaussLegendre: integrating from " << a << " to " << b << ", the piece from " << left
            << " to " << right << " misses the tolerance " << tolerance << " and cannot be halved further";
    throw std::domain_error(message.str());
}
