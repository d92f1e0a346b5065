#pragma once
// The supply-type page: every entity type of the model as one horizontal bar in its own colour, with a grid of the
// same percentages beneath, set by typing, dragging a bar or double-clicking beside it. The running total stands in
// the value axis's title. The sheet loads the supply into the page and saves it back; the page keeps its own sorted
// copy of the model's entity types.

#include "controls/CHistogramCtrl.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "platform/hosted/IChartedDataGridCtrl.h"
#include "platform/utility/Histogram1D.h"
#include "platform/utility/fixed_point.h"
#include "platform/win/_com_ptr_t.h"
#include "profiles/HistogramDragging.h"

#include <vector>

class CSupplyType;
class Entity_Type;
struct IDataGridCtrl;

class CSuppyTypeDialog : public CKivUIDataClonesPropertyPage
{
public:
    using Percentage = Vantel::Utility::FixedPoint2;
    using Histogram = Vantel::Math::Histogram1D<Percentage>;

    CSuppyTypeDialog();
    ~CSuppyTypeDialog() override;

    // Enter commits the grid's cell; neither Enter nor Escape reaches the sheet.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // One bin per entity type of the document's model, in order of description; negative shares read as 0. A model
    // that is no CModelDatabase raises std::bad_cast, changing nothing.
    void LoadSupplyType(const CSupplyType& supply);
    // The supply's quantities become one per entity type with a positive share, in the page's order.
    void SaveSupplyType(CSupplyType& supply) const;
    // The bars, the category view, the grid's columns and the total, on the control the page shows.
    void UpdateInterface();
    // Sets the bin (counted from 0) to the value, never beyond what the other bins leave of 100. False when nothing
    // could be set, otherwise whether the total is at most 100.
    bool UpdateBinContent(int bin, Percentage value);
    // The total in the value axis's title, red while below 100; whether it is at most 100.
    bool UpdateCustomProfileTotal();
    // A value still being typed is applied and a drag in progress ends, so the histogram holds what the page shows.
    void PrepareExportData();

    const Histogram& GetHistogram() const { return m_histogram; }
    const std::vector<Entity_Type*>& GetEntityTypes() const { return m_entityTypes; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnDestroy();

    void OnMouseUp(LONG x, LONG y);
    void OnMouseDown(LONG x, LONG y);
    void OnMouseMove(LONG x, LONG y);
    void OnMouseDblClk(LONG x, LONG y);
    void OnCellEditEnd(IDataGridCtrl* grid, LONG row, LONG column);
    void OnCellParsing(IDataGridCtrl* grid, LONG row, LONG column, BSTR text, BSTR* parsed, VARIANT_BOOL* handled);
    void OnCellValidating(IDataGridCtrl* grid, LONG row, LONG column, BSTR text, VARIANT_BOOL* cancel);
    void OnColumnAdded(IDataGridCtrl* grid);

private:
    Percentage BinValue(int bin) const;
    void ShowBin(int bin);
    int BinCount() const { return static_cast<int>(m_entityTypes.size()); }

    CHistogramCtrl m_control;
    _com_ptr_t<IChartedDataGridCtrl> m_chart;
    HistogramDragging<Percentage> m_dragging;
    Histogram m_histogram;
    std::vector<Entity_Type*> m_entityTypes;

    DECLARE_DYNAMIC(CSuppyTypeDialog)
    DECLARE_MESSAGE_MAP()
};
