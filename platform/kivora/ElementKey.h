#pragma once
// Which visual element of a model object is meant: an object drawn as one piece has the element 2; an object drawn
// in parts (a stair's ends) numbers them with other keys.

#include <cstdint>

namespace Vantel::Visual {

using ElementKey = std::int32_t;

// No element: what a choice of nothing answers.
inline constexpr ElementKey e_noElement = 0;
inline constexpr ElementKey e_stairUpEnd = 1;
// The object's own element, when it is drawn as one piece.
inline constexpr ElementKey e_objectElement = 2;
inline constexpr ElementKey e_stairDownEnd = 3;

} // namespace Vantel::Visual
