#pragma once
// The grid cell of a demand line's final destinations: it draws a summary of where the line's entities go, and an
// edit opens the final-destination dialog on a copy of them, which it merges back into the line only after OK.

#include "platform/halvix/CGridCell.h"

#include <boost/shared_ptr.hpp>

class CKivUIDataFactory;
class CModelObject;
class IDemandData;

class CGridCellFinalDestinations : public CGridCell
{
public:
    CGridCellFinalDestinations();
    // The copy shares the demand line.
    CGridCellFinalDestinations(const CGridCellFinalDestinations& other);
    CGridCellFinalDestinations& operator=(const CGridCellFinalDestinations& other);

    void SetDemandLine(boost::shared_ptr<IDemandData> line) { m_demandLine = std::move(line); }
    boost::shared_ptr<IDemandData> GetDemandLine() const { return m_demandLine; }
    // The origin or service whose line it is.
    void SetDemandLineOwner(CModelObject* owner) { m_demandLineOwner = owner; }
    void SetDataFactory(CKivUIDataFactory* factory) { m_dataFactory = factory; }

    // At most four destinations, each with its share or "Choice"; "..." on the fourth line when there are more.
    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    // Runs the dialog; no in-place editor opens, so the answer is TRUE whatever the user did.
    BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;

private:
    boost::shared_ptr<IDemandData> m_demandLine;
    CModelObject* m_demandLineOwner = nullptr;
    CKivUIDataFactory* m_dataFactory = nullptr;

    DECLARE_DYNCREATE(CGridCellFinalDestinations)
};
