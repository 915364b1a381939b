/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it again.
 */
#include "platform/system/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "bloopland-XXXXXX") {
    // `mkdtemp` replaces the X's in place, so `path_` then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code does not throw for file system errors, which would end the
    // program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
