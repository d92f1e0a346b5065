#pragma once
// What simulation results say of one spatial object: its name, the object-type code of its kind and how the results
// use it.

#include <cstdint>
#include <string>

namespace Vantel::Model {

class CSpatialObjectsReferenceTableItem
{
public:
    // In the flag word: entities may take the object as their target.
    static constexpr std::uint32_t TargetFlag = 2;

    CSpatialObjectsReferenceTableItem(std::string name, std::int32_t objectTypeCode, std::uint32_t flags,
                                      bool excluded = false)
        : m_name(std::move(name)), m_objectTypeCode(objectTypeCode), m_flags(flags), m_excluded(excluded)
    {
    }

    // The results leave the object out (it took no part in the run); lists of results skip it.
    bool IsExcluded() const { return m_excluded; }
    const std::string& GetName() const { return m_name; }
    std::int32_t GetObjectTypeCode() const { return m_objectTypeCode; }
    std::uint32_t GetFlags() const { return m_flags; }

private:
    std::string m_name;
    std::int32_t m_objectTypeCode;
    std::uint32_t m_flags;
    bool m_excluded;
};

} // namespace Vantel::Model
