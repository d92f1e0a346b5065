/*
 * Keeps a series of bar values within one range: SetEntry, FillRange and LoadRaw pass each value
 * through Held before storing it. CreateGraph sets the range and sizes the entries to m_count, and
 * the index checks rely on those two staying equal.
 */
#include "platform/pruvel/Graph.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

void Graph::CreateGraph(int type, int colourType, int count, float minimum, float maximum)
{
    if (count < 0) throw std::invalid_argument("Graph::CreateGraph: negative count " + std::to_string(count));
    // Written as a negation so that a NaN bound, which makes the comparison false, is refused too.
    if (!(minimum <= maximum))
        throw std::invalid_argument("Graph::CreateGraph: minimum " + std::to_string(minimum) + " above maximum " +
                                    std::to_string(maximum));
    m_type = type;
    m_colourType = colourType;
    m_count = count;
    m_min = minimum;
    m_max = maximum;
    m_entries.assign(static_cast<std::size_t>(count), minimum);
    m_colours.assign(static_cast<std::size_t>(count), RGB(0, 0, 255));
}

void Graph::Release()
{
    m_count = 0;
    m_entries.clear();
    m_colours.clear();
}

float Graph::GetEntry(int index) const
{
    if (index < 0 || index >= m_count)
        throw std::out_of_range("Graph::GetEntry: index " + std::to_string(index) + " outside 0 to " +
                                std::to_string(m_count));
    return m_entries[static_cast<std::size_t>(index)];
}

void Graph::SetEntry(int index, float value)
{
    if (index < 0 || index >= m_count)
        throw std::out_of_range("Graph::SetEntry: index " + std::to_string(index) + " outside 0 to " +
                                std::to_string(m_count));
    m_entries[static_cast<std::size_t>(index)] = Held(value);
}

float Graph::SumEntries() const
{
    double sum = 0;
    for (float entry : m_entries)
        sum += entry;
    return static_cast<float>(sum);
}

void Graph::FillRange(int first, int last, float from, float to)
{
    if (first > last) {
        // Both pairs are swapped so that each value stays with its end: 5 to 2 from 10 to 40
        // becomes 2 to 5 from 40 to 10.
        std::swap(first, last);
        std::swap(from, to);
    }
    const int span = last - first;
    // Only the loop is clipped; the slope still counts from first. With -2 to 2 from 0 to 8, entry
    // 0 gets 8 * 2 / 4 = 4.
    for (int index = std::max(first, 0); index <= last && index < m_count; ++index) {
        const float value = span == 0 ? to : from + (to - from) * static_cast<float>(index - first) / span;
        m_entries[static_cast<std::size_t>(index)] = Held(value);
    }
}

int Graph::LoadRaw(const char* text)
{
    if (text == nullptr) return 0;
    std::vector<float> values;
    const std::string_view separators = " \t\r\n,;";
    std::string_view rest(text);
    while (true) {
        const std::size_t start = rest.find_first_not_of(separators);
        if (start == std::string_view::npos) break;
        rest.remove_prefix(start);
        const std::size_t length = std::min(rest.find_first_of(separators), rest.size());
        float value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + length, value);
        // The number must use up the whole token: "12x" stops at the x and refuses the text.
        if (error != std::errc() || end != rest.data() + length) return 0;
        values.push_back(value);
        rest.remove_prefix(length);
    }
    // Values are gathered before any entry is written, so a refusal changes nothing. Entries
    // beyond the last number keep their values.
    if (values.size() > m_entries.size()) return 0;
    for (std::size_t index = 0; index < values.size(); ++index)
        m_entries[index] = Held(values[index]);
    return static_cast<int>(values.size());
}

float Graph::Held(float value) const
{
    // Only NaN differs from itself; std::clamp would hand it back unchanged.
    return value != value ? m_min : std::clamp(value, m_min, m_max);
}
