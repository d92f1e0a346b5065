#pragma once
// The child dialog the origin pages (entrances, populated zones, evacuation zones) and the direction-modifier page
// embed to edit a caller's list of demand lines in a line grid: New and Delete above the grid, each line's entity or
// supply type, its arrival profile or initial population, and its final destinations. The caller's lines are edited
// in place, so a page hands it a working list of its own.

#include "objects/CDemandLineCtrlILineGridDataProviderImplementation.h"

#include "controls/CLineGrid.h"
#include "platform/mfc/CButton.h"
#include "platform/mfc/CDialog.h"

class CKivUIDataFactory;
class CModelObject;

class CDemandLineCtrl : public CDialog, public CDemandLineCtrlILineGridDataProviderImplementation
{
public:
    explicit CDemandLineCtrl(CWnd* parent = nullptr);

    // Creates the child dialog from the template (pages pass the control's own, 29027) and shows it.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) override;
    void SetDocument(CKivUIDataFactory* document);
    // The origin whose lines they are, for the final-destination cells.
    void SetDemandOwner(CModelObject* owner);
    // Takes effect at the next rebuild and for every new line.
    void SetDemandBasis(IDemandData::DemandBasis basis);
    // The list stays the caller's and must outlive the control; the grid is rebuilt over it.
    void SetDemandLines(DemandLines* lines);
    DemandLines* GetDemandLines() const;
    void ShowFinalDestinations(bool show);
    bool ShowFinalDestinations() const;
    // Over the placeholder of the parent page, snapped to dialog units.
    void SetPosition(CWnd* parent, CWnd* placeholder);
    // Whether the user added, deleted or changed a line since the control was made.
    bool HasListChanged() const;
    // Every line leaves the grid and the caller's list.
    void RemoveExistingDemandLines();
    // The demand lines need no column of unique values: kept for the callers of the association control's form.
    void SetUniqueOccurenceColumn(int column, bool unique);

    CLineGrid& GetGrid() { return m_grid; }

protected:
    BOOL OnInitDialog() override;
    // Saving pushes every cell into its line.
    void DoDataExchange(CDataExchange* pDX) override;
    // Enter and Escape never close the embedded control.
    void OnOK() override;
    void OnCancel() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg void OnBnClickedNewItem();
    afx_msg void OnBnClickedDeleteItem();

private:
    void InitialiseDemandLineGrid();

    CKivUIDataFactory* m_document = nullptr;
    CLineGrid m_grid;
    CButton m_new;
    CButton m_delete;

    DECLARE_DYNCREATE(CDemandLineCtrl)
    DECLARE_MESSAGE_MAP()
};
