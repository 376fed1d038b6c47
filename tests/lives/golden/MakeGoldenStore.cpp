// Writes a golden store: the golden life (GoldenLife.h) saved by the game
// as it is built, and the figures a life continued from it reaches.
//   make_golden_store <folder>            writes <folder>/lives.sqlite and figures.txt
//   make_golden_store --figures <folder>  writes figures.txt again from the kept store
// See README.md.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "lives/golden/GoldenLife.h"

namespace {

using namespace deedwell;
using namespace deedwell::testing;

// The figures as a copy of the kept store gives them, as the test takes them.
void WriteFigures(const std::filesystem::path& folder) {
    TempDir scratch;
    const std::filesystem::path copy = scratch.Path() / kStoreFileName;
    std::filesystem::copy_file(folder / kStoreFileName, copy);
    LifeStore store = LifeStore::Open(copy);
    std::ofstream(folder / "figures.txt") << FiguresText(GoldenFiguresOf(store));
}

}  // namespace

int main(int argc, char** argv) {
    const bool figuresOnly = argc == 3 && std::string(argv[1]) == "--figures";
    if (argc != 2 && !figuresOnly) {
        std::fprintf(stderr, "usage: make_golden_store [--figures] <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[argc - 1];
    const std::filesystem::path file = folder / kStoreFileName;
    try {
        if (!figuresOnly) {
            if (std::filesystem::exists(file)) {
                std::fprintf(stderr, "%s exists: a golden store is never written over\n",
                             file.c_str());
                return 1;
            }
            std::filesystem::create_directories(folder);
            LifeStore store = LifeStore::Open(file);
            PlayGoldenLife(store);
        }  // closed: the store is one file again
        WriteFigures(folder);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
