/*
 * Reads, replaces and renames whole files through POSIX and the standard library. Reading reports
 * failure as an empty optional, while writing throws with the system's error.
 */
#include "platform/system/Files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Files {
namespace {

// A rename is an entry in the folder, so syncing the file alone does not make it last. `absolute`
// gives a bare file name a parent folder to open.
void SyncFolderOf(const std::string& path) {
    const int folder = open(std::filesystem::absolute(path).parent_path().c_str(), O_RDONLY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Read(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    // An empty file gives an empty string, which differs from the `nullopt` of one that cannot be
    // opened.
    content << file.rdbuf();
    return std::move(content).str();
}

void WritePrivate(const std::string& path, std::string_view content) {
    // The temporary file lies in the same folder because a rename cannot cross file systems.
    // `mkostemp` fills in the X's in place and creates the file for its owner alone.
    std::string temporary = path + ".XXXXXX";
    const int file = mkostemp(temporary.data(), O_CLOEXEC);
    const bool written = file >= 0 && write(file, content.data(), content.size()) == ssize_t(content.size()) &&
                         fsync(file) == 0 && std::rename(temporary.c_str(), path.c_str()) == 0;
    // Saved at once, since `close` and `unlink` may overwrite `errno`.
    const int error = errno;
    if (file >= 0) close(file);
    if (!written) {
        unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "cannot write " + path);
    }
    SyncFolderOf(path);
}

std::string SetAside(const std::string& path) {
    std::string target = path + ".damaged";
    // If "a.damaged" and "a.damaged2" exist, the result is "a.damaged3".
    for (int number = 2; Exists(target); ++number) target = path + ".damaged" + std::to_string(number);
    std::rename(path.c_str(), target.c_str());
    return target;
}

}  // namespace Files
