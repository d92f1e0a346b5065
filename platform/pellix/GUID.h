#pragma once
// The 128-bit identifier of a database object, in the Windows layout, and a source of fresh ones.

#include "platform/win/WinTypes.h"

#include <compare>

struct GUID
{
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];

    friend bool operator==(const GUID&, const GUID&) = default;
    friend auto operator<=>(const GUID&, const GUID&) = default;
};

// A fresh random (version 4) identifier.
GUID CreateGuid();
