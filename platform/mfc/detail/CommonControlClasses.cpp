/*
 * Registers seven window classes, one call each; the extended combo box creates a "ComboBox" child
 * in its WM_CREATE, so that class must be registered before the first such window is made, though
 * not before its own registration.
 */
#include "platform/mfc/detail/CommonControlClasses.h"

#include "platform/mfc/detail/ComboBoxControl.h"
#include "platform/mfc/detail/ComboBoxExControl.h"
#include "platform/mfc/detail/ListBoxControl.h"
#include "platform/mfc/detail/ListViewControl.h"
#include "platform/mfc/detail/TrackbarControl.h"
#include "platform/mfc/detail/TreeViewControl.h"
#include "platform/mfc/detail/UpDownControl.h"

namespace Mfc::detail {

void CommonControlClasses::Register()
{
    ListBoxControl::Register();
    ComboBoxControl::Register();
    ComboBoxExControl::Register();
    ListViewControl::Register();
    TreeViewControl::Register();
    UpDownControl::Register();
    TrackbarControl::Register();
}

} // namespace Mfc::detail
