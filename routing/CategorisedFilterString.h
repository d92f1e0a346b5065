#pragma once
// The categorised filter string: the text a standard entity filter is stored as, written from the objects chosen per
// attribute category and read back into them. The categorised filter page writes and reads it; the same text is an
// entity-filter script the attribute filter bar shows and the results compile.

#include <cstdint>
#include <string>
#include <vector>

class CGenericObject;
class CProjectDatabase;
class FilterCategories;

class CategorisedFilterString
{
public:
    // The objects chosen in one category, and whether the category counts all except them.
    struct Group
    {
        std::uint32_t categoryId = 0;
        bool excluded = false;
        std::vector<const CGenericObject*> objects;
    };

    // What a string names of one attribute: the representations found, the names no representation has any more
    // ("Exit \"North\"", or "\"Visitor\"" where the attribute names no kinds), and whether the attribute's group stands after a Not.
    struct Attribute
    {
        std::string attributeName;
        std::uint32_t categoryId = 0;
        bool negated = false;
        std::vector<CGenericObject*> objects;
        std::vector<std::string> missing;
    };

    struct Reading
    {
        // 1 for "true", 0 for "false", else as given.
        std::int32_t filterMethod = 0;
        // 0 AND, 1 OR, 2 when no joining word was read.
        std::int32_t logicMethod = 2;
        // In attribute-name order, every attribute the categories know, named or not.
        std::vector<Attribute> attributes;
    };

    // Method 1 "true", 0 "false", 2 the groups in the order given (empty ones left out) joined by " And " (logic 0)
    // or " Or ", anything else the empty string. Spatial objects' terms carry the database's lexical type of their
    // class.
    static std::string Write(std::int32_t filterMethod, std::int32_t logicMethod, const std::vector<Group>& groups,
                             const CProjectDatabase* database);

    // Reads a string of the standard form over the categories' representations. All or nothing: false, and the
    // reading untouched, for a string it refuses; names no representation has are kept in the attribute's missing
    // list. Only a filter of method 2 is read.
    static bool Read(const std::string& filter, std::int32_t filterMethod, const FilterCategories& categories,
                     Reading& reading);

    // The script name the terms of a category use; empty for an id that is no category.
    static const std::string& AttributeNameOf(std::uint32_t categoryId);
};
