#pragma once
// The yes/no/all question with the affected objects listed below the message, grouped by class: editors ask it
// before deleting or changing objects that others refer to.

#include "controls/CGenericObjectTreeCtrlByType.h"

#include "platform/halvix/CYesNoAllDialog.h"
#include "platform/mfc/CSize.h"
#include "platform/mfc/CString.h"

class CGenericObjectArray;
class CProjectDatabase;

class CYesNoAllListDialog : public CYesNoAllDialog
{
public:
    // The objects and the database are the caller's and must outlive the dialog.
    CYesNoAllListDialog(const CString& caption, const CString& text, CGenericObjectArray* objects,
                        CProjectDatabase* database, CWnd* pParentWnd = nullptr, DialogMode mode = e_yesNoAll);

protected:
    BOOL OnInitDialog() override;

private:
    // The message's size when drawn in the message control's width and style with the dialog's font; 0 by 0
    // without a message.
    CSize GetMultiLineTextExtent();
    static void OffsetWindow(CWnd* window, CWnd* parent, int dx, int dy);

    CGenericObjectArray* m_objects;
    CGenericObjectTreeCtrlByType m_tree;
    CProjectDatabase* m_database;
};
