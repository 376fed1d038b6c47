#include "market/RandomInt.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

#include "common/Numbers.h"

namespace deedwell {

std::int64_t RandomInt(Game& game, double n) {
    return game.random.Draw(DrawUpper(n));
}

std::int64_t DrawUpper(double n) {
    // Doubles past 2^62 are far beyond any count the game draws from; the cap
    // only keeps the conversion defined.
    constexpr double kLargest = 4611686018427387904.0;  // 2^62
    const double whole = std::isfinite(n) ? Int(n) : 1;
    std::int64_t upper = 1;
    if (whole >= kLargest) {
        upper = static_cast<std::int64_t>(kLargest);
    } else if (whole > 1) {
        upper = static_cast<std::int64_t>(whole);
    }
    return upper;
}

std::int64_t RandomInt(Game& game, std::string_view n) {
    return RandomInt(game, NumberOf(n));
}

namespace {
std::uint64_t FreshSeed() {
    std::random_device device;
    const std::uint64_t entropy = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Mixed so that a random_device without real entropy still differs per run.
    return entropy ^ (ticks * 0x9E3779B97F4A7C15ULL);
}
}  // namespace

SystemRandom::SystemRandom() : engine_(FreshSeed()) {}

std::int64_t SystemRandom::Draw(std::int64_t n) {
    if (n < 1) n = 1;
    return std::uniform_int_distribution<std::int64_t>(1, n)(engine_);
}

// The classic locale: a process locale with digit grouping must not change
// the text.
std::string SystemRandom::SaveState() const {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << engine_;
    return out.str();
}

// All or nothing: a text that is not a whole engine state (or has anything
// after it) leaves the engine as it was.
bool SystemRandom::LoadState(const std::string& state) {
    std::istringstream in(state);
    in.imbue(std::locale::classic());
    std::mt19937_64 loaded;
    in >> loaded;
    if (in.fail()) return false;
    in >> std::ws;
    if (!in.eof()) return false;
    engine_ = loaded;
    return true;
}

}  // namespace deedwell
