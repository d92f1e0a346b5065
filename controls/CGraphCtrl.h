#pragma once
// The editable bar graph: shows the entries of a Graph as bars and lets the user drag them, paint across them and type
// a bar's value, optionally holding their sum to a target total. The routing editor edits link percentages on it.

#include "controls/BitmapImage.h"

#include "platform/mfc/CFont.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CStringArray.h"
#include "platform/mfc/CWnd.h"
#include "platform/pruvel/Graph.h"

#include <memory>

class CNumberEdit;

class CGraphCtrl : public CWnd
{
public:
    // The in-place value edit's control id.
    static constexpr UINT InPlaceEditId = 12345;

    CGraphCtrl();
    ~CGraphCtrl() override;

    // Limits a value committed by clicking away from the in-place edit, within the graph's own range.
    void SetBarRange(float minimum, float maximum);
    // CInvalidArgException for an index outside the labels.
    void SetIndexLabel(int index, const CString& text);
    // 1 when a target is set and the bars add up to it at the precision values are typed and split to (0.0001).
    int IsVerified() const;
    int LoadRaw(const char* text);
    void EnableDoubleClickSetValues(bool enable);

    CStringArray m_indexLabels;
    int m_fontHeight = 11;
    int m_barThickness = 10;
    float m_targetTotal = -1;
    int m_showValues = 1;
    int m_majorTickInterval = 10;
    int m_minorTickInterval = 1;
    int m_dragFromBarOnly = 1;
    int m_drawGraph = 1;
    int m_editable = 1;
    int m_decimalTickLabels = 1;
    float m_tickLabelScale = 0.1F;
    int m_horizontal = 0;
    int m_showIndexLabels = 0;
    int m_compensate = 0;
    Graph m_graph;
    bool m_modified = false;
    CNumberEdit* m_inPlaceEdit = nullptr;
    UINT m_editCloseMessage;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg LRESULT OnBarGeometry(WPARAM wParam, LPARAM lParam);

private:
    // Positions on the bar axis are counted from the first visible bar.
    void BandFill(int first, int last, float from, float to);
    void CalibrateScrollBars();
    void Compensate(int bar, int amount);
    void DrawBackgroundGuides(CDC* pDC);
    void DrawBackgroundGuidesH(CDC* pDC);
    void DrawGraph(CDC* pDC);
    void DrawTicks(CDC* pDC);
    void DrawTicksVertical(CDC* pDC);
    void DrawTicksVerticalH(CDC* pDC);
    void DrawValues(CDC* pDC);
    void DrawValuesH(CDC* pDC);
    void DrawIndexLabelsH(CDC* pDC);
    // How far a bar's tick reaches from the client edge (0 for none), with its label (empty for none).
    int TickOf(int bar, CString& label) const;
    void HorizontalEdit(UINT nFlags, CPoint point);
    void VerticalEdit(UINT nFlags, CPoint point);

    // The value a bar may take when it becomes `value`: held to the target total, by compensation or by a cut.
    float HeldToTarget(int bar, float value);
    void SetBar(int bar, float value);
    // Commits the in-place edit's number to its bar and closes the edit; a text that is no number changes nothing.
    void CommitInPlaceEdit(bool keep);
    void CloseInPlaceEdit();
    void OpenInPlaceEdit(int row, const CRect& rect);
    // Where a visible row's value label lies, which a double-click on it edits.
    CRect ValueLabelRect(int row) const;
    COLORREF BarColour(int bar) const;
    COLORREF LabelColour(int bar) const;
    int BarScrollBar() const { return m_horizontal ? SB_VERT : SB_HORZ; }
    int ValueScrollBar() const { return m_horizontal ? SB_HORZ : SB_VERT; }
    int FirstBar() const { return GetScrollPos(BarScrollBar()); }
    int ValueScroll() const { return GetScrollPos(ValueScrollBar()); }
    void Scroll(int bar, UINT code, UINT position);

    CFont m_font;
    int m_visibleBars = 0;
    int m_dragBar = -1;
    BitmapImage m_image;
    CRect m_plot{0, 0, 0, 0};
    CRect m_client{0, 0, 0, 0};
    CPoint m_lastPoint{0, 0};
    bool m_bandDrag = false;
    int m_compensationCursor = 0;
    int m_editRow = 0;
    int m_editScroll = 0;
    bool m_doubleClickSetValues = true;
    float m_barRangeMin = 0;
    float m_barRangeMax = 0;
    bool m_barRangeSet = false;
    int m_textHeight = 11;
    // A closed edit's object lives on until the next edit opens: it may still be inside its own key handler.
    std::unique_ptr<CNumberEdit> m_closedEdit;

    DECLARE_MESSAGE_MAP()
};
