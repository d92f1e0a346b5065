#pragma once
// The application framework's list of objects: a list view showing one item per object, by its name with its
// picture, that renames objects in place, hands the parent the selection to delete on the Delete key, and takes
// objects dragged onto it from the framework's other lists and trees. Objects dragged out of it onto another window
// leave it: a drag moves them.

#include "platform/mfc/CImageList.h"
#include "platform/mfc/CListCtrl.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/quendra/CGenericDragDropInterface.h"
#include "platform/quendra/CGenericDragDropWnd.h"

class CGenericObjectListCtrl : public CListCtrl, public CGenericDragDropWnd
{
public:
    CGenericObjectListCtrl();

    // Empties the list; the items show the picture of their object's logical id in the strip bitmapId (16 pixels
    // wide, white transparent), none without that bitmap. The window must exist: it becomes a drop target.
    BOOL Initialise(UINT bitmapId);
    // The new item's index; with select, the item becomes the only one selected and the focused one.
    int AddObject(CGenericObject* object, BOOL select = FALSE);
    BOOL RemoveObject(const CGenericObject* object);
    // Makes the object's item the only one selected; FALSE when it is not listed.
    BOOL SelectByObject(const CGenericObject* object);
    // Opens the label edit of the first selected item; when the user ends it with a name, the object takes the name
    // before the parent hears LVN_ENDLABELEDIT.
    CEdit* EditName();
    // Shows the name for the object's item without renaming the object.
    BOOL SetNewNameForObject(const CGenericObject* object, const CString& name);
    // Shows each object's name and picture again, as the objects now have them.
    void Refresh();
    // In list order.
    CGenericObjectArray GetListedObjects() const;
    CGenericObjectArray GetSelectedObjects() const;
    // The Delete key asks the parent ("GOLV_DELETE_REQUEST") only when deleting is allowed; off at first.
    void AllowDelete(bool allow);
    // The parent hears the two drop messages too, after the list has taken or given up the objects; off at first.
    void NotifyParentOfDrops(bool notify) { m_notifyParentOfDrops = notify; }

protected:
    afx_msg BOOL OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnDragArrayAvailable(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDropComplete(WPARAM wParam, LPARAM lParam);

private:
    int IndexOf(const CGenericObject* object) const;
    CGenericObject* ObjectAt(int index) const;

    bool m_allowDelete = false;
    bool m_notifyParentOfDrops = false;
    bool m_pictures = false;
    CImageList m_images;
    CGenericDragDropInterface m_dragDrop;
    // What a drag out of the list carries until the drop is delivered.
    CGenericObjectArray m_dragged;

    DECLARE_DYNAMIC(CGenericObjectListCtrl)
    DECLARE_MESSAGE_MAP()
};
