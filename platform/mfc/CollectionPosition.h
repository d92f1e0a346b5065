#pragma once
// The class library's iteration handle: where a walk through a collection or a list control's selection stands.
// Null when the walk is over.

struct POSITION__;
using POSITION = POSITION__*;
