#pragma once
// The names of the activities entities are recorded in. An activity code is one byte: the low six bits give the
// activity, bit 0x40 the upward and bit 0x80 the downward direction on stairs and escalators.

#include <string>

// "Walking", "On Stairs Up", "[none]" for a code of no activity ("[none] Up" when it still carries a direction).
std::string GetActivityDisplayName(unsigned char activityCode);
