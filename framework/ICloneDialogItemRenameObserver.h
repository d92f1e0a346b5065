#pragma once
// Told by the data-clones editor when the object a page shows is renamed, or selected again.

#include "platform/mfc/CString.h"

class CGenericObject;

class ICloneDialogItemRenameObserver
{
public:
    virtual ~ICloneDialogItemRenameObserver() = default;
    virtual void ItemRenamed(CGenericObject* object, const CString& name) = 0;
    // The single selected item was selected again.
    virtual void ItemReselected(CGenericObject* object) = 0;
};
