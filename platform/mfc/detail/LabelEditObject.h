#pragma once
// A list or tree control shows its label edit through one CEdit of its own, attached while the edit lives.

#include "platform/mfc/CEdit.h"

namespace Mfc::detail {

// Null when there is no edit.
inline CEdit* AttachLabelEdit(CEdit& wrapper, HWND edit)
{
    if (edit == nullptr) return nullptr;
    if (wrapper.GetSafeHwnd() != edit) {
        wrapper.Detach();
        wrapper.Attach(edit);
    }
    return &wrapper;
}

} // namespace Mfc::detail
