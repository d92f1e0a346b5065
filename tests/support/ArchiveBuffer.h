#pragma once
// An object file in memory: what a test or a fuzz target writes through CVantelArchive and reads back, with the
// header an object file carries.

#include "platform/mfc/CString.h"

#include <functional>
#include <vector>

class CArchive;
class CVantelArchive;

namespace KivoraTest {

class ArchiveBuffer
{
public:
    static constexpr const char* ObjectFileExtension = ".exp";

    ArchiveBuffer() = default;
    explicit ArchiveBuffer(std::vector<unsigned char> bytes) : m_bytes(std::move(bytes)) {}

    // Replaces the contents by what write stores through a storing framework archive.
    void StoreArchive(const std::function<void(CArchive&)>& write);
    // Reads the contents from the start through a loading framework archive; exceptions reach the caller.
    void LoadArchive(const std::function<void(CArchive&)>& read) const;
    // The same with an object file's header for the extension and the default versions.
    void Store(const std::function<void(CVantelArchive&)>& write, const CString& extension = ObjectFileExtension);
    void Load(const std::function<void(CVantelArchive&)>& read, const CString& extension = ObjectFileExtension) const;

    // The cause of the CArchiveException that the action raised, or -1 when it raised none.
    static int ArchiveFailure(const std::function<void()>& action);

    const std::vector<unsigned char>& GetBytes() const { return m_bytes; }
    std::vector<unsigned char>& GetBytes() { return m_bytes; }

private:
    std::vector<unsigned char> m_bytes;
};

} // namespace KivoraTest
