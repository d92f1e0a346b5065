/*
 * Prepares an OPENFILENAME, passes it to the system's open or save function, and takes the chosen
 * path apart. The structure points into this object's own strings and buffers, so they must stay
 * in place while it is in use. The getters read the path through m_ofn.lpstrFile, which holds the
 * initial name until DoModal has run.
 */
#include "platform/mfc/CFileDialog.h"

#include <algorithm>
#include <filesystem>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd, DWORD, BOOL)
    : m_ofn{}, m_bOpenFileDialog(bOpenFileDialog), m_fileName{}, m_fileTitle{}
{
    if (lpszFilter != nullptr) {
        m_filter = lpszFilter;
        // "Text|*.txt|" becomes a list of null-terminated strings. The two nulls appended next end
        // the list even when the last bar was left out.
        std::replace(m_filter.begin(), m_filter.end(), '|', '\0');
        m_filter.append(2, '\0');
    }
    if (lpszFileName != nullptr) {
        const std::string name = lpszFileName;
        // Copies at most 4095 bytes; the array starts zeroed, so the last byte remains as
        // terminator.
        std::copy_n(name.begin(), std::min(name.size(), sizeof m_fileName - 1), m_fileName);
    }
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hwndOwner = pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr;
    m_ofn.lpstrFilter = lpszFilter != nullptr ? m_filter.c_str() : nullptr;
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrFile = m_fileName;
    m_ofn.nMaxFile = sizeof m_fileName;
    m_ofn.lpstrFileTitle = m_fileTitle;
    m_ofn.nMaxFileTitle = sizeof m_fileTitle;
    m_ofn.Flags = dwFlags;
    if (lpszDefExt != nullptr) {
        m_defaultExtension = lpszDefExt;
        m_ofn.lpstrDefExt = m_defaultExtension.c_str();
    }
}

INT_PTR CFileDialog::DoModal()
{
    const BOOL chosen = m_bOpenFileDialog ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn);
    return chosen ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const
{
    return m_ofn.lpstrFile;
}

CString CFileDialog::GetFileName() const
{
    return std::filesystem::path(m_ofn.lpstrFile).filename().string().c_str();
}

CString CFileDialog::GetFileExt() const
{
    const std::filesystem::path path(m_ofn.lpstrFile);
    // substr(1) drops the dot and needs a non-empty extension, hence the test. "b.tar.gz" gives
    // "gz" here and "b.tar" from GetFileTitle.
    return path.has_extension() ? path.extension().string().substr(1).c_str() : "";
}

CString CFileDialog::GetFileTitle() const
{
    return std::filesystem::path(m_ofn.lpstrFile).stem().string().c_str();
}

CString CFileDialog::GetFolderPath() const
{
    return std::filesystem::path(m_ofn.lpstrFile).parent_path().string().c_str();
}
