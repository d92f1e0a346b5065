#include "geometry/GridCellBlocks.h"

#include "geometry/CellBoxCode.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Geo::detail {

bool GridCellBlocks::Holds(const Ref& kept, const uint16_t* block, uint32_t countAndMark) const
{
    return kept.countAndMark == countAndMark &&
           std::memcmp(At(kept), block, WordsPerEntry * kept.Count() * sizeof(uint16_t)) == 0;
}

GridCellBlocks::Ref GridCellBlocks::Keep(const uint16_t* block, uint32_t countAndMark, size_t column, const Ref& before)
{
    const Ref wanted{0, countAndMark};
    if (wanted.Count() == 0) return wanted;
    // Equal blocks hold the same codes as well as the same triangles, so a query reads what its own cell's block
    // would hold.
    if (Holds(before, block, countAndMark)) return before;
    std::vector<Ref>& kept = m_byColumn[column];
    // Latest first: a column's equal cells are mostly neighbours.
    for (auto k = kept.rbegin(); k != kept.rend(); ++k)
        if (Holds(*k, block, countAndMark)) return *k;
    constexpr size_t Room = CellBoxCode::Group;
    const size_t start = m_words.empty() ? 0 : m_words.size() - Room;
    const size_t words = WordsPerEntry * size_t{wanted.Count()};
    if (start + words + Room > UINT32_MAX) throw std::length_error("CPartition2D: the grid holds too many entries");
    m_words.resize(start + words + Room);
    std::copy(block, block + words, m_words.begin() + static_cast<std::ptrdiff_t>(start));
    std::fill(m_words.end() - Room, m_words.end(), uint16_t{0});
    kept.push_back({static_cast<uint32_t>(start), countAndMark});
    return kept.back();
}

} // namespace Geo::detail
