#pragma once
// The records behind the handles of the window manager's own objects (menus, image lists). Handles count up from 1
// and are never reused, so a stale handle stays invalid.

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Headless::detail {

template <class Handle, class Record> class HandleTable
{
public:
    Handle Add(std::unique_ptr<Record> record)
    {
        const auto handle = reinterpret_cast<Handle>(m_next++);
        m_records.emplace(handle, std::move(record));
        return handle;
    }

    // Null when the handle is not one of the table's, or no longer.
    Record* Find(Handle handle) const
    {
        const auto found = m_records.find(handle);
        return found != m_records.end() ? found->second.get() : nullptr;
    }

    bool Erase(Handle handle) { return m_records.erase(handle) != 0; }
    std::size_t Size() const { return m_records.size(); }

private:
    std::unordered_map<Handle, std::unique_ptr<Record>> m_records;
    std::uintptr_t m_next = 1;
};

} // namespace Headless::detail
