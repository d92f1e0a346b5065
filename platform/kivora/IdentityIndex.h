#pragma once
// The project's objects by identity, in one flat table probed slot after slot: finding an identity, held or not,
// reads one or two neighbouring slots, where a table of linked nodes would visit nodes scattered over memory.

#include "platform/win/GUID.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

class CDatabaseObject;

class IdentityIndex
{
public:
    IdentityIndex();

    std::size_t GetSize() const { return m_size; }
    // Null when no object has the identity.
    CDatabaseObject* Find(const GUID& identity) const;
    // False, and nothing changed, when another object has the identity. The object must not be null.
    bool Insert(const GUID& identity, CDatabaseObject* object);
    // Nothing happens for an identity no object has.
    void Erase(const GUID& identity);
    // Room for this many objects in all without growing on the way: a loader that knows how many are coming builds
    // the table once. Never shrinks the table.
    void Reserve(std::size_t count);
    // Starts fetching the slot where a search for the identity begins; changes nothing.
    void Prefetch(const GUID& identity) const
    {
        if (!m_slots.empty()) __builtin_prefetch(m_slots.data() + HomeOf(identity));
    }

private:
    struct Slot
    {
        GUID identity;
        // Null for a free slot.
        CDatabaseObject* object;
    };

    // Multiply-add-shift: the top bits of the sum pick the slot.
    std::size_t HomeOf(const GUID& identity) const
    {
        static_assert(sizeof(GUID) == 2 * sizeof(std::uint64_t));
        std::uint64_t words[2];
        std::memcpy(words, &identity, sizeof words);
        return static_cast<std::size_t>((words[0] * m_multipliers[0] + words[1] * m_multipliers[1]) >> m_shift);
    }
    std::size_t Next(std::size_t slot) const { return (slot + 1) & (m_slots.size() - 1); }
    // The slot holding the identity, or the free slot where the search for it ended.
    std::size_t SlotOf(const GUID& identity) const
    {
        std::size_t slot = HomeOf(identity);
        while (m_slots[slot].object != nullptr && m_slots[slot].identity != identity)
            slot = Next(slot);
        return slot;
    }
    void Rebuild(std::size_t capacity);

    // The process's hash, kept beside the table so a lookup reads nothing else.
    std::array<std::uint64_t, 2> m_multipliers;
    // A power of two in size, never more than half full, so every search ends at a free slot soon.
    std::vector<Slot> m_slots;
    // 64 less the bits of a slot number.
    int m_shift = 0;
    std::size_t m_size = 0;
};
