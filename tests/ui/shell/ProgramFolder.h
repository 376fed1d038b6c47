#pragma once
// A program folder as the build leaves it, for the data root's tests: the
// program and a little of each kind of its data.

#include <filesystem>
#include <fstream>
#include <string>

#include "records/RecordFiles.h"

namespace deedwell::testing {

inline void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::string content;
    ReadWholeFile(path, content);
    return content;
}

inline std::filesystem::path MakeProgramFolder(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    WriteFile(dir / "deedwell", "program");
    fs::permissions(dir / "deedwell", fs::perms::owner_exec, fs::perm_options::add);
    WriteFile(dir / "realestate" / "0.var", "|||PRICE|||90000\r\n");
    WriteFile(dir / "renthouses" / "1.var", "|||RENT|||350\r\n");
    WriteFile(dir / "pictures" / "splash.jpg", "jpeg");
    return dir;
}

}  // namespace deedwell::testing
