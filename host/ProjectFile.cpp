#include "host/ProjectFile.h"

#include "host/Crc32.h"
#include "host/HostError.h"
#include "host/ProjectSettings.h"
#include "host/ValueText.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CModelDatabase.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CFile.h"
#include "platform/mfc/MemoryFile.h"
#include "platform/mfc/MemoryView.h"
#include "platform/mfc/ReplacingFile.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "platform/pellix/CVantelArchive.h"
#include "platform/pellix/ObjectFromFile.h"
#include "platform/pellix/ObjectReference.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace KivoraHost {

namespace {

// A hostile file's class name is shown only this long.
constexpr int ShownClassNameLength = 64;

// A path is shown whole, as long as a path can be, but never with a control byte raw.
constexpr std::size_t ShownPathLength = 4096;

std::string QuotedPath(const std::string& path)
{
    return ValueText::InMessage(path, '\'', ShownPathLength);
}

[[noreturn]] void Refuse(const std::string& path, const std::string& what)
{
    throw HostError(QuotedPath(path) + ' ' + what);
}

constexpr const char* Damaged = "is damaged or truncated";
// The checksum holds, so the bytes are as they were written, yet they do not read as this version's objects: an
// earlier version wrote other values, or no host wrote them.
constexpr const char* OtherLayouts = "was not written by this version of the host and cannot be read";

// A body that cannot be parsed; behind a checksum that holds, it was written with other layouts of the objects.
class BodyRefused : public HostError
{
public:
    using HostError::HostError;
};

[[noreturn]] void RefuseBody(const std::string& path)
{
    throw BodyRefused(QuotedPath(path) + ' ' + Damaged);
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

// No object takes fewer bytes on the file: its class key (a length and at least one character), schema, protection
// and identity.
constexpr std::size_t SmallestObjectBytes = 2 + sizeof(DWORD) + 2 + sizeof(GUID);

// An object read, waiting to join the project.
struct WaitingObject
{
    std::unique_ptr<CGenericObject> object;
    CDatabaseObject* databaseObject = nullptr;
};

void Join(CProjectDatabase& database, WaitingObject& read, const std::string& path)
{
    // The project refuses an identity it already holds; asking it first would search its index twice.
    try {
        database.AddObject(read.databaseObject);
    } catch (const std::invalid_argument&) {
        RefuseBody(path);
    }
    read.object.release();
}

// The class's objects join the project in the file's order; the references they hold that await their target are
// gathered.
void ReadObjects(CVantelArchive& archive, CProjectDatabase& database, const CSmartTimeClass& smartClass,
                 std::size_t fileLength, std::vector<ObjectReference*>& pending, const std::string& path)
{
    const std::size_t count = archive.ReadCount();
    // The identity index grows once for the class; a count larger than the file could hold gets no more than that.
    database.ReserveObjects(std::min(count, fileLength / SmallestObjectBytes));
    // Each object joins a few objects after it was read, its place in the index fetched meanwhile: an index larger
    // than the cache would stall on every object otherwise. The waiting objects are still fresh in the cache.
    constexpr std::size_t Lag = 8;
    std::array<WaitingObject, Lag> waiting;
    // The objects of one class are mostly of one C++ type: checked once, a type seen before needs no second check.
    const std::type_info* checkedType = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        WaitingObject read;
        {
            // Its name and identity come from the file.
            const ObjectFromFile fromFile;
            read.object.reset(archive.ReadObject(&smartClass));
        }
        if (read.object == nullptr || read.object->GetSmartTimeClass() != &smartClass) RefuseBody(path);
        const CGenericObject& object = *read.object;
        if (checkedType != nullptr && typeid(object) == *checkedType) {
            read.databaseObject = static_cast<CDatabaseObject*>(read.object.get());
        } else {
            read.databaseObject = dynamic_cast<CDatabaseObject*>(read.object.get());
            if (read.databaseObject == nullptr) RefuseBody(path);
            checkedType = &typeid(object);
        }
        bool readOnly = false;
        bool systemImmutable = false;
        GUID identity{};
        archive >> readOnly >> systemImmutable >> identity;
        if (identity == GUID{}) RefuseBody(path);
        read.databaseObject->SetReadOnly(readOnly);
        read.databaseObject->SetSystemImmutable(systemImmutable);
        read.databaseObject->SetGUID(identity);
        database.PrefetchIdentity(identity);
        // Walked while it is fresh in the cache.
        CProjectDatabase::GatherPendingReferences(*read.databaseObject, pending);
        WaitingObject& slot = waiting[i % Lag];
        if (slot.object != nullptr) Join(database, slot, path);
        slot = std::move(read);
    }
    for (std::size_t i = count > Lag ? count - Lag : 0; i < count; ++i)
        Join(database, waiting[i % Lag], path);
}

LoadedProject ReadProject(CVantelArchive& archive, std::size_t fileLength, const std::string& path)
{
    LoadedProject loaded{std::make_unique<CModelDatabase>()};
    ProjectSettings settings;
    TransferSettings(archive, settings);
    settings.ApplyTo(*loaded.database);
    loaded.readOnly = settings.readOnly;

    std::set<const CSmartTimeClass*> seen;
    std::vector<ObjectReference*> pending;
    const std::size_t classCount = archive.ReadCount();
    for (std::size_t i = 0; i < classCount; ++i) {
        CString className;
        archive >> className;
        const CSmartTimeClass* smartClass = CSmartTimeClass::FromClassName(className);
        if (smartClass == nullptr || loaded.database->GetClass(smartClass) == nullptr)
            Refuse(path,
                   "holds objects of an unknown class " + ValueText::Quoted(className.Left(ShownClassNameLength)));
        if (!seen.insert(smartClass).second) RefuseBody(path);
        ReadObjects(archive, *loaded.database, *smartClass, fileLength, pending, path);
    }
    // Every reference must name an object of the file.
    if (!loaded.database->ResolveReferences(pending)) RefuseBody(path);
    return loaded;
}

// A project, then nothing more.
LoadedProject ReadWhole(CVantelArchive& vantel, CArchive& archive, const std::string& name)
{
    LoadedProject loaded = ReadProject(vantel, static_cast<std::size_t>(archive.GetFile()->GetLength()), name);
    char extra = 0;
    if (archive.Read(&extra, 1) != 0) RefuseBody(name);
    return loaded;
}

// The archive's failures as the user reads them; inHeader tells a file of another kind from a damaged project.
std::string ArchiveFailure(int cause, bool inHeader)
{
    if (cause == CArchiveException::badSchema)
        return inHeader ? "was saved by a newer version of the host" : "holds an object of a newer version";
    if (inHeader) return "is not a project file";
    if (cause == CArchiveException::badClass) return "holds an object of an unknown or unexpected class";
    return Damaged;
}

// The body's bytes as the project's objects are archived, checked on reading by the checksum after them.
std::vector<BYTE> BodyOf(const CProjectDatabase& database, const ProjectSettings& settings)
{
    MemoryFile body;
    {
        CArchive archive(&body, CArchive::store);
        CVantelArchive vantel(archive, ProjectFile::Extension, false, false, false, ProjectFile::MajorVersion,
                              ProjectFile::MinorVersion);
        WriteProject(vantel, database, settings);
        archive.Close();
    }
    return body.Bytes();
}

std::uint32_t ChecksumOf(const BYTE* data, std::size_t size)
{
    return Crc32::Of(data, size);
}

void WriteFile(CFile& file, const CProjectDatabase& database, const ProjectSettings& settings)
{
    const std::vector<BYTE> body = BodyOf(database, settings);
    // On a failure the file is thrown away, so nothing buffered need reach it.
    CArchive archive(&file, CArchive::store | CArchive::bNoFlushOnDelete);
    {
        CVantelArchive vantel(archive, ProjectFile::Extension, false, false, true, ProjectFile::MajorVersion,
                              ProjectFile::MinorVersion);
    }
    archive.Write(body.data(), static_cast<UINT>(body.size()));
    archive << static_cast<DWORD>(ChecksumOf(body.data(), body.size()));
    archive.Close();
}

// The rest of a file after its header: the body and its checksum, the body given back once the checksum holds. A file
// in memory is checked and read where it is; any other is read once into storage.
std::span<const BYTE> CheckedBody(CArchive& archive, std::vector<BYTE>& storage, const std::string& name)
{
    std::span<const BYTE> rest;
    if (const auto* memory = dynamic_cast<const MemoryView*>(archive.GetFile())) {
        // What the archive holds buffered goes back to the file, which then stands where the body starts.
        archive.Flush();
        const auto length = static_cast<std::size_t>(memory->GetLength());
        const auto position = std::min(static_cast<std::size_t>(memory->GetPosition()), length);
        rest = std::span<const BYTE>(memory->GetData(), length).subspan(position);
    } else {
        // What is left of the file is at most its length, so the bytes are read straight into place, once.
        storage.resize(static_cast<std::size_t>(archive.GetFile()->GetLength()));
        constexpr std::size_t Chunk = 1u << 20;
        std::size_t got = 0;
        for (;;) {
            // A file that grew meanwhile is read to its end, as it is now.
            if (got == storage.size()) storage.resize(storage.size() + Chunk);
            const UINT n = archive.Read(storage.data() + got, static_cast<UINT>(std::min(Chunk, storage.size() - got)));
            if (n == 0) break;
            got += n;
        }
        storage.resize(got);
        rest = storage;
    }
    if (rest.size() < sizeof(DWORD)) Refuse(name, Damaged);
    const std::size_t bodySize = rest.size() - sizeof(DWORD);
    DWORD stored = 0;
    for (std::size_t i = 0; i < sizeof stored; ++i)
        stored |= static_cast<DWORD>(rest[bodySize + i]) << (8 * i);
    if (stored != ChecksumOf(rest.data(), bodySize)) Refuse(name, Damaged);
    return rest.first(bodySize);
}

} // namespace

