#pragma once
// The standard modal chooser of objects: the caller offers objects and, optionally, those already chosen; the user
// moves them between an "Available" and a "Selected" tree with four buttons or by drag and drop; after OK the
// caller reads the chosen objects back, while the dialog object still exists.

#include "controls/CGenericObjectTreeCtrlByType.h"
#include "controls/ObjectTreeMoves.h"

#include "platform/mfc/CDialog.h"
#include "platform/mfc/CStatic.h"
#include "platform/pellix/CGenericObjectArray.h"

class CProjectDatabase;

class CObjectChoiceDialog : public CDialog
{
public:
    // pruneInactive: disabled analysis results never return to the available tree. The available objects are
    // read once, at start; the dialog never owns or deletes an offered object.
    CObjectChoiceDialog(CProjectDatabase* database, CGenericObjectArray& available, bool pruneInactive, bool reserved,
                        bool autoExpand, CWnd* pParent = nullptr);
    ~CObjectChoiceDialog() override;

    // Called before DoModal: these objects start in the chosen tree and not in the available one.
    void SetInitialSelection(const CGenericObjectArray& objects);
    // Empties the caller's array first.
    void GetChosenObjects(CGenericObjectArray& objects) const;

    // Takes the disabled analysis results out of the array and out of the arrays nested in it.
    static void RecurseRemoveInactiveAnalysisResultsObjects(CGenericObjectArray* objects);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnKivuiButtonAdd();
    afx_msg void OnKivuiButtonRemove();
    afx_msg void OnKivuiButtonAddAll();
    afx_msg void OnKivuiButtonRemoveAll();
    afx_msg LRESULT OnDragArrayAvailable(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDropComplete(WPARAM wParam, LPARAM lParam);

private:
    void ShowReminder();
    ObjectTreeMoves::Prune Pruning() const;

    CGenericObjectTreeCtrlByType m_chosen;
    CGenericObjectTreeCtrlByType m_available;
    CStatic m_reminder;
    CGenericObjectArray& m_availableObjects;
    [[maybe_unused]] bool m_reserved;
    CGenericObjectArray m_initialSelection;
    CProjectDatabase* m_database;
    bool m_autoExpand;
    bool m_pruneInactive;

    DECLARE_MESSAGE_MAP()
};
