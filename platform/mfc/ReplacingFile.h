#pragma once
// A file opened by name for writing whose new content takes the old file's place only when it is closed: a failure
// or an exception before Close leaves the old file as it was (Headless::FileReplacement says how).

#include "platform/mfc/CFile.h"

#include <memory>

namespace Headless {
class FileReplacement;
} // namespace Headless

class ReplacingFile : public CFile
{
public:
    ReplacingFile();
    // Throws CFileException when the file cannot be opened.
    explicit ReplacingFile(LPCTSTR fileName);
    // Without Close, the new content is thrown away.
    ~ReplacingFile() override;

    // Opens for writing whatever the flags; FALSE, with the cause in *error when given, when the folder cannot
    // take the new file.
    BOOL Open(LPCTSTR fileName, UINT openFlags = modeCreate | modeWrite, CFileException* error = nullptr) override;
    // Puts the new content in place; CFileException with the cause when it cannot, the old file as it was.
    void Close() override;
    // Throws the new content away.
    void Abort() override;

private:
    std::unique_ptr<Headless::FileReplacement> m_replacement;
};
