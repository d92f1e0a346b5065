#pragma once
// The graph-control library's editable series of bar values: a count of entries within a value range, with a colour
// per bar, which hosts create and graph windows draw and edit.

#include "platform/win/WinTypes.h"

#include <vector>

class Graph
{
public:
    // Colour types: one colour for every bar, or one per bar from m_colours.
    static constexpr int SingleColour = 0;
    static constexpr int ColourPerBar = 1;

    Graph() = default;
    virtual ~Graph() = default;

    // Entries start at the minimum; every bar's colour starts blue. std::invalid_argument for a negative count or a
    // minimum above the maximum, and the graph is left as it was.
    void CreateGraph(int type, int colourType, int count, float minimum, float maximum);
    // Back to no entries; the range and types stay.
    void Release();

    // std::out_of_range for an index outside [0, m_count).
    float GetEntry(int index) const;
    // The value is held to the range.
    void SetEntry(int index, float value);
    // Added in double, so long series lose nothing to float rounding before the answer.
    float SumEntries() const;
    // Entries first to last (either way round) take values running evenly from `from` (at first) to `to` (at last);
    // indices outside the graph are left out.
    void FillRange(int first, int last, float from, float to);
    // Entries from the first, from numbers separated by spaces, commas or semicolons. Answers how many were
    // loaded; 0, with nothing changed, when a token is no number or there are more numbers than entries.
    int LoadRaw(const char* text);

    int m_type = 0;
    int m_colourType = SingleColour;
    int m_count = 0;
    float m_min = 0;
    float m_max = 0;
    std::vector<COLORREF> m_colours;

private:
    float Held(float value) const;

    std::vector<float> m_entries;
};
