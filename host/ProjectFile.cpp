#include "host/ProjectFile.h"

#include "host/HostError.h"
#include "host/ProjectSettings.h"
#include "host/ValueText.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CFile.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "platform/pellix/CVantelArchive.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <unistd.h>

namespace KivoraHost {

namespace {

// Tries at names of our own beside the target before giving up; only concurrent saves of the same file collide.
constexpr int TemporaryNameAttempts = 100;
// A hostile file's class name is shown only this long.
constexpr int ShownClassNameLength = 64;

std::string QuotedPath(const std::string& path)
{
    return "'" + path + "'";
}

[[noreturn]] void Refuse(const std::string& path, const std::string& what)
{
    throw HostError(QuotedPath(path) + ' ' + what);
}

[[noreturn]] void SaveFailed(const std::string& path, int error)
{
    throw HostError("cannot save " + QuotedPath(path) + ": " + std::strerror(error));
}

void TransferSettings(CVantelArchive& archive, ProjectSettings& settings)
{
    for (const ObjectFieldList::Entry& setting : settings.GetFields())
        std::visit([&](auto* value) { archive.Transfer(*value); }, setting.value);
}

void WriteProject(CVantelArchive& archive, const CProjectDatabase& database, ProjectSettings settings)
{
    TransferSettings(archive, settings);
    archive.WriteCount(static_cast<std::size_t>(database.GetClassCount()));
    for (INT_PTR i = 0; i < database.GetClassCount(); ++i) {
        const DatabaseClass& databaseClass = *database.GetClassAt(i);
        archive << databaseClass.GetSmartTimeClass()->GetClassName();
        archive.WriteCount(static_cast<std::size_t>(databaseClass.GetObjects().GetSize()));
        for (const CGenericObject* object : databaseClass.GetObjects()) {
            archive.WriteObject(object);
            // Protection and identity are not among an object's values, but they belong to the project: the
            // references between its objects are kept by identity.
            const auto& databaseObject = static_cast<const CDatabaseObject&>(*object);
            archive << databaseObject.IsReadOnly() << databaseObject.IsSystemImmutable() << databaseObject.GetGUID();
        }
    }
}

void ReadObjects(CVantelArchive& archive, CProjectDatabase& database, const CSmartTimeClass& smartClass,
                 const std::string& path)
{
    const std::size_t count = archive.ReadCount();
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_ptr<CGenericObject> object(archive.ReadObject(&smartClass));
        auto* databaseObject = dynamic_cast<CDatabaseObject*>(object.get());
        if (databaseObject == nullptr || object->GetSmartTimeClass() != &smartClass)
            Refuse(path, "is damaged or truncated");
        bool readOnly = false;
        bool systemImmutable = false;
        GUID identity{};
        archive >> readOnly >> systemImmutable >> identity;
        if (identity == GUID{} ||
            database.FindDatabaseObject(&CDatabaseObject::classCDatabaseObject, identity) != nullptr)
            Refuse(path, "is damaged or truncated");
        databaseObject->SetReadOnly(readOnly);
        databaseObject->SetSystemImmutable(systemImmutable);
        databaseObject->SetGUID(identity);
        database.AddObject(databaseObject);
        object.release();
    }
}

LoadedProject ReadProject(CVantelArchive& archive, const std::string& path)
{
    LoadedProject loaded{std::make_unique<CProjectDatabase>()};
    ProjectSettings settings;
    TransferSettings(archive, settings);
    settings.ApplyTo(*loaded.database);
    loaded.readOnly = settings.readOnly;

    std::set<const CSmartTimeClass*> seen;
    const std::size_t classCount = archive.ReadCount();
    for (std::size_t i = 0; i < classCount; ++i) {
        CString className;
        archive >> className;
        const CSmartTimeClass* smartClass = CSmartTimeClass::FromClassName(className);
        if (smartClass == nullptr || loaded.database->GetClass(smartClass) == nullptr)
            Refuse(path,
                   "holds objects of an unknown class " + ValueText::Quoted(className.Left(ShownClassNameLength)));
        if (!seen.insert(smartClass).second) Refuse(path, "is damaged or truncated");
        ReadObjects(archive, *loaded.database, *smartClass, path);
    }
    // Every reference must name an object of the file.
    if (!loaded.database->ResolveReferences()) Refuse(path, "is damaged or truncated");
    return loaded;
}

// The archive's failures as the user reads them; inHeader tells a file of another kind from a damaged project.
std::string ArchiveFailure(int cause, bool inHeader)
{
    if (cause == CArchiveException::badSchema)
        return inHeader ? "was saved by a newer version of the host" : "holds an object of a newer version";
    if (inHeader) return "is not a project file";
    if (cause == CArchiveException::badClass) return "holds an object of an unknown or unexpected class";
    return "is damaged or truncated";
}

// A fresh file beside the target, so that the rename replacing the target stays within one file system. Made
// exclusively, with the permissions an ordinary new file gets.
std::string CreateTemporaryBeside(const std::filesystem::path& target, const std::string& path)
{
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string prefix(".");
    prefix += target.filename().string();
    prefix += ".saving-" + std::to_string(::getpid()) + '-';
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        const std::string name = (folder / (prefix + std::to_string(attempt))).string();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        if (errno != EEXIST) SaveFailed(path, errno);
    }
    SaveFailed(path, EEXIST);
}

