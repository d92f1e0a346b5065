#pragma once
// The object file ".exp" that the data-clones editor exports one object to and imports one from: the archive's
// header, the class name of the object's class record, then the object's own values. Reading comes in two steps, so
// the editor checks the class before it asks the document for an object to read into.

#include "platform/mfc/CString.h"

#include <memory>
#include <vector>

class CArchive;
class CFile;
class CGenericObject;
class CProjectDatabase;
class CSmartTimeClass;
class CVantelArchive;

// WrongClass: the file holds no object of the expected class (another class, or no object file at all); nothing
// need be created for it. Unreadable: the values are damaged, truncated or followed by more bytes; an object read
// into is half-filled and must not be kept.
enum class ObjectFileResult
{
    Ok,
    WrongClass,
    Unreadable
};

class ObjectFile
{
public:
    static constexpr const char* Extension = ".exp";
    static constexpr int ArchiveBufferSize = 4096;

    // Writes the object as an object of smartClass; false when the file could not be written.
    static bool Write(CFile& file, const CSmartTimeClass& smartClass, CGenericObject& object);
    // Both steps of reading, into an object the caller made of the expected class.
    static ObjectFileResult Read(CFile& file, const CSmartTimeClass& expected, CGenericObject& into);

    // The references an object read from a file carries are identities: each one that names an object of the
    // project (of the class the reference takes) is given it, every other one is cleared. Answers the names of the
    // cleared ones, in field order, as the user is to be told of them.
    static std::vector<CString> ResolveReferences(CGenericObject& object, const CProjectDatabase& project);

    // Reads from the file's current position; nothing is read before ReadClass.
    explicit ObjectFile(CFile& file);
    ~ObjectFile();
    ObjectFile(const ObjectFile&) = delete;
    ObjectFile& operator=(const ObjectFile&) = delete;

    // The header and the class name, which must be the expected class's exactly (case counts).
    ObjectFileResult ReadClass(const CSmartTimeClass& expected);
    // The values, after ReadClass answered Ok (std::logic_error otherwise); the file must end with them.
    ObjectFileResult ReadValues(CGenericObject& into);

private:
    std::unique_ptr<CArchive> m_archive;
    std::unique_ptr<CVantelArchive> m_vantel;
    bool m_classRead = false;
};
