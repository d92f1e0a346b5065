/*
 * Answers the open and save dialogs from code instead of a user. Both entry points go to Run,
 * which turns the caller's record into a FileDialogCall and asks the newest service, or the
 * fallback, for a path. An answer that fails the checks the flags ask for is noted as refused and
 * the service is asked again. An accepted path is written back by Fill, and the finished call
 * joins the service's records. The error code is shared by all dialogs and belongs to the latest
 * one.
 */
#include "platform/win/FileDialogService.h"

#include "platform/win/WinMessageBox.h"
#include "platform/win/detail/ServiceStack.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace {

// Run resets this first, so a FALSE result with 0 here means the dialog was cancelled.
DWORD g_lastError = 0;

// The filter is a run of NUL-terminated strings closed by an empty one: "Text\0*.txt\0\0" gives
// the single pair ("Text", "*.txt"). A trailing description without a pattern is kept, with an
// empty pattern.
std::vector<std::pair<std::string, std::string>> ParseFilter(LPCTSTR filter)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    if (filter == nullptr) return pairs;
    while (*filter != '\0') {
        std::string description = filter;
        filter += description.size() + 1;
        std::string pattern = filter;
        // A description without its pattern ends the list.
        const bool last = pattern.empty();
        filter += pattern.size() + (last ? 0 : 1);
        pairs.emplace_back(std::move(description), std::move(pattern));
        if (last) break;
    }
    return pairs;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal would otherwise read past a shorter b. The
    // casts matter because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// "*.csv" and ".csv" are written for "csv" too.
std::string BareExtension(std::string_view extension)
{
    while (!extension.empty() && (extension.front() == '*' || extension.front() == '.'))
        extension.remove_prefix(1);
    return std::string(extension);
}

// The extension the first pattern of a filter names, when it names one ("*.xml;*.txt" gives "xml", "*.*" none).
std::string ExtensionOfPattern(const std::string& pattern)
{
    const std::string first = pattern.substr(0, pattern.find(';'));
    // Below three characters nothing follows the "*.". Without a ';' find gives npos, and substr
    // has then taken the whole pattern.
    if (first.size() < 3 || first.compare(0, 2, "*.") != 0) return {};
    const std::string extension = first.substr(2);
    return extension.find_first_of("*?") == std::string::npos ? extension : std::string();
}

std::filesystem::path Resolved(const std::string& answer, const std::string& folder)
{
    const std::filesystem::path path(answer);
    return path.is_absolute() ? path : std::filesystem::path(folder) / path;
}

// Asks the user through a Yes/No message box whether to go on.
bool Confirmed(const OPENFILENAME& ofn, const std::string& title, const std::string& text, UINT icon)
{
    // The question goes through MessageBoxService. Its base Answer, with nothing queued, picks the
    // default button, which is Yes here.
    return MessageBox(ofn.hwndOwner, text.c_str(), title.c_str(), MB_YESNO | icon) == IDYES;
}

// Fills the caller's record with the chosen path; false when its buffer is too small.
bool Fill(OPENFILENAME& ofn, const std::filesystem::path& path, DWORD filterIndex)
{
    const std::string full = path.string();
    // The extra one is the terminator: a path of 10 characters needs nMaxFile of at least 11.
    if (full.size() + 1 > ofn.nMaxFile) {
        g_lastError = FNERR_BUFFERTOOSMALL;
        if (ofn.nMaxFile >= 2) {
            // As on Windows, the first two bytes of the buffer carry the size needed, capped at
            // what a WORD holds.
            const auto needed = static_cast<WORD>(std::min<std::size_t>(full.size() + 1, 0xFFFF));
            std::memcpy(ofn.lpstrFile, &needed, sizeof needed);
        }
        return false;
    }
    std::memcpy(ofn.lpstrFile, full.c_str(), full.size() + 1);
    const std::string name = path.filename().string();
    const std::string extension = path.has_extension() ? path.extension().string().substr(1) : std::string();
    // Both offsets count from the start of the full path: "/a/b.txt" gives 3 for the name and 5
    // for the extension. Without an extension the second one points at the terminator.
    ofn.nFileOffset = static_cast<WORD>(full.size() - name.size());
    ofn.nFileExtension = static_cast<WORD>(extension.empty() ? full.size() : full.size() - extension.size());
    if (ofn.lpstrFileTitle != nullptr && ofn.nMaxFileTitle > 0) {
        // A long title is cut to leave room for the terminator; the check for a size above zero
        // keeps the subtraction from wrapping.
        const std::size_t count = std::min<std::size_t>(name.size(), ofn.nMaxFileTitle - 1);
        std::memcpy(ofn.lpstrFileTitle, name.data(), count);
        ofn.lpstrFileTitle[count] = '\0';
    }
    ofn.nFilterIndex = filterIndex;
    const bool different = ofn.lpstrDefExt != nullptr && !EqualIgnoringCase(extension, BareExtension(ofn.lpstrDefExt));
    ofn.Flags = different ? ofn.Flags | OFN_EXTENSIONDIFFERENT : ofn.Flags & ~OFN_EXTENSIONDIFFERENT;
    ofn.Flags &= ~OFN_READONLY;
    return true;
}

} // namespace

