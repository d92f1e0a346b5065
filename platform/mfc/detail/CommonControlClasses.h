#pragma once
// The window classes of combo boxes, list boxes and the common controls (list view, tree view, up-down, trackbar,
// extended combo box), registered with the standard classes.

namespace Mfc::detail {

class CommonControlClasses
{
public:
    static void Register();
};

} // namespace Mfc::detail
