#pragma once
// The open and save file dialogs. DoModal hands the dialog to the file-dialog service (the UI driver in tests);
// the OFN_ flags are honoured as the real dialog honours them (see platform/win/WinCommonDialogs.h). The filter
// is written "Description|pattern|...|" and may end in "||".

#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"
#include "platform/win/WinCommonDialogs.h"

#include <string>

class CFileDialog : public CDialog
{
public:
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr, DWORD dwSize = 0, BOOL bVistaStyle = TRUE);

    // IDOK with the path chosen, IDCANCEL when the user cancelled.
    INT_PTR DoModal() override;

    CString GetPathName() const;
    // The name with its extension, the extension without its dot, and the name without it.
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;

    // What DoModal gives the dialog; a caller may set fields (the title, the filter index) before it runs.
    OPENFILENAME m_ofn;

protected:
    BOOL m_bOpenFileDialog;

private:
    std::string m_filter; // the pairs separated by nulls, ending in two
    std::string m_defaultExtension;
    char m_fileName[4096];
    char m_fileTitle[1024];

    DECLARE_DYNAMIC(CFileDialog)
};
