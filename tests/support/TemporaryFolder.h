/*
 * Creates a uniquely named directory under the system's temporary path and deletes the whole tree
 * on destruction, so the object must outlive the use of its paths. File only joins a name to the
 * directory and creates nothing. The static byte helpers take a full path, such as one from File,
 * and use no object state.
 */
#pragma once
// A fresh folder for one test's files, removed with everything in it when the test ends.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>

namespace KivoraTest {

class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        std::string path = (std::filesystem::temp_directory_path() / "kivora-test-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, hence the writable string. A throw here skips
        // the destructor, so nothing is removed.
        if (::mkdtemp(path.data()) == nullptr) throw std::runtime_error("TemporaryFolder: mkdtemp failed");
        m_path = path;
    }
    ~TemporaryFolder()
    {
        // With an error code, a failed removal is not thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would remove the same folder.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string File(const std::string& name) const { return (m_path / name).string(); }
    // The names of the folder's entries, sorted.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no specified order.
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::vector<unsigned char> ReadBytes(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    static void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes)
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path m_path;
};

} // namespace KivoraTest
