#include "platform/mfc/AfxInitRichEdit2.h"

#include "platform/mfc/detail/StandardClasses.h"
#include "platform/win/WinWindowClass.h"

namespace {

constexpr LPCTSTR RichEdit2Class = "RichEdit20A";

} // namespace

BOOL AfxInitRichEdit2()
{
    // The rich-edit class is one of the standard classes.
    Mfc::detail::StandardClasses::Ensure();
    WNDCLASS windowClass{};
    return GetClassInfo(nullptr, RichEdit2Class, &windowClass);
}
