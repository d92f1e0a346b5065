#pragma once
// One drag of a chart column or bar in progress: it shows the dragged value as a label and a cursor line, moves in
// whole units or, with Ctrl held, in fine steps with the system mouse slowed, and writes the value through the page's
// editing rule only when it ends. Ending is the object's destruction, so a drag always commits once and always gives
// the mouse its speed back.

#include "platform/hosted/IChartedDataGridCtrl.h"
#include "platform/win/_com_ptr_t.h"

#include <functional>
#include <string>

// What differs between the pages that drag: the value type (percentages with two or three places), the fine step,
// the value axis (ChartAxisY for columns, ChartAxisX for horizontal bars), the label's format and the bar colour.
template <class Value> struct HistogramDragSettings
{
    Value step;
    LONG valueAxis = ChartAxisY;
    const char* labelFormat = "%.3lf";
    // ARGB; the dragged point is drawn in it at half transparency.
    DWORD barColour = 0xFFC0504D;
};

template <class Value> class CHistogramDragOperation
{
public:
    using Commit = std::function<bool(int pointIndex, Value value)>;

    // chart points at the page's own field, so the drag always talks to the control the page shows now.
    CHistogramDragOperation(std::string series, const _com_ptr_t<IChartedDataGridCtrl>* chart, int pointIndex,
                            int pressY, Commit commit, const HistogramDragSettings<Value>& settings);
    // Commits through the callable once started, puts the point's look back and restores a saved mouse speed; never
    // throws.
    ~CHistogramDragOperation();
    CHistogramDragOperation(const CHistogramDragOperation&) = delete;
    CHistogramDragOperation& operator=(const CHistogramDragOperation&) = delete;

    // With Ctrl held the drag starts at the point's value and slows the mouse; otherwise at the pressed value.
    // Hosted-control failures raise _com_error.
    void Start();
    void Move(int y);
    // The mouse slowed to speed 1 (the old speed saved, unless one is saved already), and given back.
    void SlowMouse();
    void RestoreMouse();

    int PointIndex() const { return m_pointIndex; }
    Value GetValue() const { return m_value; }

private:
    IChartedDataGridCtrl& Chart() const;
    Value ValueAt(int y) const;
    // Label and cursor at the value, and the value axis brought round it when it has left the view.
    void ShowValue();

    std::string m_series;
    const _com_ptr_t<IChartedDataGridCtrl>* m_chart;
    int m_pointIndex;
    int m_lastY;
    Value m_value;
    int m_savedMouseSpeed = -1;
    // A drag whose start failed commits nothing.
    bool m_started = false;
    Commit m_commit;
    HistogramDragSettings<Value> m_settings;
};

// The Ctrl key as the drags read it.
bool IsControlKeyHeld();
