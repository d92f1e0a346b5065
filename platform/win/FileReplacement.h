#pragma once
// A new version of a file, written where it will lie and put in the place of the old one only once complete: every
// file the library and its hosts write goes through it. Until Commit the old file is untouched; a process that dies
// while writing leaves nothing behind (the new content has no name until it is complete); the new file keeps the
// old one's mode and owner; a symbolic link is written through, to the file it names.

#include <string>

namespace Headless {

class FileReplacement
{
public:
    // Opens the new content for writing beside the file the path names. std::system_error (with errno) when the
    // folder cannot take it. A write beyond the process's file-size limit fails with EFBIG instead of ending the
    // process.
    explicit FileReplacement(const std::string& path);
    // Discards the new content unless committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // The descriptor to write the new content to; it stays open until Commit or Discard.
    int Descriptor() const { return m_fd; }
    // Syncs the content, gives it the old file's mode and owner, puts it in the old file's place and syncs the
    // folder. std::system_error on failure, the old file as it was.
    void Commit();
    // Throws the new content away; the old file is as it was.
    void Discard() noexcept;

    // The file that is replaced: the path with its symbolic links followed.
    const std::string& Target() const { return m_target; }

private:
    std::string m_target;
    std::string m_folder;
    std::string m_name;
    // The fixed short name of the content when it is not unnamed, or while it is moved into place.
    std::string m_stagingName;
    int m_folderFd = -1;
    int m_fd = -1;
    bool m_unnamed = false;
};

} // namespace Headless
