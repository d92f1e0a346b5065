#pragma once
// The selection panel's child template: the choosers' two trees and four buttons (their control ids), without the
// dialog's frame, reminder and closing buttons.

#include "resources/tables/ObjectChoiceDialog.h"

namespace Resources::Dialog {

constexpr UINT IDD_OBJECT_SELECTION_PANEL = 4557;

} // namespace Resources::Dialog
