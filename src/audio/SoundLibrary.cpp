/*
 * Opens the SDL2 and SDL2_mixer files with dlopen and fills a SoundLibrary with one pointer for
 * each function named in the two lists, returning nothing, with the loader's reason in `failure`,
 * as soon as a file or any function is missing. ALSA's error-handler setter is looked up last, and
 * its absence fails nothing.
 */
#include "audio/SoundLibrary.h"

#include <dlfcn.h>

namespace deedwell::audio {

namespace {

constexpr const char* kAlsaFile = "libasound.so.2";

std::string LoaderError() {
    const char* text = dlerror();
    return text ? text : "unknown error";
}

void* Open(const std::string& file, std::string& failure) {
    // RTLD_NOW resolves every symbol while the file opens, so a file with unresolved dependencies
    // fails here rather than at its first call.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) failure = LoaderError();
    return handle;
}

// Sets `pointer` to the function `name` of the opened file.
template <typename Function>
bool Find(void* handle, const char* name, Function& pointer, std::string& failure) {
    // Clears any older error, so that LoaderError below reports this lookup's failure and not an
    // earlier one.
    dlerror();
    pointer = reinterpret_cast<Function>(dlsym(handle, name));
    if (pointer) return true;
    failure = LoaderError();
    return false;
}

}  // namespace

std::unique_ptr<const SoundLibrary> LoadSoundLibrary(const SoundLibraryFiles& files,
                                                     std::string& failure) {
    void* sdl = Open(files.sdl, failure);
    if (!sdl) return nullptr;
    void* mixer = Open(files.mixer, failure);
    if (!mixer) return nullptr;
    auto library = std::make_unique<SoundLibrary>();
// Each listed name expands to one Find in the matching file, returning nothing at the first name
// that is not found.
#define DEEDWELL_FIND_IN(handle, name) \
    if (!Find(handle, #name, library->name, failure)) return nullptr;
#define DEEDWELL_FIND_SDL(name) DEEDWELL_FIND_IN(sdl, name)
#define DEEDWELL_FIND_MIXER(name) DEEDWELL_FIND_IN(mixer, name)
    DEEDWELL_SDL_FUNCTIONS(DEEDWELL_FIND_SDL)
    DEEDWELL_MIXER_FUNCTIONS(DEEDWELL_FIND_MIXER)
#undef DEEDWELL_FIND_MIXER
#undef DEEDWELL_FIND_SDL
#undef DEEDWELL_FIND_IN
    // Only to keep ALSA's own printing quiet: without it the music still plays.
    std::string ignored;
    if (void* alsa = Open(kAlsaFile, ignored)) {
        // `ignored` takes the error, and the pointer stays null when ALSA lacks the function.
        Find(alsa, "snd_lib_error_set_handler", library->snd_lib_error_set_handler, ignored);
    }
    return library;
}

}  // namespace deedwell::audio
