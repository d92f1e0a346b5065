/*
 * Moves test data between callbacks and a byte vector through framework archives. Storing writes
 * to a fresh memory file whose bytes then replace the buffer; loading opens another memory file on
 * those bytes, so each load starts at the beginning. The CVantelArchive variants wrap the same
 * archives and delegate, so both pairs share one buffer.
 */
#include "tests/support/ArchiveBuffer.h"

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/MemoryFile.h"
#include "platform/pellix/CVantelArchive.h"

namespace KivoraTest {

void ArchiveBuffer::StoreArchive(const std::function<void(CArchive&)>& write)
{
    MemoryFile file;
    CArchive archive(&file, CArchive::store);
    write(archive);
    // Close flushes what the archive still holds, so the copy below gets the tail too. If write
    // throws, the old contents stay.
    archive.Close();
    m_bytes.assign(file.Bytes().begin(), file.Bytes().end());
}

void ArchiveBuffer::LoadArchive(const std::function<void(CArchive&)>& read) const
{
    MemoryFile file(m_bytes.data(), m_bytes.size());
    CArchive archive(&file, CArchive::load);
    read(archive);
}

void ArchiveBuffer::Store(const std::function<void(CVantelArchive&)>& write, const CString& extension)
{
    StoreArchive([&](CArchive& archive) {
        CVantelArchive vantel(archive, extension, false, false, true, CVantelArchive::defaultMajorVersion,
                              CVantelArchive::defaultMinorVersion);
        write(vantel);
    });
}

void ArchiveBuffer::Load(const std::function<void(CVantelArchive&)>& read, const CString& extension) const
{
    LoadArchive([&](CArchive& archive) {
        CVantelArchive vantel(archive, extension, false, false, true, CVantelArchive::defaultMajorVersion,
                              CVantelArchive::defaultMinorVersion);
        read(vantel);
    });
}

int ArchiveBuffer::ArchiveFailure(const std::function<void()>& action)
{
    try {
        action();
    } catch (CArchiveException* failure) {
        // Read before Delete, which may free the exception.
        const int cause = failure->m_cause;
        failure->Delete();
        return cause;
    }
    return -1;
}

} // namespace KivoraTest
