#pragma once
// One cell of a grid control: what it shows (text, picture, colours, font, format) and what it holds (a data word,
// its state bits), how it draws itself, and how an edit of it begins and ends. This base draws the standard text
// cell and cannot be edited; CGridCell opens an in-place edit. Colours of CLR_DEFAULT and a null font mean "as the
// grid's default cell".

#include "platform/halvix/CCellID.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CSize.h"
#include "platform/mfc/CString.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinImageList.h"

#include <optional>

class CDC;
class CGridCtrl;
class CWnd;

// Cell state bits.
constexpr DWORD GVIS_SELECTED = 0x0002;
constexpr DWORD GVIS_READONLY = 0x0008;

class CGridCellBase : public CObject
{
public:
    CGridCellBase();
    // Copies what the cell shows and holds, and its grid; an open edit stays with the original.
    CGridCellBase(const CGridCellBase& other);
    CGridCellBase& operator=(const CGridCellBase& other);
    ~CGridCellBase() override;

    virtual void SetText(LPCTSTR szText);
    virtual LPCTSTR GetText() const;
    void SetImage(int nImage) { m_nImage = nImage; }
    // An index into the grid's image list; negative for none.
    int GetImage() const { return m_nImage; }
    void SetData(LPARAM lParam) { m_lParam = lParam; }
    LPARAM GetData() const { return m_lParam; }
    void SetState(DWORD nState) { m_nState = nState; }
    DWORD GetState() const { return m_nState; }
    // DT_ flags of the text.
    void SetFormat(DWORD nFormat) { m_nFormat = nFormat; }
    DWORD GetFormat() const { return m_nFormat; }
    void SetTextClr(COLORREF clr) { m_crFgClr = clr; }
    COLORREF GetTextClr() const { return m_crFgClr; }
    void SetBackClr(COLORREF clr) { m_crBkClr = clr; }
    COLORREF GetBackClr() const { return m_crBkClr; }
    // Null returns to the default cell's font.
    void SetFont(const LOGFONT* plf);
    const LOGFONT* GetFont() const;
    // Pixels between the cell's edge and its picture and text.
    void SetMargin(UINT nMargin) { m_nMargin = nMargin; }
    UINT GetMargin() const { return m_nMargin; }
    void SetGrid(CGridCtrl* pGrid) { m_pGrid = pGrid; }
    CGridCtrl* GetGrid() const { return m_pGrid; }

    bool IsSelected() const { return (m_nState & GVIS_SELECTED) != 0; }
    bool IsEditing() const { return m_bEditing; }
    // The in-place editor while an edit is open; null otherwise.
    virtual CWnd* GetEditWnd() const;

    // Draws the cell into rect (the cell less the grid lines); FALSE when there is nothing to draw it with.
    virtual BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE);
    // Opens the cell's editor over rect as child nID of the grid; nChar is the key that started the edit
    // (VK_LBUTTON for the mouse). FALSE when the cell has no editor.
    virtual BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar);
    // Closes an open editor, which tells the grid how the edit ended.
    virtual void EndEdit();
    // The grid heard that the edit ended.
    virtual void OnEndEdit();
    // The left button went down on the cell, which the grid lets the user edit; the point is relative to the cell's
    // top-left corner.
    virtual void OnClick(int nRow, int nCol, CPoint pointCellRelative);
    // The size the cell needs to show its picture and text whole, measured in the context.
    virtual CSize GetCellExtent(int nRow, int nCol, CDC* pDC);

protected:
    // The parts of drawing a derived cell shares with the standard one: the background (the selection colour for a
    // selected cell, else the cell's own or the default cell's), the raised edges of a fixed cell, and the focus
    // frame of the grid's focus cell while the grid has the focus.
    void DrawBackground(CDC* pDC, int nRow, int nCol, const CRect& rect) const;
    void DrawFocusFrame(CDC* pDC, int nRow, int nCol, const CRect& rect) const;
    // Text in the cell's format, font and text colour, as the standard cell draws its own.
    void DrawCellText(CDC* pDC, int nRow, int nCol, LPCTSTR text, const CRect& rect) const;
    // The colour and font the text is drawn in.
    COLORREF ShownTextClr(int nRow, int nCol) const;
    LOGFONT ShownFont(int nRow, int nCol) const;
    // Marks the edit open with its editor, a window that deletes itself as it goes; an editor whose window could
    // not be made is deleted here, and the answer is FALSE.
    BOOL BeginEditing(CWnd* editor);

private:
    CString m_strText;
    int m_nImage = -1;
    LPARAM m_lParam = 0;
    DWORD m_nState = 0;
    DWORD m_nFormat;
    COLORREF m_crFgClr;
    COLORREF m_crBkClr;
    std::optional<LOGFONT> m_font;
    UINT m_nMargin = 2;
    CGridCtrl* m_pGrid = nullptr;
    bool m_bEditing = false;
    HWND m_editWindow = nullptr;

    DECLARE_DYNAMIC(CGridCellBase)
};
