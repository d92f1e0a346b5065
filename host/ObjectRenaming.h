#pragma once
// Renames the project's objects as hosts do: one object through the rename dialog, or a text replaced in the names of
// a class's objects through the replace-name dialog. Every name either produces passes the name check of the other
// naming paths (ObjectNameRules, then the document's ReportInvalidName) before anything is written.

#include "platform/mfc/CString.h"
#include "platform/win/WinTypes.h"

#include <iosfwd>
#include <vector>

class CDatabaseObject;
class DatabaseClass;

namespace KivoraHost {

class HostDocument;

class ObjectRenaming
{
public:
    ObjectRenaming(HostDocument& document, std::ostream& out);

    // Opens the rename dialog again after each refused name, until a name passes or the user cancels.
    void Rename(CDatabaseObject& object);
    // The scope "Selected objects" is the objects given; the host keeps no search results, so that scope renames
    // nothing. Either every produced name passes and all are written as one step, or nothing is written.
    void ReplaceInNames(const DatabaseClass& databaseClass, const std::vector<CDatabaseObject*>& selected);

private:
    struct Renamed
    {
        CDatabaseObject* object;
        CString name;
    };
    // The check's flags for the renamed objects taking their new names at once, and the first refused one.
    UINT Check(const std::vector<Renamed>& renamed, std::size_t* refused) const;
    // Refuses a protected object or a read-only project with HostError, then writes the names as one step.
    void Write(const std::vector<Renamed>& renamed);

    HostDocument& m_document;
    std::ostream& m_out;
};

} // namespace KivoraHost
