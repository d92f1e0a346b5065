/*
 * Stores the blocks of grid cells in one array of words and gives out a Ref, an offset combined
 * with mark bits, for each. Keep looks for an equal block before appending, first at the cell
 * before in the row, then among those stored for the column. Cells may therefore share a block, so
 * a stored one must not be altered.
 */
#include "geometry/GridCellBlocks.h"

#include "geometry/CellBoxCode.h"

#include <algorithm>
#include <stdexcept>

namespace Geo::detail {

namespace {

constexpr size_t Room = CellBoxCode::Group;
static_assert(GridCellBlocks::Group == CellBoxCode::Group, "masks are read a group at a time, as codes are");

} // namespace

GridCellBlocks::GridCellBlocks(size_t columns, size_t triangles)
    : m_words(CountWords + Room, 0), m_byColumn(columns), m_narrow(triangles <= MaxNarrowTriangles)
{
}

bool GridCellBlocks::Holds(const Kept& kept, const uint16_t* block, uint32_t count, uint32_t mark) const
{
    // Marks must match too, since the same words mean different things as codes and as masks.
    // Testing the count first also keeps the comparison within the kept block.
    return kept.count == count && (kept.ref.atAndMark & Ref::Marks) == mark &&
           std::memcmp(Codes(kept.ref), block, WordsPerEntry() * count * sizeof(uint16_t)) == 0;
}

GridCellBlocks::Ref GridCellBlocks::Keep(const uint16_t* block, uint32_t count, bool alongY, bool masked, size_t column,
                                         const Ref& before)
{
    const uint32_t mark =
        (alongY ? Ref::AlongY : 0) | (count >= Ref::MinCrowded ? Ref::Crowded : 0) | (masked ? Ref::Masked : 0);
    // The first two words stay zero, so the count read for any empty cell is 0.
    if (count == 0) return {static_cast<uint32_t>(CountWords) | mark};
    // Equal blocks hold the same codes as well as the same triangles, so a query reads what its own cell's block
    // would hold.
    if (Holds({before, Count(before)}, block, count, mark)) return before;
    std::vector<Kept>& kept = m_byColumn[column];
    // Latest first: a column's equal cells are mostly neighbours.
    for (auto k = kept.rbegin(); k != kept.rend(); ++k)
        if (Holds(*k, block, count, mark)) return k->ref;
    // The new block overwrites the old spare room, and fresh room follows it. In a new store of 18
    // words, a block of 3 narrow entries starts at 2, takes 2 + 2 * 3 = 8 words and leaves a size
    // of 26.
    const size_t start = m_words.size() - Room;
    const size_t words = CountWords + WordsPerEntry() * size_t{count};
    // Offsets share their 32 bits with the marks, so they must stay below the lowest mark bit.
    if (start + words + Room >= Ref::Masked) throw std::length_error("CPartition2D: the grid holds too many entries");
    m_words.resize(start + words + Room);
    std::memcpy(m_words.data() + start, &count, sizeof count);
    std::copy(block, block + WordsPerEntry() * size_t{count},
              m_words.begin() + static_cast<std::ptrdiff_t>(start + CountWords));
    std::fill(m_words.end() - Room, m_words.end(), uint16_t{0});
    kept.push_back({{static_cast<uint32_t>(start + CountWords) | mark}, count});
    return kept.back().ref;
}

} // namespace Geo::detail
