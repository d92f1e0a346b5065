#pragma once
// The application framework's combo box of objects: an extended combo box listing the objects of the arrays added
// to it, each by its name with its picture from an image strip, and answering the object the user chose.

#include "platform/mfc/CComboBoxEx.h"
#include "platform/mfc/CImageList.h"
#include "platform/mfc/CString.h"
#include "platform/pellix/CGenericObjectArray.h"

#include <vector>

class CGenericObjectComboBoxEx : public CComboBoxEx
{
public:
    CGenericObjectComboBoxEx();

    // Offers the array's objects, in its order after those of the arrays added before. The array is kept, not
    // copied: Initialise lists what it holds then.
    void AddArray(CGenericObjectArray* objects);
    // Offers an object the caller keeps outside any array (prototypes, fixed entries); these come before the arrays.
    void AddObjectToArray(CGenericObject* object);
    // Forgets every array and object offered, the special first item, the default and the chosen object, so the
    // combo can be filled afresh (the items listed stay until the next Initialise).
    void RemoveAllObjects();
    // An object listed first whatever the order of the rest, such as an "All types" entry; null for none.
    void SetSpecialFirstItem(CGenericObject* object);
    // The object Initialise selects when none is chosen; without either, Initialise selects nothing when
    // m_bAllowNoSelection is set and the first item otherwise.
    void SetDefaultObject(CGenericObject* object);
    // Lists the objects, each with the picture of its logical id in the strip bitmapId (16 pixels wide, white
    // transparent); without that bitmap the items have no pictures.
    BOOL Initialise(UINT bitmapId);
    // Selects the first object listed under the name; nothing is selected when none has it. Tells the parent
    // nothing.
    BOOL SelectByObjectName(const CString& name);
    // The object of the item shown selected; null for none.
    CGenericObject* GetSelectedObject() const;
    // The chosen object, which UpdateSelection and Initialise show; the user's pick chooses one too.
    void SetSelectedObject(CGenericObject* object);
    CGenericObject* GetChosenObject() const { return m_selected; }
    // Shows the chosen object's item selected, or no selection when it is not listed.
    void UpdateSelection();

    bool m_bAllowNoSelection = true;
    // The arrays' objects are listed by name, ignoring case, instead of in array order.
    bool m_bSortByName = false;

protected:
    // Takes the user's pick as the chosen object, so that listing again keeps it; answers FALSE so that the parent
    // hears of the change too.
    afx_msg BOOL OnSelchange();

private:
    int IndexOf(const CGenericObject* object) const;

    std::vector<CGenericObjectArray*> m_arrays;
    CGenericObjectArray m_ownObjects;
    CGenericObject* m_specialFirst = nullptr;
    CGenericObject* m_default = nullptr;
    CGenericObject* m_selected = nullptr;
    CImageList m_images;

    DECLARE_DYNAMIC(CGenericObjectComboBoxEx)
    DECLARE_MESSAGE_MAP()
};
