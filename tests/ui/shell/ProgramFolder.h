#pragma once
// A program folder as the build leaves it, for the data root's tests: the
// program and a little of each kind of its data; the places a start looks at,
// laid out as a built or an installed game leaves them; and the write probe
// answered either way.

#include <filesystem>
#include <fstream>
#include <string>

#include "records/RecordFiles.h"
#include "support/Fakes.h"
#include "ui/shell/DataRoot.h"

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

// The write probe answered without asking the disk.
inline constexpr auto kWritable = [](const std::filesystem::path&) { return true; };
inline constexpr auto kReadOnly = [](const std::filesystem::path&) { return false; };

// A game run from its build folder "bin" below `temp`, the program beside its
// data; the player's folder "user" is not made yet.
inline ui::DataRootPlaces BuiltGame(const TempDir& temp) {
    return {MakeProgramFolder(temp.Path() / "bin"), {}, temp.Path() / "user"};
}

// An installed game: the shipped data in "share", the program apart in "bin"
// (not made), the player's folder "user" not made yet.
inline ui::DataRootPlaces InstalledGame(const TempDir& temp) {
    const std::filesystem::path shipped = MakeProgramFolder(temp.Path() / "share");
    std::filesystem::remove(shipped / "deedwell");
    return {temp.Path() / "bin", shipped, temp.Path() / "user"};
}

}  // namespace deedwell::testing
