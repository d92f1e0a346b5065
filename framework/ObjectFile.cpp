/*
 * Stores one object as a class name followed by its values, and reads it back in the same order.
 * Reading keeps its state in an ObjectFile: ReadClass opens the archive and checks the name, then
 * ReadValues goes on from the point reached. Failures of the framework's CException kind become
 * result codes, while other exceptions pass to the caller. ResolveReferences is a separate step
 * for after the values are in, since it needs the project to look identities up.
 */
#include "framework/ObjectFile.h"

#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CFile.h"
#include "platform/pellix/CGenericObject.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "platform/pellix/CVantelArchive.h"
#include "platform/pellix/ObjectFieldList.h"
#include "platform/pellix/ObjectReference.h"

#include <stdexcept>

namespace {

// Storing and loading open the archive with the same arguments, so ReadClass expects the header
// that Write produced.
std::unique_ptr<CVantelArchive> OpenVantelArchive(CArchive& archive)
{
    return std::make_unique<CVantelArchive>(archive, ObjectFile::Extension, false, false, true,
                                            CVantelArchive::defaultMajorVersion, CVantelArchive::defaultMinorVersion);
}

} // namespace

bool ObjectFile::Write(CFile& file, const CSmartTimeClass& smartClass, CGenericObject& object)
{
    try {
        CArchive archive(&file, CArchive::store, ArchiveBufferSize);
        {
            // The inner block destroys this layer while the CArchive it was built on is still
            // open.
            const std::unique_ptr<CVantelArchive> vantel = OpenVantelArchive(archive);
            *vantel << smartClass.GetClassName();
            object.SmartBase(*vantel);
        }
        // Closing flushes the buffered bytes, so a write failure may appear only here; the call
        // must stay inside the try block.
        archive.Close();
    } catch (CException* failure) {
        failure->Delete();
        return false;
    }
    return true;
}

ObjectFileResult ObjectFile::Read(CFile& file, const CSmartTimeClass& expected, CGenericObject& into)
{
    ObjectFile objectFile(file);
    const ObjectFileResult result = objectFile.ReadClass(expected);
    return result == ObjectFileResult::Ok ? objectFile.ReadValues(into) : result;
}

ObjectFile::ObjectFile(CFile& file) : m_archive(std::make_unique<CArchive>(&file, CArchive::load, ArchiveBufferSize)) {}

// Defaulted here because the unique_ptr members need the complete archive classes to delete them.
// Members go in reverse order of declaration, so m_vantel is destroyed before the m_archive it
// refers to.
ObjectFile::~ObjectFile() = default;

ObjectFileResult ObjectFile::ReadClass(const CSmartTimeClass& expected)
{
    try {
        m_vantel = OpenVantelArchive(*m_archive);
        CString className;
        *m_vantel >> className;
        m_classRead = className == expected.GetClassName();
        return m_classRead ? ObjectFileResult::Ok : ObjectFileResult::WrongClass;
    } catch (CArchiveException* failure) {
        // A damaged header or class name: whatever the file is, it holds no object of the class.
        failure->Delete();
        // This handler must precede the one for CException, its base class, or a damaged header
        // would be reported as Unreadable.
        return ObjectFileResult::WrongClass;
    } catch (CException* failure) {
        failure->Delete();
        return ObjectFileResult::Unreadable;
    }
}

ObjectFileResult ObjectFile::ReadValues(CGenericObject& into)
{
    if (!m_classRead) throw std::logic_error("ObjectFile::ReadValues: the class was not read, or was another");
    // Cleared before reading, so a second call throws whether or not this one succeeds: the
    // archive has moved past the start of the values.
    m_classRead = false;
    try {
        into.SmartBase(*m_vantel);
        // More bytes after the values mean a file of another layout, whose values were misread.
        char extra = 0;
        // The probe asks the archive, not the file, because buffering may already have taken the
        // trailing bytes out of the file.
        if (m_archive->Read(&extra, 1) != 0) return ObjectFileResult::Unreadable;
    } catch (CException* failure) {
        failure->Delete();
        return ObjectFileResult::Unreadable;
    }
    return ObjectFileResult::Ok;
}

std::vector<CString> ObjectFile::ResolveReferences(CGenericObject& object, const CProjectDatabase& project)
{
    std::vector<CString> dropped;
    const auto resolve = [&](ObjectReference& reference, const CString& name) {
        // Only a pending reference still awaits its lookup; others stay as they are and are not
        // reported.
        if (!reference.IsPending()) return;
        CDatabaseObject* target = project.FindDatabaseObject(&reference.GetTargetClass(), reference.GetIdentity());
        if (target != nullptr) {
            reference.Resolve(target);
            return;
        }
        reference.Clear();
        dropped.push_back(name);
    };
    for (const ObjectField& field : object.GetFields())
        if (ObjectReference* const* reference = std::get_if<ObjectReference*>(&field.value))
            resolve(**reference, field.name);
    // Listed references have no field name, so the target class's display name stands in; two
    // cleared references to one class give that name twice.
    if (auto* databaseObject = dynamic_cast<CDatabaseObject*>(&object))
        for (ObjectReference* reference : databaseObject->GetListedReferences())
            resolve(*reference, reference->GetTargetClass().GetDisplayName());
    return dropped;
}
