#pragma once
// The application framework's combo box of objects: an extended combo box listing the objects of the arrays added
// to it, each by its name with its picture from an image strip, and answering the object the user chose.

#include "platform/mfc/CComboBoxEx.h"
#include "platform/mfc/CImageList.h"
#include "platform/mfc/CString.h"

#include <vector>

class CGenericObject;
class CGenericObjectArray;

class CGenericObjectComboBoxEx : public CComboBoxEx
{
public:
    CGenericObjectComboBoxEx();

    // Offers the array's objects, in its order after those of the arrays added before. The array is kept, not
    // copied: Initialise lists what it holds then.
    void AddArray(CGenericObjectArray* objects);
    // Lists the objects, each with the picture of its logical id in the strip bitmapId (16 pixels wide, white
    // transparent); without that bitmap the items have no pictures. Nothing is selected.
    BOOL Initialise(UINT bitmapId);
    // Selects the first object listed under the name; nothing is selected when none has it. Tells the parent
    // nothing.
    BOOL SelectByObjectName(const CString& name);
    // The object of the selection; null when nothing is selected.
    CGenericObject* GetSelectedObject() const;

private:
    std::vector<CGenericObjectArray*> m_arrays;
    CImageList m_images;

    DECLARE_DYNAMIC(CGenericObjectComboBoxEx)
};