namespace Headless {

FileDialogService::FileDialogService() : m_installed(true)
{
    detail::ServiceStack<FileDialogService>::Push(this);
}

FileDialogService::FileDialogService(FallbackTag) : m_installed(false) {}

FileDialogService::~FileDialogService()
{
    // The fallback was not pushed, so it has nothing to remove.
    if (m_installed) detail::ServiceStack<FileDialogService>::Remove(this);
}

const std::vector<FileDialogCall>& FileDialogService::Dialogs() const
{
    return m_dialogs;
}

FileDialogService& FileDialogService::Fallback()
{
    static FileDialogService fallback{FallbackTag{}};
    return fallback;
}

FileDialogAnswer FileDialogService::Answer(const FileDialogCall&)
{
    return {};
}

BOOL FileDialogService::Run(LPOPENFILENAME ofn, bool save)
{
    g_lastError = 0;
    // The buffer is required on entry too, since it supplies the initial name and possibly the
    // folder.
    if (ofn == nullptr || ofn->lpstrFile == nullptr || ofn->nMaxFile == 0) {
        g_lastError = CDERR_INITIALIZATION;
        return FALSE;
    }
    FileDialogService* service = detail::ServiceStack<FileDialogService>::Top();
    if (service == nullptr) service = &Fallback();

    FileDialogCall call;
    call.save = save;
    call.owner = ofn->hwndOwner;
    call.title = ofn->lpstrTitle != nullptr ? ofn->lpstrTitle : save ? "Save As" : "Open";
    call.filters = ParseFilter(ofn->lpstrFilter);
    // The caller's index is forced into range: with three filters 0 becomes 1 and 9 becomes 3. The
    // empty case is split off because clamp needs an upper bound no lower than 1.
    call.filterIndex = call.filters.empty() ? 0 : std::clamp<DWORD>(ofn->nFilterIndex, 1, call.filters.size());
    call.defaultExtension = ofn->lpstrDefExt != nullptr ? BareExtension(ofn->lpstrDefExt) : std::string();
    const std::filesystem::path initial(ofn->lpstrFile);
    call.name = initial.filename().string();
    // The caller's initial folder wins, then the folder of the initial name, then the current
    // directory.
    call.folder = ofn->lpstrInitialDir != nullptr && *ofn->lpstrInitialDir != '\0' ? ofn->lpstrInitialDir
                  : initial.has_parent_path()                                      ? initial.parent_path().string()
                                              : std::filesystem::current_path().string();
    call.flags = ofn->Flags;

    for (;;) {
        const FileDialogAnswer answer = service->Answer(call);
        if (!answer.path) break;
        // Throwing here leaves the dialog unrecorded, as the call is stored after the loop.
        if (answer.filterIndex > call.filters.size())
            throw std::invalid_argument("file dialog: there is no filter " + std::to_string(answer.filterIndex));
        const DWORD filterIndex = answer.filterIndex != 0 ? answer.filterIndex : call.filterIndex;
        std::filesystem::path path = Resolved(*answer.path, call.folder);
        // An extension is added only if the program set lpstrDefExt, even an empty one. The
        // filter's pattern goes before the default: "report" under "*.xml;*.txt" becomes
        // "report.xml", while "*.*" names none and leaves the default.
        if (!path.has_extension() && ofn->lpstrDefExt != nullptr) {
            std::string extension =
                filterIndex != 0 ? ExtensionOfPattern(call.filters[filterIndex - 1].second) : std::string();
            if (extension.empty()) extension = call.defaultExtension;
            if (!extension.empty()) path += "." + extension;
        }
        // Taken after the extension is added, so that the checks and messages concern the final
        // name.
        const std::string name = path.filename().string();
        const bool exists = std::filesystem::is_regular_file(path);
        const bool folderExists = std::filesystem::is_directory(path.parent_path());
        bool accepted = true;
        // The folder is checked first, because a missing folder also makes the file missing and
        // the user should hear about the path.
        if ((call.flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !folderExists) {
            MessageBox(ofn->hwndOwner,
                       (path.string() + "\nPath does not exist.\nCheck the path and try again.").c_str(),
                       call.title.c_str(), MB_OK | MB_ICONEXCLAMATION);
            accepted = false;
        } else if ((call.flags & OFN_FILEMUSTEXIST) && !exists) {
            MessageBox(ofn->hwndOwner, (name + "\nFile not found.\nCheck the file name and try again.").c_str(),
                       call.title.c_str(), MB_OK | MB_ICONEXCLAMATION);
            accepted = false;
        } else if (save && (call.flags & OFN_OVERWRITEPROMPT) && exists) {
            accepted =
                Confirmed(*ofn, call.title, name + " already exists.\nDo you want to replace it?", MB_ICONEXCLAMATION);
        } else if ((call.flags & OFN_CREATEPROMPT) && !exists) {
            accepted = Confirmed(*ofn, call.title, name + "\nThis file does not exist.\nDo you want to create it?",
                                 MB_ICONQUESTION);
        }
        if (!accepted) {
            // Noted before the next round so that Answer can see it. An override has to change its
            // answer or cancel at some point, or the loop goes on.
            call.refused.push_back(path.string());
            continue;
        }
        // A buffer that is too small ends the dialog without asking again; the call is still
        // recorded, without a path.
        if (!Fill(*ofn, path, filterIndex)) break;
        call.path = path.string();
        call.filterIndex = filterIndex;
        break;
    }
    // Read before the call is moved into the records.
    const bool chosen = call.path.has_value();
    service->m_dialogs.push_back(std::move(call));
    return chosen ? TRUE : FALSE;
}

} // namespace Headless

BOOL GetOpenFileName(LPOPENFILENAME ofn)
{
    return Headless::FileDialogService::Run(ofn, false);
}

BOOL GetSaveFileName(LPOPENFILENAME ofn)
{
    return Headless::FileDialogService::Run(ofn, true);
}

DWORD CommDlgExtendedError()
{
    return g_lastError;
}
