#include "lives/StoreFiles.h"

#include <sys/stat.h>

#include <cerrno>

#include "lives/Lives.h"

namespace deedwell {

namespace {

// What stands at `path` when it is not a regular file; "" for a regular
// file, for nothing, or for what cannot be looked at (SQLite then says why).
const char* StrangeKind(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return "";
    if (S_ISREG(info.st_mode)) return "";
    if (S_ISLNK(info.st_mode)) return "a symbolic link";
    if (S_ISFIFO(info.st_mode)) return "a named pipe";
    if (S_ISDIR(info.st_mode)) return "a folder";
    if (S_ISSOCK(info.st_mode)) return "a socket";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
    return "not a regular file";
}

// A check's line of at most about `most` characters, cut at a space.
std::string Shortened(const std::string& line, std::size_t most) {
    if (line.size() <= most) return line;
    std::size_t cut = line.rfind(' ', most);
    if (cut == std::string::npos || cut < most / 2) cut = most;
    // Never inside a character of several bytes.
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    return line.substr(0, cut) + "…";
}

}  // namespace

void RefuseStrangeFiles(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> files{file};
    for (const char* side : kStoreSideFiles) files.push_back(file.string() + side);
    for (const auto& path : files) {
        const std::string kind = StrangeKind(path);
        if (kind.empty()) continue;
        throw StoreError(StoreError::Kind::Unavailable,
                         path.filename().string() + " is " + kind +
                             ", not a file, so the saved lives cannot be opened.");
    }
}

std::filesystem::path InRealFolder(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path folder =
        std::filesystem::canonical(std::filesystem::absolute(file, ec).parent_path(), ec);
    return ec ? file : folder / file.filename();
}

bool SavesWaitBeside(const std::filesystem::path& file) {
    for (const char* side : {"-journal", "-wal"}) {
        struct stat info {};
        const std::string path = file.string() + side;
        if (::lstat(path.c_str(), &info) == 0 && info.st_size > 0) return true;
    }
    return false;
}

std::string ImmutableUri(const std::filesystem::path& file) {
    // Every byte but the plain ones is escaped: '?', '#' and '%' would
    // otherwise end the path or start an escape.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : InRealFolder(file).string()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '_' || c == '.' ||
                           c == '~';
        if (plain) {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xF];
        }
    }
    return uri + "?immutable=1";
}

std::string DamageText(const std::string& name, const std::vector<std::string>& problems,
                       bool limited) {
    if (problems.empty()) return name + " is damaged.";
    const std::string first = Shortened(problems.front(), 100);
    if (problems.size() == 1) return name + " is damaged: " + first + ".";
    return name + " is damaged: the check found " + (limited ? "at least " : "") +
           std::to_string(problems.size()) + " problems, the first: " + first + ".";
}

}  // namespace deedwell
