#pragma once
// The application framework's report list of objects: one row per object of its own copy of the caller's list, its
// name in the first column. When the user deletes rows with the Delete key it asks its parent first and tells it
// afterwards, through two messages registered by name.

#include "platform/mfc/CListCtrl.h"
#include "platform/pellix/CGenericObjectArray.h"

class CGenericObjectReportCtrl : public CListCtrl
{
public:
    // To the parent, wParam the list's control id, lParam the CGenericObjectArray of the selected objects: before
    // the Delete key removes them (a nonzero answer allows it), and after they were removed.
    static constexpr const char* msgStringAllowDeleteSelected = "GORC_ALLOW_DELETE_SELECTED";
    static constexpr const char* msgStringDeleteSelectedComplete = "GORC_DELETE_SELECTED_COMPLETE";

    CGenericObjectReportCtrl();

    // Lists a copy of the objects, in their order; the caller's array is not changed afterwards.
    void SetData(const CGenericObjectArray& objects);
    // The objects listed, in the order SetData gave them, less those removed since.
    const CGenericObjectArray& GetObjectArray() const;
    // Removes the selected rows without asking; FALSE when nothing is selected.
    BOOL RemoveSelectedObject();
    BOOL IsSelectedRemovable() const;

protected:
    afx_msg BOOL OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult);

private:
    CGenericObjectArray SelectedObjects() const;

    CGenericObjectArray m_objects;

    DECLARE_DYNAMIC(CGenericObjectReportCtrl)
    DECLARE_MESSAGE_MAP()
};
