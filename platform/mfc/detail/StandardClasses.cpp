/*
 * Registers the dialog and control window classes once per process, on the first call of Ensure.
 */
#include "platform/mfc/detail/StandardClasses.h"

#include "platform/mfc/detail/ButtonControl.h"
#include "platform/mfc/detail/CommonControlClasses.h"
#include "platform/mfc/detail/DialogWindow.h"
#include "platform/mfc/detail/EditControl.h"
#include "platform/mfc/detail/RichEditControl.h"
#include "platform/mfc/detail/StaticControl.h"

namespace Mfc::detail {

void StandardClasses::Ensure()
{
    // The initialiser runs on the first call alone; C++ makes other threads that arrive meanwhile
    // wait for it.
    static const bool registered = [] {
        DialogWindow::Register();
        ButtonControl::Register();
        EditControl::Register();
        RichEditControl::Register();
        StaticControl::Register();
        CommonControlClasses::Register();
        return true;
    }();
    static_cast<void>(registered);
}

} // namespace Mfc::detail
