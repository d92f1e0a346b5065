#pragma once
// The one drag a chart page may have in progress: started by a press on a column, moved by the mouse, slowed and
// given back by Ctrl, and committed when it ends (by another press, a release, a double-click or the page going).

#include "platform/hosted/IChartedDataGridCtrl.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessages.h"
#include "platform/win/_bstr_t.h"
#include "platform/win/_com_ptr_t.h"
#include "profiles/CHistogramDragOperation.h"

#include <memory>
#include <utility>

template <class Value> class HistogramDragging
{
public:
    using DragOperation = CHistogramDragOperation<Value>;

    // chart points at the page's own field, so drags talk to the control the page shows now.
    HistogramDragging(const _com_ptr_t<IChartedDataGridCtrl>* chart, typename DragOperation::Commit commit,
                      const HistogramDragSettings<Value>& settings)
        : m_chart(chart), m_commit(std::move(commit)), m_settings(settings)
    {
    }
    HistogramDragging(const HistogramDragging&) = delete;
    HistogramDragging& operator=(const HistogramDragging&) = delete;
    ~HistogramDragging() { End(); }

    // A press on a column takes the focus to the page and starts a drag of it; a press beside the columns only ends
    // the drag in progress.
    void Press(CWnd& page, LONG x, LONG y)
    {
        _bstr_t series;
        LONG point = -1;
        const _com_ptr_t<IChartedDataGridCtrl>& chart = *m_chart;
        if (!chart || FAILED(chart->HitTest(x, y, series.GetAddress(), &point)) || point < 0 ||
            series.GetBSTR() == nullptr) {
            End();
            return;
        }
        page.SetFocus();
        // The drag in progress ends first, so the new one reads its column and the mouse speed after that commit.
        End();
        auto drag = std::make_unique<DragOperation>(series.Utf8(), m_chart, static_cast<int>(point),
                                                    static_cast<int>(Along(x, y)), m_commit, m_settings);
        try {
            drag->Start();
        } catch (...) {
            // A drag that could not start shows nothing and commits nothing.
            return;
        }
        m_drag = std::move(drag);
    }

    void Move(LONG x, LONG y)
    {
        if (!m_drag) return;
        try {
            m_drag->Move(static_cast<int>(Along(x, y)));
        } catch (...) {
            End();
        }
    }

    // Ctrl down slows the mouse of a drag in progress, Ctrl up gives it back; true when the message was one of
    // those, which the page then consumes.
    bool TakeControlKey(const MSG& message)
    {
        const bool keyDown = message.message == WM_KEYDOWN;
        if (!m_drag || message.wParam != VK_CONTROL || (!keyDown && message.message != WM_KEYUP)) return false;
        if (keyDown)
            m_drag->SlowMouse();
        else
            m_drag->RestoreMouse();
        return true;
    }

    DragOperation* Current() const { return m_drag.get(); }
    explicit operator bool() const { return m_drag != nullptr; }
    void End() { m_drag.reset(); }

private:
    // The pixel along the value axis.
    LONG Along(LONG x, LONG y) const { return m_settings.horizontal ? x : y; }

    const _com_ptr_t<IChartedDataGridCtrl>* m_chart;
    typename DragOperation::Commit m_commit;
    HistogramDragSettings<Value> m_settings;
    std::unique_ptr<DragOperation> m_drag;
};
