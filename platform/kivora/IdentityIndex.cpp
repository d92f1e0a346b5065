#include "platform/kivora/IdentityIndex.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>

namespace {

constexpr std::size_t SmallestCapacity = 16;

// Drawn once per process, so the identities of a crafted file cannot be chosen to fall on one run of slots.
const std::array<std::uint64_t, 2>& Multipliers()
{
    static const std::array<std::uint64_t, 2> multipliers = [] {
        std::mt19937_64 engine{std::random_device{}()};
        return std::array<std::uint64_t, 2>{engine() | 1, engine() | 1};
    }();
    return multipliers;
}

} // namespace

IdentityIndex::IdentityIndex() : m_multipliers(Multipliers())
{
    Rebuild(SmallestCapacity);
}

CDatabaseObject* IdentityIndex::Find(const GUID& identity) const
{
    return m_slots[SlotOf(identity)].object;
}

bool IdentityIndex::Insert(const GUID& identity, CDatabaseObject* object)
{
    if (object == nullptr) throw std::invalid_argument("IdentityIndex::Insert: null object");
    std::size_t slot = SlotOf(identity);
    if (m_slots[slot].object != nullptr) return false;
    if (2 * (m_size + 1) > m_slots.size()) {
        Rebuild(2 * m_slots.size());
        slot = SlotOf(identity);
    }
    m_slots[slot] = {identity, object};
    ++m_size;
    return true;
}

void IdentityIndex::Erase(const GUID& identity)
{
    std::size_t hole = SlotOf(identity);
    if (m_slots[hole].object == nullptr) return;
    // The entries after the hole in its run move back into it where their search would still find them: where their
    // home slot is not between the hole and where they are.
    for (std::size_t slot = Next(hole); m_slots[slot].object != nullptr; slot = Next(slot)) {
        const std::size_t mask = m_slots.size() - 1;
        const std::size_t home = HomeOf(m_slots[slot].identity);
        if (((slot - home) & mask) >= ((slot - hole) & mask)) {
            m_slots[hole] = m_slots[slot];
            hole = slot;
        }
    }
    m_slots[hole] = Slot{};
    --m_size;
}

void IdentityIndex::Reserve(std::size_t count)
{
    if (count > std::numeric_limits<std::size_t>::max() / 4) throw std::length_error("IdentityIndex::Reserve");
    // Kept at most half full, as Insert keeps it.
    const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(2 * count, SmallestCapacity));
    if (capacity > m_slots.size()) Rebuild(capacity);
}

void IdentityIndex::Rebuild(std::size_t capacity)
{
    std::vector<Slot> held(capacity);
    held.swap(m_slots);
    m_shift = 64 - std::countr_zero(capacity);
    for (const Slot& slot : held)
        if (slot.object != nullptr) m_slots[SlotOf(slot.identity)] = slot;
}
