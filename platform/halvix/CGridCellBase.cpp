/*
 * Draws and measures a text cell and keeps track of its in-place editor. Draw paints background,
 * picture, text and focus frame in that order, taking from the grid what the cell does not set
 * itself. GetCellExtent measures with the same font and margins, so the two must change together.
 * An edit starts when a derived cell passes its window to BeginEditing and lasts until OnEndEdit
 * clears the flag and handle.
 */
#include "platform/halvix/CGridCellBase.h"

#include "platform/halvix/CGridCtrl.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/CImageList.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/WinImageList.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinWindow.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CGridCellBase, CObject)

CGridCellBase::CGridCellBase()
    : m_nFormat(DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS), m_crFgClr(CLR_DEFAULT),
      m_crBkClr(CLR_DEFAULT)
{
}

// The format and the colours have no value here until the assignment sets them.
CGridCellBase::CGridCellBase(const CGridCellBase& other) : CObject(other)
{
    *this = other;
}

// The target keeps its own m_bEditing and m_editWindow, so two cells never claim one editor
// through a copy.
CGridCellBase& CGridCellBase::operator=(const CGridCellBase& other)
{
    if (this == &other) return *this;
    m_strText = other.m_strText;
    m_nImage = other.m_nImage;
    m_lParam = other.m_lParam;
    m_nState = other.m_nState;
    m_nFormat = other.m_nFormat;
    m_crFgClr = other.m_crFgClr;
    m_crBkClr = other.m_crBkClr;
    m_font = other.m_font;
    m_nMargin = other.m_nMargin;
    m_pGrid = other.m_pGrid;
    return *this;
}

CGridCellBase::~CGridCellBase() = default;

void CGridCellBase::SetText(LPCTSTR szText)
{
    // Null is stored as empty text, so GetText can go straight to strlen in GetCellExtent.
    m_strText = szText != nullptr ? szText : "";
}

LPCTSTR CGridCellBase::GetText() const
{
    return m_strText;
}

void CGridCellBase::SetFont(const LOGFONT* plf)
{
    if (plf != nullptr)
        m_font = *plf;
    else
        m_font.reset();
}

const LOGFONT* CGridCellBase::GetFont() const
{
    return m_font ? &*m_font : nullptr;
}

CWnd* CGridCellBase::GetEditWnd() const
{
    // The editor deletes itself, so the cell keeps a handle and checks it rather than holding a
    // pointer that could dangle.
    return m_editWindow != nullptr && IsWindow(m_editWindow) ? CWnd::FromHandlePermanent(m_editWindow) : nullptr;
}

BOOL CGridCellBase::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL /*bEraseBkgnd*/)
{
    if (m_pGrid == nullptr || pDC == nullptr || rect.IsRectEmpty()) return FALSE;
    if (m_pGrid->GetDefaultCell(nRow < m_pGrid->GetFixedRowCount(), nCol < m_pGrid->GetFixedColumnCount()) == nullptr)
        return FALSE;
    DrawBackground(pDC, nRow, nCol, rect);
    CRect inner = rect;
    inner.DeflateRect(static_cast<int>(m_nMargin), 0);
    CImageList* images = m_pGrid->GetImageList();
    int cx = 0;
    int cy = 0;
    if (m_nImage >= 0 && images != nullptr && ImageList_GetIconSize(images->GetSafeHandle(), &cx, &cy)) {
        images->Draw(pDC, m_nImage, CPoint(inner.left, rect.top + (rect.Height() - cy) / 2), ILD_NORMAL);
        // With a margin of 2 and a picture 16 wide in a cell starting at 0, the picture is drawn
        // at 2 and the text starts at 20.
        inner.left += cx + static_cast<int>(m_nMargin);
    }
    if (!m_bEditing) DrawCellText(pDC, nRow, nCol, GetText(), inner);
    DrawFocusFrame(pDC, nRow, nCol, rect);
    return TRUE;
}

void CGridCellBase::DrawCellText(CDC* pDC, int nRow, int nCol, LPCTSTR text, const CRect& rect) const
{
    const LOGFONT shown = ShownFont(nRow, nCol);
    CFont font;
    font.CreateFontIndirect(&shown);
    CFont* previous = pDC->SelectObject(&font);
    pDC->SetTextColor(ShownTextClr(nRow, nCol));
    pDC->SetBkMode(TRANSPARENT);
    CRect inside = rect;
    pDC->DrawText(text, -1, &inside, m_nFormat);
    // The former font goes back before the local one is destroyed, because GDI must not delete a
    // font still selected in a context.
    pDC->SelectObject(previous);
}

