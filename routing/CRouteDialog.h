#pragma once
// The link dialog of the routing editor: one link's entity types under entity-type routing, or its final
// destinations under final-destination routing, and what a link means under the other methods. The caller fills
// the offered and selected objects before DoModal and reads the selection after an accepted OK.

#include "controls/CGenericObjectTreeCtrlByType.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CEdit.h"
#include "platform/mfc/CStatic.h"
#include "platform/mfc/CString.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/quendra/CGenericObjectListCtrl.h"

#include <cstdint>
#include <span>

class CLinking;
class CModelObject;
class CProjectDatabase;

class CRouteDialog : public CDialog
{
public:
    CRouteDialog(bool editing, CProjectDatabase* database, CWnd* pParent);

    // The routing the link belongs to, whose method lays the dialog out, and the node the link leaves.
    void SetRouteFrom(CLinking* routing, CModelObject* from);
    void SetRouteTo(CModelObject* to);
    // The share the routing's other links already take, which limits this link's.
    void SetPercentageUsedByOtherLinks(float used) { m_usedPercentage = used; }

    // Filled by the caller before DoModal; after an accepted OK the selected entity types are those the dialog's
    // selected list holds, and the chosen destinations those of its selected tree.
    CGenericObjectArray& GetAvailableEntityTypes() { return m_availableTypes; }
    CGenericObjectArray& GetSelectedEntityTypes() { return m_selectedTypes; }
    CGenericObjectArray& GetAvailableDestinations() { return m_availableDestinationObjects; }
    CGenericObjectArray& GetSelectedDestinations() { return m_selectedDestinationObjects; }
    const CGenericObjectArray& GetChosenDestinations() const { return m_chosenDestinations; }
    float GetPercentage() const { return m_percentage; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnMbSelect();
    afx_msg void OnMbDeselect();
    afx_msg void OnMbSelectAll();
    afx_msg void OnMbDeselectAll();
    afx_msg LRESULT OnListDeleteRequest(WPARAM wParam, LPARAM lParam);

private:
    void LayOutPercentage();
    void LayOutEntityTypes();
    void LayOutEntityChoice();
    void LayOutFinalDestinations();
    void Hide(std::span<const int> ids);
    // The items of one list, selected or all, go to the other.
    static void MoveItems(CGenericObjectListCtrl& from, CGenericObjectListCtrl& to, bool all);

    CGenericObjectListCtrl m_selectedTypeList;
    CGenericObjectListCtrl m_availableTypeList;
    CGenericObjectTreeCtrlByType m_selectedDestinationTree;
    CGenericObjectTreeCtrlByType m_availableDestinationTree;
    CEdit m_percentageEdit;
    float m_percentage = 0.0F;
    CGenericObjectArray m_availableDestinationObjects;
    CGenericObjectArray m_selectedDestinationObjects;
    std::int32_t m_routeMethod = 0;
    float m_usedPercentage = 0.0F;
    CLinking* m_routing = nullptr;
    CModelObject* m_from = nullptr;
    CModelObject* m_to = nullptr;
    bool m_editing;
    CProjectDatabase* m_database;
    CString m_fromText;
    CString m_toText;
    CStatic m_percentageGroup;
    CStatic m_percentageLabel;
    CStatic m_typesGroup;
    CStatic m_availableTypesLabel;
    CStatic m_selectedTypesLabel;
    CStatic m_destinationsGroup;
    CStatic m_availableDestinationsLabel;
    CStatic m_selectedDestinationsLabel;
    CGenericObjectArray m_availableTypes;
    CGenericObjectArray m_selectedTypes;
    CGenericObjectArray m_chosenDestinations;

    DECLARE_MESSAGE_MAP()
};
