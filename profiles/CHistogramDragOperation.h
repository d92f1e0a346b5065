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
// the bars' direction, the label's format, the bar colour and the rules the supply-type page's bars follow.
template <class Value> struct HistogramDragSettings
{
    Value step;
    // Horizontal bars take their value from the pointer's x and grow to the right; columns from its y, upwards.
    bool horizontal = false;
    const char* labelFormat = "%.3lf";
    // ARGB; the dragged point is drawn in it at half transparency. With ownColour the point's own colour instead,
    // made opaque again at the end.
    DWORD barColour = 0xFFC0504D;
    bool ownColour = false;
    // Ctrl is read at every move (slowing or giving back the mouse) rather than by the page's key handling.
    bool controlAtEveryMove = false;
    bool negativeAllowed = false;
    // The value axis is brought round a value that left its view.
    bool keepValueInView = true;
};

template <class Value> class CHistogramDragOperation
{
public:
    using Commit = std::function<bool(int pointIndex, Value value)>;

    // chart points at the page's own field, so the drag always talks to the control the page shows now.
    // pressed is the press's pixel along the value axis (x for horizontal bars, else y).
    CHistogramDragOperation(std::string series, const _com_ptr_t<IChartedDataGridCtrl>* chart, int pointIndex,
                            int pressed, Commit commit, const HistogramDragSettings<Value>& settings);
    // Commits through the callable once started, puts the point's look back and restores a saved mouse speed; never
    // throws.
    ~CHistogramDragOperation();
    CHistogramDragOperation(const CHistogramDragOperation&) = delete;
    CHistogramDragOperation& operator=(const CHistogramDragOperation&) = delete;

    // With Ctrl held the drag starts at the point's value and slows the mouse; otherwise at the pressed value.
    // Hosted-control failures raise _com_error.
    void Start();
    // The pointer's pixel along the value axis.
    void Move(int position);
    // The mouse slowed to speed 1 (the old speed saved, unless one is saved already), and given back.
    void SlowMouse();
    void RestoreMouse();

    int PointIndex() const { return m_pointIndex; }
    Value GetValue() const { return m_value; }

private:
    IChartedDataGridCtrl& Chart() const;
    Value ValueAt(int position) const;
    // Label and cursor at the value, and the value axis brought round it when it has left the view.
    void ShowValue();

    std::string m_series;
    const _com_ptr_t<IChartedDataGridCtrl>* m_chart;
    int m_pointIndex;
    int m_lastPosition;
    Value m_value;
    // The point's colour before the drag, for a page whose bars have their own.
    DWORD m_pointColour = 0;
    int m_savedMouseSpeed = -1;
    // A drag whose start failed commits nothing.
    bool m_started = false;
    Commit m_commit;
    HistogramDragSettings<Value> m_settings;
};

// The Ctrl key as the drags read it.
bool IsControlKeyHeld();
