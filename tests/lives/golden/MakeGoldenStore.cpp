// Writes a golden store: the golden life (GoldenLife.h) saved by the game
// as it is built, and the figures a life continued from it reaches.
//   make_golden_store <folder>
// writes <folder>/lives.sqlite and <folder>/figures.txt. See README.md.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "lives/golden/GoldenLife.h"

int main(int argc, char** argv) {
    using namespace deedwell;
    using namespace deedwell::testing;
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_golden_store <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path file = folder / kStoreFileName;
    std::filesystem::create_directories(folder);
    if (std::filesystem::exists(file)) {
        std::fprintf(stderr, "%s exists: a golden store is never written over\n", file.c_str());
        return 1;
    }
    try {
        {
            LifeStore store = LifeStore::Open(file);
            PlayGoldenLife(store);
        }  // closed: the store is one file again
        // The figures as a copy of the kept store gives them, as the test
        // will take them.
        TempDir scratch;
        const std::filesystem::path copy = scratch.Path() / kStoreFileName;
        std::filesystem::copy_file(file, copy);
        LifeStore store = LifeStore::Open(copy);
        std::ofstream(folder / "figures.txt") << FiguresText(GoldenFiguresOf(store));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
