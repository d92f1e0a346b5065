#pragma once
// The embeddable form of the object chooser: a child dialog with an "Available" and a " Selected" tree and the four
// moves, which a page places over a placeholder of its own. The page reads the chosen objects when it saves and may
// hear of double-clicks in either tree and of every change of the chosen side.

#include "controls/CGenericObjectTreeCtrlByType.h"

#include "platform/mfc/CDialog.h"
#include "platform/pellix/CGenericObjectArray.h"

#include <boost/function.hpp>

class CProjectDatabase;

namespace Vantel::UI::KivoraUI {

class CObjectSelectionPanel : public CDialog
{
public:
    using ObjectsCallback = boost::function<void(CGenericObjectArray&)>;
    using ChangedCallback = boost::function<void()>;

    // The parent is not used: the panel's parent is the one Create gets.
    explicit CObjectSelectionPanel(bool reserved = false, bool autoExpand = true, CWnd* pParent = nullptr);
    ~CObjectSelectionPanel() override;

    // Used when the window is made.
    void SetDatabase(CProjectDatabase* database);
    // The panel keeps its own copy of the array; an open panel shows it at once.
    void SetAvailable(const CGenericObjectArray& objects);
    // These objects are taken out of the offered ones and shown chosen; an open panel shows them at once.
    void SetInitialSelection(const CGenericObjectArray& objects);
    // Both empty the caller's array first.
    void GetChosenObjects(CGenericObjectArray& objects) const;
    void GetAvailableObjects(CGenericObjectArray& objects) const;
    // Empties both trees; the offered objects stay stored.
    void ResetControls();
    void SetAvailableObjectsTreeDoubleClickCallback(ObjectsCallback callback);
    void SetChosenObjectsTreeDoubleClickCallback(ObjectsCallback callback);
    // Called after each move and each completed drag out of one of the panel's trees, never for the setters.
    void SetChosenObjectsTreeChangedCallback(ChangedCallback callback);

    // Made from its template as the parent's child over the placeholder's rectangle; the placeholder is hidden.
    bool EmbedOver(CWnd* parent, CWnd& placeholder);
    // The chosen side, for callers that act on the objects selected in it.
    const CGenericObjectTreeCtrlByType& GetChosenTree() const { return m_chosen; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnKivuiButtonAdd();
    afx_msg void OnKivuiButtonRemove();
    afx_msg void OnKivuiButtonAddAll();
    afx_msg void OnKivuiButtonRemoveAll();
    afx_msg void OnDoubleClickAvailableObjectsTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDoubleClickChosenObjectsTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnDropComplete(WPARAM wParam, LPARAM lParam);

private:
    // Takes the pending selection out of the offered objects into the chosen tree.
    void ShowPendingSelection();
    void ShowAvailable();
    void Redraw();
    void ChosenChanged();
    static void DoubleClicked(const CGenericObjectTreeCtrlByType& tree, const ObjectsCallback& callback);

    CGenericObjectTreeCtrlByType m_chosen;
    CGenericObjectTreeCtrlByType m_available;
    CGenericObjectArray m_availableObjects;
    [[maybe_unused]] bool m_reserved;
    CGenericObjectArray m_initialSelection;
    CProjectDatabase* m_database = nullptr;
    bool m_autoExpand;
    ObjectsCallback m_availableDoubleClick;
    ObjectsCallback m_chosenDoubleClick;
    ChangedCallback m_chosenChanged;

    DECLARE_MESSAGE_MAP()
};

} // namespace Vantel::UI::KivoraUI