BOOL CGridCellBase::Edit(int, int, CRect, CPoint, UINT, UINT)
{
    return FALSE;
}

void CGridCellBase::EndEdit() {}

// Until this runs the cell counts as being edited and Draw leaves out its text, even if the
// editor's window has gone.
void CGridCellBase::OnEndEdit()
{
    m_bEditing = false;
    m_editWindow = nullptr;
}

void CGridCellBase::OnClick(int, int, CPoint) {}

CSize CGridCellBase::GetCellExtent(int nRow, int nCol, CDC* pDC)
{
    const int margin = static_cast<int>(m_nMargin);
    CSize extent(2 * margin, 2 * margin);
    CImageList* images = m_pGrid != nullptr ? m_pGrid->GetImageList() : nullptr;
    int cx = 0;
    int cy = 0;
    if (m_nImage >= 0 && images != nullptr && ImageList_GetIconSize(images->GetSafeHandle(), &cx, &cy)) {
        // With a margin of 2, a 16 by 16 picture and text 30 by 13, the width is 4 + 18 + 30 = 52
        // and the height is the larger of 20 and 17.
        extent.cx += cx + margin;
        extent.cy = std::max<LONG>(extent.cy, cy + 2 * margin);
    }
    if (pDC == nullptr || m_pGrid == nullptr) return extent;
    const LOGFONT shown = ShownFont(nRow, nCol);
    CFont font;
    font.CreateFontIndirect(&shown);
    CFont* previous = pDC->SelectObject(&font);
    const CSize text = pDC->GetTextExtent(GetText(), static_cast<int>(std::strlen(GetText())));
    pDC->SelectObject(previous);
    extent.cx += text.cx;
    extent.cy = std::max<LONG>(extent.cy, text.cy + 2 * margin);
    return extent;
}

BOOL CGridCellBase::BeginEditing(CWnd* editor)
{
    // Without a window the editor would never get the message on which it deletes itself. After
    // FALSE the caller must not use the pointer again.
    if (editor->GetSafeHwnd() == nullptr) {
        delete editor;
        return FALSE;
    }
    m_bEditing = true;
    m_editWindow = editor->GetSafeHwnd();
    return TRUE;
}

void CGridCellBase::DrawBackground(CDC* pDC, int nRow, int nCol, const CRect& rect) const
{
    const bool fixed = m_pGrid->IsCellFixed(nRow, nCol);
    COLORREF background = m_crBkClr;
    // Selection overrides the cell's own colour, except in fixed cells. ShownTextClr makes the
    // same choice, which keeps text and background matched.
    if (IsSelected() && !fixed)
        background = m_pGrid->GetSelectionBkColour();
    else if (background == CLR_DEFAULT)
        background = m_pGrid->GetDefaultCell(fixed, fixed)->GetBackClr();
    pDC->FillSolidRect(&rect, background);
    if (fixed) pDC->Draw3dRect(&rect, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
}

void CGridCellBase::DrawFocusFrame(CDC* pDC, int nRow, int nCol, const CRect& rect) const
{
    if (m_bEditing || m_pGrid->IsCellFixed(nRow, nCol) || m_pGrid->GetFocusCell() != CCellID(nRow, nCol) ||
        ::GetFocus() != m_pGrid->GetSafeHwnd())
        return;
    CRect frame = rect;
    frame.DeflateRect(1, 1);
    pDC->DrawFocusRect(&frame);
}

COLORREF CGridCellBase::ShownTextClr(int nRow, int nCol) const
{
    const bool fixed = m_pGrid->IsCellFixed(nRow, nCol);
    if (IsSelected() && !fixed) return m_pGrid->GetSelectionTextColour();
    return m_crFgClr != CLR_DEFAULT ? m_crFgClr : m_pGrid->GetDefaultCell(fixed, fixed)->GetTextClr();
}

// Looks in turn at the cell's own font, the default cell's, the grid window's and the stock GUI
// font. The result is a copy because the last two are read into a local. A cell without its own
// font needs a grid here.
LOGFONT CGridCellBase::ShownFont(int nRow, int nCol) const
{
    if (m_font) return *m_font;
    const bool fixed = m_pGrid->IsCellFixed(nRow, nCol);
    if (const LOGFONT* font = m_pGrid->GetDefaultCell(fixed, fixed)->GetFont()) return *font;
    LOGFONT shown{};
    const CFont* windowFont = m_pGrid->GetFont();
    if (windowFont == nullptr || windowFont->GetLogFont(&shown) == 0)
        GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof shown, &shown);
    return shown;
}