void ProjectFile::Save(const CProjectDatabase& database, const ProjectSettings& settings, const std::string& path)
{
    if (!std::filesystem::path(path).has_filename())
        throw HostError("cannot save " + QuotedPath(path) + ": not a file name");
    ReplacingFile file;
    CFileException openFailure;
    if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite, &openFailure))
        SaveFailed(path, openFailure.m_lOsError > 0 ? static_cast<int>(openFailure.m_lOsError) : EIO);
    int error = 0;
    try {
        WriteFile(file, database, settings);
        file.Close();
    } catch (CFileException* failure) {
        error = failure->m_lOsError > 0 ? static_cast<int>(failure->m_lOsError) : EIO;
        failure->Delete();
    } catch (CException* failure) {
        error = EIO;
        failure->Delete();
    }
    if (error != 0) SaveFailed(path, error);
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
        if (vantel.GetMajorVersion() < FirstCheckedVersion) return ReadWhole(vantel, archive, name);
        std::vector<BYTE> storage;
        const std::span<const BYTE> body = CheckedBody(archive, storage, name);
        MemoryView bodyFile(body.data(), body.size());
        CArchive bodyArchive(&bodyFile, CArchive::load);
        CVantelArchive bodyVantel(bodyArchive, Extension, false, false, false, vantel.GetMajorVersion(),
                                  vantel.GetMinorVersion());
        try {
            return ReadWhole(bodyVantel, bodyArchive, name);
        } catch (const BodyRefused&) {
            Refuse(name, OtherLayouts);
        } catch (CArchiveException* failure) {
            const int cause = failure->m_cause;
            failure->Delete();
            Refuse(name, cause == CArchiveException::badSchema || cause == CArchiveException::badClass
                             ? ArchiveFailure(cause, false)
                             : OtherLayouts);
        }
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
        Refuse(name, Damaged);
    }
}

} // namespace KivoraHost
