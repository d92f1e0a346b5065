#pragma once
// A grid cell whose text is chosen from a list of options in a CInPlaceList; while the grid lets the user edit it,
// it shows a drop-down button at its right edge.

#include "platform/halvix/CGridCell.h"
#include "platform/mfc/CStringArray.h"
#include "platform/win/WinComboListMessages.h"

class CGridCellCombo : public CGridCell
{
public:
    CGridCellCombo();

    void SetOptions(const CStringArray& ar) { m_Strings.Copy(ar); }
    const CStringArray& GetOptions() const { return m_Strings; }
    // CBS_DROPDOWN (the user may type) at first, or CBS_DROPDOWNLIST (3: choose only).
    void SetStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    DWORD GetStyle() const { return m_dwStyle; }

    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    void EndEdit() override;
    // With room for the drop-down button.
    CSize GetCellExtent(int nRow, int nCol, CDC* pDC) override;

protected:
    CStringArray m_Strings;
    DWORD m_dwStyle = CBS_DROPDOWN;

    DECLARE_DYNCREATE(CGridCellCombo)
};
