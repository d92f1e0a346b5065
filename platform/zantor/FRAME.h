#pragma once
// Where a model object stands: its matrix relative to its parent frame (the level, the group, the gate it belongs
// to), or to the world without one. The parent is set by whoever places the object; a frame never owns it.

#include "platform/zantor/MATRIX4.h"

class FRAME
{
public:
    const MATRIX4& GetMatrix() const { return m_matrix; }
    void SetMatrix(const MATRIX4& matrix) { m_matrix = matrix; }
    // Null for a frame placed in the world.
    FRAME* GetParent() const { return m_parent; }
    // A parent that is this frame or has it among its own parents would close a loop: std::invalid_argument.
    void SetParent(FRAME* parent);
    // The world transform: this frame's matrix, then its parent's, up the chain.
    MATRIX4 ConcatenateMatrixHierarchy() const;

    // For the owner's field list, which copies, compares and saves the matrix as the object's value.
    MATRIX4& GetMatrixValue() { return m_matrix; }

private:
    MATRIX4 m_matrix;
    FRAME* m_parent = nullptr;
};