void WriteFile(const std::string& name, const CProjectDatabase& database, const ProjectSettings& settings)
{
    CFile file(name.c_str(), CFile::modeWrite | CFile::typeBinary);
    // On a failure the file is thrown away, so nothing buffered need reach it.
    CArchive archive(&file, CArchive::store | CArchive::bNoFlushOnDelete);
    {
        CVantelArchive vantel(archive, ProjectFile::Extension, false, false, true, ProjectFile::MajorVersion,
                              ProjectFile::MinorVersion);
        WriteProject(vantel, database, settings);
    }
    archive.Close();
    // The rename must not make a file current whose contents are still only in the cache.
    if (::fsync(file.m_hFile) != 0) AfxThrowFileException(CFileException::ErrnoToException(errno), errno);
    file.Close();
}

} // namespace

void ProjectFile::Save(const CProjectDatabase& database, const ProjectSettings& settings, const std::string& path)
{
    const std::filesystem::path target(path);
    if (!target.has_filename()) throw HostError("cannot save " + QuotedPath(path) + ": not a file name");
    const std::string temporary = CreateTemporaryBeside(target, path);
    int error = 0;
    try {
        WriteFile(temporary, database, settings);
        if (std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    } catch (CFileException* failure) {
        error = failure->m_lOsError > 0 ? static_cast<int>(failure->m_lOsError) : EIO;
        failure->Delete();
    } catch (CException* failure) {
        error = EIO;
        failure->Delete();
    }
    if (error != 0) {
        std::remove(temporary.c_str());
        SaveFailed(path, error);
    }
}

LoadedProject ProjectFile::Load(const std::string& path)
{
    CFile file;
    CFileException openFailure;
    if (!file.Open(path.c_str(), CFile::modeRead | CFile::typeBinary, &openFailure))
        throw HostError("cannot open " + QuotedPath(path) + ": " +
                        std::strerror(static_cast<int>(openFailure.m_lOsError)));
    return Read(file, path);
}

LoadedProject ProjectFile::Read(CFile& file, const std::string& name)
{
    bool inHeader = true;
    try {
        CArchive archive(&file, CArchive::load);
        CVantelArchive vantel(archive, Extension, false, false, true, MajorVersion, MinorVersion);
        inHeader = false;
        LoadedProject loaded = ReadProject(vantel, name);
        char extra = 0;
        if (archive.Read(&extra, 1) != 0) Refuse(name, "is damaged or truncated");
        return loaded;
    } catch (CArchiveException* failure) {
        const int cause = failure->m_cause;
        failure->Delete();
        Refuse(name, ArchiveFailure(cause, inHeader));
    } catch (CFileException* failure) {
        const int error = failure->m_lOsError > 0 ? static_cast<int>(failure->m_lOsError) : EIO;
        failure->Delete();
        throw HostError("cannot read " + QuotedPath(name) + ": " + std::strerror(error));
    } catch (CException* failure) {
        failure->Delete();
        Refuse(name, "is damaged or truncated");
    }
}

} // namespace KivoraHost
