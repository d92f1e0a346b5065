#pragma once
// The "Targets" page hosts add to their sheets: the user chooses nodes, exits, queues and delay points as targets and
// says whether a rule applies to the entities heading for them or to all others. The host gives the chosen targets
// before the page shows and reads them, and the heading choice, afterwards.

#include "framework/CKivUIDataClonesPropertyPage.h"

#include "platform/pellix/CGenericObjectArray.h"
#include "platform/quendra/CGenericObjectComboBoxEx.h"
#include "platform/quendra/CGenericObjectListCtrl.h"

#include <memory>

class CTargetSelectDialog : public CKivUIDataClonesPropertyPage
{
public:
    enum HeadingChoice
    {
        e_noChoice = -1,
        e_headingForTargets = 0,
        e_allExceptHeadingForTargets = 1,
    };

    CTargetSelectDialog();
    ~CTargetSelectDialog() override;

    // The page moves nothing into or out of an object: the host reads the choice itself.
    int TransObjectData(CGenericObject* object, int direction) override;

    const CGenericObjectArray& GetChosenTargets() const { return m_chosen; }
    void SetChosenTargets(const CGenericObjectArray& targets);
    int GetHeadingChoice() const { return m_headingChoice; }
    void SetHeadingChoice(int choice) { m_headingChoice = choice; }

    // Show the objects of that kind, less the chosen ones, in the available list.
    afx_msg void OnExits();
    afx_msg void OnNodes();
    afx_msg void OnQueues();
    afx_msg void OnDelayPoints();
    afx_msg void OnSelchangeTargetFilter();
    void OnCancel() override;
    afx_msg void OnDestroy();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnChooseAll();
    afx_msg void OnReleaseAll();
    afx_msg LRESULT OnListDeleteRequest(WPARAM wParam, LPARAM lParam);

private:
    void ShowKind(const CGenericObjectArray* kind);

    CGenericObjectComboBoxEx m_filter;
    CGenericObjectListCtrl m_chosenList;
    CGenericObjectListCtrl m_availableList;
    // Every object of each kind, from the window's start to its end.
    std::unique_ptr<CGenericObjectArray> m_nodes;
    std::unique_ptr<CGenericObjectArray> m_queues;
    std::unique_ptr<CGenericObjectArray> m_delays;
    std::unique_ptr<CGenericObjectArray> m_exits;
    // What the chosen list holds, kept while the page has no window.
    CGenericObjectArray m_chosen;
    // The chosen targets as the page opened, which Cancel restores.
    CGenericObjectArray m_backup;
    // The kind the available list shows.
    const CGenericObjectArray* m_shownKind = nullptr;
    int m_headingChoice = e_noChoice;

    DECLARE_MESSAGE_MAP()
};
