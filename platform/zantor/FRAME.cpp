/*
 * Links frames into parent chains and multiplies their matrices from the frame outwards.
 */
#include "platform/zantor/FRAME.h"

#include <stdexcept>

void FRAME::SetParent(FRAME* parent)
{
    // Checked before the assignment, so a refused parent leaves the old one in place.
    for (const FRAME* above = parent; above != nullptr; above = above->m_parent)
        if (above == this) throw std::invalid_argument("FRAME::SetParent: the frame would be its own parent");
    m_parent = parent;
}

MATRIX4 FRAME::ConcatenateMatrixHierarchy() const
{
    MATRIX4 world = m_matrix;
    for (const FRAME* above = m_parent; above != nullptr; above = above->m_parent)
        world = world * above->m_matrix;
    return world;
}
