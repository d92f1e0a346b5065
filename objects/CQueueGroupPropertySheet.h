#pragma once
// The queue-group editor: the member queues, chosen among the queues of no group; each member's priority and
// maximum desired length with the length the closing scheme closes it at; the closing threshold; and the group's
// entity-choice method with the percentages of leaders and followers. It edits one group at a time.

#include "framework/CCommonNumberEdit.h"
#include "framework/CCommonValue.h"
#include "framework/CIndeterminateCheckbox.h"
#include "framework/CIndeterminateSliderCtrl.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CTriBool.h"
#include "objects/CQueuePropertiesItem.h"
#include "platform/mfc/CButton.h"
#include "platform/mfc/CEdit.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/quendra/CGenericObjectListCtrl.h"
#include "platform/quendra/CGenericObjectReportCtrl.h"

#include <cstdint>
#include <memory>
#include <vector>

class CQueueGroup;
class CQueueGroupPropertySheet;
class CScrollBar;

class CQueueGroupPropertyPage : public CKivUIDataClonesPropertyPage
{
public:
    CQueueGroupPropertyPage();
    ~CQueueGroupPropertyPage() override;

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // A null group answers 0. Saving writes the members' priorities and capacities only here, each announced to
    // the sheet's data factory first.
    int TransObjectData(CQueueGroup* group, UIObjectTransferDirection direction, CQueueGroupPropertySheet* sheet);
    // Loading shows the three boxes' states in group editing; saving does nothing. A null array answers 0.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction,
                             CQueueGroupPropertySheet* sheet);

    // The project's queues, in pool order, that belong to no queue group of the project or of the sheet; left as
    // it was when there are no groups anywhere.
    void FindAvailableQueues(CGenericObjectArray& available, CQueueGroupPropertySheet* sheet);
    static void GetMembersOfGroup(const CQueueGroup& group, CGenericObjectArray& members);
    void UpdateAddRemoveButtons();
    void UpdateAvailableAndMemberArraysFromLists();
    // rebuild: the members changed, so the rows are made again (keeping what was edited in them); otherwise the
    // close-at values are worked out again from the rows as edited.
    void UpdateQueuePropertiesControl(bool rebuild);
    void CheckLeadersFollowers(bool leadersEdited);
    void EnableDisableQueueManagement();
    void EnableDisableQueueClosingScheme();
    void EnableDisableRedirectEntitiesAndClosingTreshold();
    void OnPropertyPageEnable() override;

    // The rows of the management list, in member order.
    const std::vector<std::unique_ptr<CQueuePropertiesItem>>& Rows() const { return m_rows; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnBnClickedMbEntitySelect();
    afx_msg void OnBnClickedMbEntitySelectAll();
    afx_msg void OnBnClickedMbEntityDeselect();
    afx_msg void OnBnClickedMbEntityDeselectAll();
    afx_msg void OnBnClickedQgQueueManagement();
    afx_msg void OnBnClickedQgQueueClosingScheme();
    afx_msg void OnEnChangeLeaders();
    afx_msg void OnEnChangeFollowers();
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnDragArrayAvailable(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDropComplete(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListDeleteRequest(WPARAM wParam, LPARAM lParam);

private:
    // Moves the objects from one list to the other, then both arrays follow the lists.
    void Move(CGenericObjectListCtrl& from, CGenericObjectListCtrl& to, const CGenericObjectArray& objects);
    // The add and remove buttons, then the three enable rules.
    void ApplyEnableRules();
    void ComputeCloseAt();
    void ShowRows();
    void ShowThreshold();
    // Exchanges without the edits' change notices reaching the leaders-and-followers check.
    void Exchange(BOOL save);

    CGenericObjectArray m_available;
    CGenericObjectArray m_members;
    CGenericObjectArray m_initialMembers;
    std::vector<std::unique_ptr<CQueuePropertiesItem>> m_rows;
    CTriBool m_queueManagement;
    CIndeterminateCheckbox m_managementBox;
    CTriBool m_closingScheme;
    CIndeterminateCheckbox m_closingBox;
    CCommonValue<std::uint32_t> m_threshold;
    CIndeterminateSliderCtrl m_thresholdSlider;
    CCommonNumberEdit m_thresholdEdit;
    CTriBool m_redirect;
    CIndeterminateCheckbox m_redirectBox;
    CCommonValue<std::uint32_t> m_leaders;
    CCommonNumberEdit m_leadersEdit;
    CCommonValue<std::uint32_t> m_followers;
    CCommonNumberEdit m_followersEdit;
    CCommonValue<int> m_entityChoice;
    CEdit m_nameEdit;
    CGenericObjectListCtrl m_availableList;
    CGenericObjectListCtrl m_memberList;
    CGenericObjectReportCtrl m_managementList;
    CButton m_addButton;
    CButton m_removeButton;
    CButton m_addAllButton;
    CButton m_removeAllButton;
    CString m_name;
    bool m_exchanging = false;

    DECLARE_MESSAGE_MAP()
};

class CQueueGroupPropertySheet : public CKivUIDataClonePropertySheet
{
public:
    explicit CQueueGroupPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CQueueGroupPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CQueueGroupPropertySheet();

    // Null for every index.
    CPropertyPage* GetPropertyPage(PageIndex index) override;
    // Another class throws std::bad_cast; a null object answers 0.
    int TransObjectData(CGenericObject* object, int direction) override;
    // Groups are edited one at a time: nothing is transferred, and the answer is 1.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override { return false; }

    CQueueGroupPropertyPage& QueueGroupPage() { return m_page; }

private:
    CQueueGroupPropertyPage m_page;

    DECLARE_DYNCREATE(CQueueGroupPropertySheet)
};
