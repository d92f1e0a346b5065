/*
 * Compares a project with copies of its objects and settings taken at construction, and puts the
 * differences into words. Objects are matched by GUID, so one that was renamed or moved within its
 * class is still recognised. Values are compared as the text the user would read. Describe changes
 * neither the copies nor the project, so it can be called repeatedly against the same starting
 * point.
 */
#include "host/ProjectChanges.h"

#include "host/ValueText.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/pellix/CGenericObject.h"

#include <map>
#include <set>

namespace KivoraHost {

namespace {

// The project holds database objects only.
const GUID& GuidOf(const CGenericObject& object)
{
    // The cast is not checked at run time, so it relies on that rule.
    return static_cast<const CDatabaseObject&>(object).GetGUID();
}

std::string Named(const CSmartTimeClass& smartClass, const CGenericObject& object)
{
    return std::string(smartClass.GetDisplayName().GetString()) + ' ' + ValueText::Quoted(object.GetDescription());
}

// "Capacity 40 -> 60" for each value that differs; both lists come from the same class, so they match entry by entry.
template <class FieldList>
std::vector<std::string> Differences(const FieldList& was, const FieldList& now, const CProjectDatabase& project)
{
    std::vector<std::string> differences;
    for (std::size_t i = 0; i < was.size() && i < now.size(); ++i) {
        // Both values are turned into text with the same project, and a difference the text does
        // not show is not reported.
        const std::string old = ValueText::Of(was[i].value, project);
        const std::string current = ValueText::Of(now[i].value, project);
        if (old != current) differences.push_back(std::string(was[i].name) + ' ' + old + " -> " + current);
    }
    return differences;
}

std::vector<ObjectField> FieldsOf(const CGenericObject& object)
{
    // Only read through the pointers the list hands out.
    const ObjectFieldList fields = const_cast<CGenericObject&>(object).GetFields();
    // The entries are copied, but they still point into the object, which must outlive the
    // returned list.
    return std::vector<ObjectField>(fields.begin(), fields.end());
}

} // namespace

ProjectChanges::ProjectChanges(const CProjectDatabase& database, const ProjectSettings& settings) : m_settings(settings)
{
    for (INT_PTR i = 0; i < database.GetClassCount(); ++i) {
        const DatabaseClass& databaseClass = *database.GetClassAt(i);
        // The clones belong to this object, so later edits do not reach them. The GUID is stored
        // beside each clone, and Describe reads it from there.
        for (const CGenericObject* object : databaseClass.GetObjects())
            m_originals.push_back(
                {databaseClass.GetSmartTimeClass(), GuidOf(*object), std::unique_ptr<CGenericObject>(object->Clone())});
    }
}

// Defined here because the header only declares CGenericObject, and deleting the clones needs the
// complete type.
ProjectChanges::~ProjectChanges() = default;

std::vector<std::string> ProjectChanges::Describe(const CProjectDatabase& database,
                                                  const ProjectSettings& settings) const
{
    std::vector<std::string> lines;
    // GetFields is called on local copies, as both sources are const here.
    ProjectSettings was = m_settings;
    ProjectSettings now = settings;
    for (const std::string& difference : Differences(was.GetFields(), now.GetFields(), database))
        lines.push_back("setting " + difference);

    // Indexed over all classes before any comparison, so each original is found by a lookup
    // instead of a search through the objects.
    std::map<GUID, const CGenericObject*> current;
    for (INT_PTR i = 0; i < database.GetClassCount(); ++i)
        for (const CGenericObject* object : database.GetClassAt(i)->GetObjects())
            current.emplace(GuidOf(*object), object);
    std::set<GUID> known;
    for (const Original& original : m_originals)
        known.insert(original.guid);

    for (INT_PTR i = 0; i < database.GetClassCount(); ++i) {
        const DatabaseClass& databaseClass = *database.GetClassAt(i);
        const CSmartTimeClass& smartClass = *databaseClass.GetSmartTimeClass();
        for (const Original& original : m_originals) {
            // Classes are compared by descriptor address. Going through all originals for each
            // class groups the lines by class.
            if (original.smartClass != &smartClass) continue;
            const auto found = current.find(original.guid);
            if (found == current.end()) {
                // The object is gone from the project, so its name comes from the copy.
                lines.push_back("removed " + Named(smartClass, *original.values));
                continue;
            }
            std::string changes;
            // Two differences are joined as ": Capacity 40 -> 60; Level 1 -> 2"; with none the
            // text stays empty and no line is added.
            for (const std::string& difference :
                 Differences(FieldsOf(*original.values), FieldsOf(*found->second), database))
                changes += (changes.empty() ? ": " : "; ") + difference;
            // A renamed object is listed under its original name.
            if (!changes.empty()) lines.push_back("changed " + Named(smartClass, *original.values) + changes);
        }
        for (const CGenericObject* object : databaseClass.GetObjects())
            if (known.count(GuidOf(*object)) == 0) lines.push_back("created " + Named(smartClass, *object));
    }
    return lines;
}

} // namespace KivoraHost
