#pragma once
// The one place file dialogs are answered. The newest installed service sees each dialog, records it and answers;
// with none installed the fallback service records it and cancels.

#include "platform/win/WinCommonDialogs.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Headless {

struct FileDialogCall
{
    bool save = false;
    HWND owner = nullptr;
    std::string title;                                        // "Open" or "Save As" unless the program set one
    std::vector<std::pair<std::string, std::string>> filters; // description and pattern
    DWORD filterIndex = 0;                                    // one-based; 0 when there are no filters
    std::string defaultExtension;                             // without its dot; empty when there is none
    std::string folder;                                       // where the dialog opens
    std::string name;                                         // the file name it shows at first
    DWORD flags = 0;                                          // the OFN_ flags as given
    std::vector<std::string> refused;                         // answers the dialog turned down so far, in order
    std::optional<std::string> path;                          // the path it answered; none when cancelled
};

// What the user does: picks a path (absolute, or relative to the folder the dialog shows) with the filter in use
// (0 keeps the dialog's), or cancels.
struct FileDialogAnswer
{
    std::optional<std::string> path;
    DWORD filterIndex = 0;
};

class FileDialogService
{
public:
    // Installs the service; it answers until a newer one is installed or it is destroyed.
    FileDialogService();
    virtual ~FileDialogService();
    FileDialogService(const FileDialogService&) = delete;
    FileDialogService& operator=(const FileDialogService&) = delete;

    // One record per dialog, with its outcome.
    const std::vector<FileDialogCall>& Dialogs() const;

    // The service that answers when none is installed.
    static FileDialogService& Fallback();

protected:
    // Asked again, with the refusal noted in dialog.refused, after the dialog turned an answer down. This one
    // cancels.
    virtual FileDialogAnswer Answer(const FileDialogCall& dialog);

private:
    struct FallbackTag
    {
    };
    explicit FileDialogService(FallbackTag);

    static BOOL Run(LPOPENFILENAME ofn, bool save);
    friend BOOL(::GetOpenFileName)(LPOPENFILENAME ofn);
    friend BOOL(::GetSaveFileName)(LPOPENFILENAME ofn);

    bool m_installed;
    std::vector<FileDialogCall> m_dialogs;
};

} // namespace Headless
