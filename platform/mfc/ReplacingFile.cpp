/*
 * Lends the descriptor of a Headless::FileReplacement to the CFile base as m_hFile and keeps its
 * ownership, so the handle is cleared whenever the replacement goes. Close commits the
 * replacement; Abort and destruction drop it uncommitted. Open aborts first, so reopening discards
 * content that was not closed.
 */
#include "platform/mfc/ReplacingFile.h"

#include "platform/mfc/CException.h"
#include "platform/win/FileReplacement.h"

#include <system_error>

ReplacingFile::ReplacingFile() = default;

ReplacingFile::ReplacingFile(LPCTSTR fileName)
{
    CFileException error;
    if (!Open(fileName, modeCreate | modeWrite, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

ReplacingFile::~ReplacingFile()
{
    Abort();
}

BOOL ReplacingFile::Open(LPCTSTR fileName, UINT, CFileException* error)
{
    Abort();
    m_strFileName = fileName;
    try {
        // A null or empty name takes the same failure path as a refused file, as ENOENT.
        if (fileName == nullptr || *fileName == '\0') throw std::system_error(ENOENT, std::generic_category());
        m_replacement = std::make_unique<Headless::FileReplacement>(fileName);
    } catch (const std::system_error& failure) {
        if (error) {
            error->m_cause = CFileException::ErrnoToException(failure.code().value());
            error->m_lOsError = failure.code().value();
            error->m_strFileName = m_strFileName;
        }
        return FALSE;
    }
    m_hFile = m_replacement->Descriptor();
    return TRUE;
}

void ReplacingFile::Close()
{
    if (!m_replacement) return;
    // The replacement owns the descriptor: the base class must not close it again.
    m_hFile = hFileNull;
    // Moved out before Commit, so the object is already closed if that throws and a second Close
    // does nothing.
    const std::unique_ptr<Headless::FileReplacement> replacement = std::move(m_replacement);
    try {
        replacement->Commit();
    } catch (const std::system_error& failure) {
        ThrowFromErrno(failure.code().value());
    }
}

void ReplacingFile::Abort()
{
    m_hFile = hFileNull;
    m_replacement.reset();
}
