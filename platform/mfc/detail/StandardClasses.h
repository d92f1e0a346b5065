#pragma once
// The window classes of dialogs and the standard controls, registered on first need by whatever creates them.

namespace Mfc::detail {

class StandardClasses
{
public:
    static void Ensure();
};

} // namespace Mfc::detail
