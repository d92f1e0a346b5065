#pragma once
// The standard modal chooser of graphs: as the object chooser, over two graph trees. The available side leaves out
// the graphs of conditional analyses the project hides; the chosen side keeps those already chosen.

#include "controls/CGraphTreeCtrl.h"

#include "platform/mfc/CDialog.h"
#include "platform/mfc/CStatic.h"
#include "platform/pellix/CGenericObjectArray.h"

class CProjectDatabase;

class CGraphChoiceDialog : public CDialog
{
public:
    // allowCustomGraphs: the graphs users drew are offered too. The available objects are read once, at start; the
    // dialog never owns or deletes an offered object.
    CGraphChoiceDialog(CProjectDatabase* database, CGenericObjectArray& available, bool allowCustomGraphs,
                       bool reserved, bool autoExpand, CWnd* pParent = nullptr);
    ~CGraphChoiceDialog() override;

    // Called before DoModal: these graphs start in the chosen tree and not in the available one.
    void SetInitialSelection(const CGenericObjectArray& objects);
    // Appends to the caller's array.
    void GetChosenObjects(CGenericObjectArray& objects) const;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnKivuiButtonAdd();
    afx_msg void OnKivuiButtonRemove();
    afx_msg void OnKivuiButtonAddAll();
    afx_msg void OnKivuiButtonRemoveAll();

private:
    CGraphTreeCtrl m_chosen;
    CGraphTreeCtrl m_available;
    CStatic m_reminder;
    CGenericObjectArray& m_availableObjects;
    [[maybe_unused]] bool m_reserved;
    CGenericObjectArray m_initialSelection;
    CProjectDatabase* m_database;
    bool m_autoExpand;
    bool m_allowCustomGraphs;

    DECLARE_MESSAGE_MAP()
};
