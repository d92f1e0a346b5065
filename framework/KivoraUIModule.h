#pragma once
// The library's own module. The window classes the library registers itself go under its handle, so they are
// removed when it unloads and a later load can register them again.

#include "platform/win/WinTypes.h"

namespace KivoraUIModule {

// Null until the library's entry point has attached it.
HINSTANCE Instance();

} // namespace KivoraUIModule
