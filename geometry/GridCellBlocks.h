#pragma once
// The blocks of a partition's grid cells, each kept once: GLU's sweep cuts a polygon into slivers across the whole
// of it, so cell after cell of a column lists the same triangles with the same codes, and a grid of a million
// entries keeps a few tens of thousands. Queries then read a store small enough to stay in the cache.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Geo::detail {

class GridCellBlocks
{
public:
    // A cell's block is its count in two words, then its entries' codes, then their triangles: one word each when
    // every triangle's number fits in one, which keeps the blocks of partitions up to that size a third smaller, so
    // more of them stay in the cache; two words each otherwise.
    static constexpr size_t CountWords = 2;
    static constexpr size_t MaxNarrowTriangles = size_t{UINT16_MAX} + 1;
    static constexpr uint32_t Group = 16;

    // A masked block keeps, in place of each entry's code, which of the cell's Sides x Sides parts (row by row from
    // the bottom left, a bit each) its triangle may hold a point of.
    static constexpr uint32_t Sides = 4;
    static constexpr uint32_t Parts = Sides * Sides;
    static_assert(Parts <= 16, "a part's bit in an entry's word");

    // Where a cell's block has its codes, whether they are along y, whether the cell lists enough triangles for an
    // index, so that an indexed cell's query need not read its block, and whether the block has masks.
    struct Ref
    {
        static constexpr uint32_t AlongY = 0x80000000u;
        static constexpr uint32_t Crowded = 0x40000000u;
        static constexpr uint32_t Masked = 0x20000000u;
        static constexpr uint32_t Marks = AlongY | Crowded | Masked;
        static constexpr uint32_t MinCrowded = 64;

        // An empty cell's, unless given.
        uint32_t atAndMark = CountWords;

        uint32_t At() const { return atAndMark & ~Marks; }
        bool IsAlongY() const { return (atAndMark & AlongY) != 0; }
        bool IsCrowded() const { return (atAndMark & Crowded) != 0; }
        bool IsMasked() const { return (atAndMark & Masked) != 0; }
        bool IsCrowdedOrMasked() const { return (atAndMark & (Crowded | Masked)) != 0; }
    };
    // Which of the Group masks from masks on let a point of the part through, a bit each in their order; all of
    // them are read.
    static uint32_t PassingOfGroup(uint32_t part, const uint16_t* masks)
    {
#if defined(__SSE2__)
        const __m128i bit = _mm_set1_epi16(static_cast<short>(1u << part));
        auto refused = [&](const uint16_t* eight) {
            const __m128i held = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(eight)), bit);
            return _mm_cmpeq_epi16(held, _mm_setzero_si128());
        };
        return ~static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(refused(masks), refused(masks + 8)))) & 0xFFFFu;
#else
        uint32_t passing = 0;
        for (uint32_t k = 0; k < Group; ++k)
            passing |= ((masks[k] >> part) & 1u) << k;
        return passing;
#endif
    }

    // For a grid of that many columns over that many triangles.
    explicit GridCellBlocks(size_t columns = 0, size_t triangles = MaxNarrowTriangles);

    // Words an entry takes in a block: its code and its triangle.
    size_t WordsPerEntry() const { return m_narrow ? 2 : 3; }
    // The triangle of an entry of a block of count entries, its codes from codes on.
    uint32_t Triangle(const uint16_t* codes, uint32_t count, uint32_t entry) const
    {
        if (m_narrow) return codes[count + entry];
        uint32_t triangle;
        std::memcpy(&triangle, codes + count + 2 * entry, sizeof triangle);
        return triangle;
    }
    void SetTriangle(uint16_t* codes, uint32_t count, uint32_t entry, uint32_t triangle) const
    {
        if (m_narrow)
            codes[count + entry] = static_cast<uint16_t>(triangle);
        else
            std::memcpy(codes + count + 2 * entry, &triangle, sizeof triangle);
    }

    // Visits, in their order, the triangles of a block of count entries whose words passingOfGroup lets through, a
    // group of words at a time, until visit answers true. Reads past the words land in the block's triangles or the
    // room after the last block. Inlined always, so that a query's scan stays one loop.
    template <class PassingOfGroup, class Visit>
    [[gnu::always_inline]] void VisitPassing(const uint16_t* words, uint32_t count,
                                             const PassingOfGroup& passingOfGroup, const Visit& visit) const
    {
        for (uint32_t g = 0; g < count; g += Group) {
            uint32_t passing = passingOfGroup(words + g);
            if (count - g < Group) passing &= (1u << (count - g)) - 1;
            for (; passing != 0; passing &= passing - 1)
                if (visit(Triangle(words, count, g + static_cast<uint32_t>(std::countr_zero(passing))))) return;
        }
    }

    // The block of a cell of count entries, its axis and masks marked as given, shared with an equal one (word for
    // word, with the same count and marks) kept for the cell's column or the cell before it in its row; added when
    // there is none.
    Ref Keep(const uint16_t* block, uint32_t count, bool alongY, bool masked, size_t column, const Ref& before);
    // The cell's codes, or masks; its triangles follow them.
    const uint16_t* Codes(const Ref& cell) const { return m_words.data() + cell.At(); }
    uint32_t Count(const Ref& cell) const
    {
        uint32_t count;
        std::memcpy(&count, Codes(cell) - CountWords, sizeof count);
        return count;
    }
    size_t GetWordCount() const { return m_words.size(); }

private:
    // Kept apart with its count, so that looking through a column's blocks reads none that cannot be equal.
    struct Kept
    {
        Ref ref;
        uint32_t count;
    };
    bool Holds(const Kept& kept, const uint16_t* block, uint32_t count, uint32_t mark) const;
    // Every block after an empty one that every empty cell shares, then room for a group of codes read past the last.
    std::vector<uint16_t> m_words;
    std::vector<std::vector<Kept>> m_byColumn;
    bool m_narrow = true;
};

} // namespace Geo::detail
