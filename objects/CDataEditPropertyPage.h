#pragma once
// The "Dispersion" page of the delay-point and waiting-zone sheets: the object's dispersal points with their
// weightings in percent, edited in place; uniform weighting, one point made up to 100 %, deleting points, and a
// warning while the weightings do not add up to 100 %. The rows are items the sheet's dispersal-point transfer owns;
// the page only points at them.

#include "framework/CKivUIDataClonesPropertyPage.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/quendra/CGenericObjectReportCtrl.h"

class CDataEditPropertyPage : public CKivUIDataClonesPropertyPage
{
public:
    CDataEditPropertyPage();
    ~CDataEditPropertyPage() override;

    // The rows, in order; shown at once while the page has a window.
    void SetItems(const CGenericObjectArray& items);
    // The rows the page lists now, less those deleted.
    const CGenericObjectArray& GetItems() const;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnDeleteFocalpoint();
    afx_msg void OnItemchangedEditList(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDistributeWeighting();
    afx_msg void OnMake100();
    afx_msg LRESULT OnMsgAllowDeleteSelected(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMsgDeleteSelectedComplete(WPARAM wParam, LPARAM lParam);

private:
    // Shows the weighting in the row and writes it to the row's item.
    void SetWeight(int row, double weight);
    double WeightShown(int row) const;
    void UpdateWarning();

    CGenericObjectReportCtrl m_list;
    CGenericObjectArray m_items;
    bool m_updatingRows = false;

    static UINT s_msgAllowDeleteSelected;
    static UINT s_msgDeleteSelectedComplete;

    DECLARE_DYNCREATE(CDataEditPropertyPage)
    DECLARE_MESSAGE_MAP()
};
