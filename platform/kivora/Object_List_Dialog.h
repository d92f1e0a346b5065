#pragma once
// The object database's plain chooser: a list of objects by name, of which the user selects one or several. The
// routing editor asks with it which end of a two-way stair it means. The dialog brings its template with it.

#include "platform/mfc/CDialog.h"
#include "platform/mfc/CListCtrl.h"
#include "platform/pellix/CGenericObjectArray.h"

class Object_List_Dialog : public CDialog
{
public:
    static constexpr UINT IDD = 31400;
    static constexpr int IDC_OBJECT_LIST = 31401;

    // The objects must outlive the dialog.
    explicit Object_List_Dialog(const CGenericObjectArray& objects, CWnd* pParent = nullptr);
    ~Object_List_Dialog() override;

    // After OK, in list order; empty after Cancel.
    const CGenericObjectArray& GetSelectedObjects() const { return m_selected; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CGenericObjectArray m_objects;
    CGenericObjectArray m_selected;
    CListCtrl m_list;
};
