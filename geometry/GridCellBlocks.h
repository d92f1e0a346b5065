#pragma once
// The blocks of a partition's grid cells, each kept once: GLU's sweep cuts a polygon into slivers across the whole
// of it, so cell after cell of a column lists the same triangles with the same codes, and a grid of a million
// entries keeps a few tens of thousands. Queries then read a store small enough to stay in the cache.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Geo::detail {

class GridCellBlocks
{
public:
    // A cell's block is its entries' codes, then their triangles, two words each: three words an entry.
    static constexpr size_t WordsPerEntry = 3;

    // Where a cell's block starts, its count, and whether its codes are along y.
    struct Ref
    {
        static constexpr uint32_t AlongY = 0x80000000u;

        uint32_t at = 0;
        uint32_t countAndMark = 0;

        uint32_t Count() const { return countAndMark & ~AlongY; }
        bool IsAlongY() const { return (countAndMark & AlongY) != 0; }
    };

    explicit GridCellBlocks(size_t columns = 0) : m_byColumn(columns) {}

    // The block of a cell of that count and mark, shared with an equal one, word for word with the same count and
    // mark, kept for the cell's column or the one before it in its row; added when there is none.
    Ref Keep(const uint16_t* block, uint32_t countAndMark, size_t column, const Ref& before);
    const uint16_t* At(const Ref& cell) const { return m_words.data() + cell.at; }
    size_t GetWordCount() const { return m_words.size(); }

private:
    bool Holds(const Ref& kept, const uint16_t* block, uint32_t countAndMark) const;

    // Every block, then room for a group of codes read past the last one.
    std::vector<uint16_t> m_words;
    std::vector<std::vector<Ref>> m_byColumn;
};

} // namespace Geo::detail
