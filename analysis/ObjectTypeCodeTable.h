#pragma once
// The library-wide table between the object-type codes by which results, filters and statistics name the kinds of
// spatial objects, their display names ("Populated Zone") and the internal names stored in texts ("PopulatedZone").

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ObjectTypeCodeTable
{
public:
    struct Entry
    {
        int code;
        std::string internalName;
        std::string displayName;
    };

    // Built on the first call; read-only from then on.
    static const ObjectTypeCodeTable& Instance();

    ObjectTypeCodeTable(const ObjectTypeCodeTable&) = delete;
    ObjectTypeCodeTable& operator=(const ObjectTypeCodeTable&) = delete;

    // The lookups callers make, with their defaults: the empty name for an absent code, -1 for an absent name.
    const std::string& GetDisplayName(std::int32_t code) const;
    const std::string& GetInternalName(std::int32_t code) const;
    int GetCodeOfInternalName(const std::string& internalName) const;

    // Name keys compare case-sensitively; code keys as unsigned 32-bit values, so -2 and -1 come after every other
    // code.
    std::map<std::string, int> codeByInternalName;
    std::map<std::string, int> codeByDisplayName;
    std::map<std::uint32_t, std::string> internalNameByCode;
    std::map<std::uint32_t, std::string> displayNameByCode;
    std::map<std::string, std::string> displayNameByInternalName;
    std::map<std::string, std::string> internalNameByDisplayName;
    // In the order the entries were added.
    std::vector<Entry> entries;

private:
    ObjectTypeCodeTable();
    void AddEntry(int code, const std::string& displayName, const std::string& internalName);
};
