#include "lives/Snapshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <system_error>

#include "common/Numbers.h"
#include "lives/SnapshotLists.h"
#include "lives/SnapshotValues.h"
#include "records/RecordFiles.h"

namespace deedwell {

using snapshot::Fail;
using snapshot::IsMarketNumber;
using snapshot::Json;
using snapshot::Member;

namespace {

constexpr const char* kFormat = "deedwell life";
// The longest record file the game reads (and so the writer saves); a
// longer one is damage.
constexpr std::size_t kLongestListingRecord = kMaxRecordFileBytes;

// ------------------------------------------------------------ sections --
// One writer and one reader per section of the document, under its key. To
// add a section (the life's history, say): a member of Snapshot, a writer
// and a reader here, its line in kSections with the first version whose
// every snapshot has it (raise kSnapshotVersion), and one line in
// ApplySnapshot. Older snapshots without the section still read; the reader
// leaves its member as default. The values inside a section are listed in
// SnapshotFields.h.

// The home's picture is a full path; one inside the program directory is
// kept relative to it, so a data root moved to another folder or computer
// still finds it.
constexpr std::string_view kRootMark = "<program directory>/";

Json StateJson(const Game& game) {
    Json state = snapshot::PutRecord(game.state, "state");
    const std::string root = (game.records.Root() / "").string();
    const std::string& picture = game.state.HomePicture;
    if (root.size() > 1 && picture.compare(0, root.size(), root) == 0) {
        state["HomePicture"] = std::string(kRootMark) + picture.substr(root.size());
    }
    return state;
}

void WriteState(const Game& game, SnapshotCache&, std::string& out) {
    out += snapshot::Text(StateJson(game));
}

void ReadState(const Json& json, Snapshot& out, int version) {
    snapshot::TakeRecord(json, out.state, "state", version);
}

std::string InProgramDirectory(const Game& game, const std::string& picture) {
    if (picture.compare(0, kRootMark.size(), kRootMark) != 0) return picture;
    return (game.records.Root() / picture.substr(kRootMark.size())).string();
}

std::string RowName(std::size_t row) { return snapshot::At("ledger", row); }

// The owned homes against their records: each home owned once, and as many
// units as its record says. `unitsOf(listing)` points to the UNITS its record
// holds, or is nullptr when there is no record.
template <class UnitsOf>
void CheckHomesAgainstRecords(const std::vector<OwnedHome>& homes, UnitsOf unitsOf) {
    std::set<std::string_view> owned;
    for (std::size_t i = 0; i < homes.size(); ++i) {
        const OwnedHome& home = homes[i];
        if (!owned.insert(home.listing).second) {
            Fail(RowName(i) + ".listing", "listing " + home.listing + " is owned twice");
        }
        const std::optional<double>* record = unitsOf(home.listing);
        if (!record) Fail(RowName(i), "the record of listing " + home.listing + " is missing");
        const std::optional<double>& units = *record;
        if (!units || *units < 1 || *units > kMaxListingUnits || *units != std::floor(*units)) {
            Fail("listings." + home.listing, "UNITS is not a whole number from 1 to 1000");
        }
        if (home.units.empty() || static_cast<double>(home.units.size()) != *units) {
            Fail(RowName(i) + ".units", std::to_string(home.units.size()) + " units, but listing " +
                                            home.listing + " has " + NumberText(*units));
        }
    }
}

void WriteLedger(const Game& game, SnapshotCache& cache, std::string& out) {
    out += snapshot::ListText(game.ledger.Rows(), cache.rows, snapshot::kMostOwned, "ledger");
}

void ReadLedger(const Json& json, Snapshot& out, int version) {
    std::vector<OwnedHome> homes;
    snapshot::TakeList(json, homes, snapshot::kMostOwned, "ledger", version);
    for (OwnedHome& home : homes) out.ledger.Append(std::move(home));
}

void WriteAlerts(const Game& game, SnapshotCache& cache, std::string& out) {
    out += snapshot::ListText(game.alerts, cache.alerts, snapshot::kMostAlerts, "alerts");
}

void ReadAlerts(const Json& json, Snapshot& out, int version) {
    snapshot::TakeList(json, out.alerts, snapshot::kMostAlerts, "alerts", version);
}

void CheckSelectedAlert(const MainScreenData& screen, std::size_t alerts) {
    const int selected = screen.SelectedAlert;
    if (selected < -1 || selected >= static_cast<int>(alerts)) {
        Fail("screen.SelectedAlert", "no alert " + std::to_string(selected));
    }
}

void WriteScreen(const Game& game, SnapshotCache&, std::string& out) {
    CheckSelectedAlert(game.screen, game.alerts.size());
    out += snapshot::Text(snapshot::PutRecord(game.screen, "screen"));
}

void ReadScreen(const Json& json, Snapshot& out, int version) {
    snapshot::TakeRecord(json, out.screen, "screen", version);
}

Json RandomJson(const Game& game) {
    const std::string state = game.random.SaveState();
    return state.empty() ? Json(nullptr) : Json(state);
}

void WriteRandom(const Game& game, SnapshotCache&, std::string& out) {
    out += snapshot::Text(RandomJson(game));
}

void ReadRandom(const Json& json, Snapshot& out, int) {
    if (json.is_null()) return;
    snapshot::Take(json, out.randomState, "random");
    if (out.randomState.empty()) Fail("random", "an empty state");
}

// The whole market: the owned homes' records, so no later market run can
// change them, and every other listing, so a life that goes back a month
// finds the homes that were for sale then. They are most of a snapshot:
// each one's JSON text is kept in the cache until its file changes.
// The market folder, open for the length of one snapshot.
class Folder {
  public:
    explicit Folder(const std::filesystem::path& path)
        : path_((path / "").string()),
          fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~Folder() {
        if (fd_ >= 0) ::close(fd_);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const SnapshotCache::ListingFile* Read(SnapshotCache& cache, const std::string& number) const {
        return cache.ReadListing(fd_, path_, number + ".var");
    }

  private:
    std::string path_;
    int fd_;
};

void WriteListings(const Game& game, SnapshotCache& cache, std::string& out) {
    std::map<std::string, const SnapshotCache::ListingFile*>
        listings;  // in the order JSON keeps keys
    // The market's listings are the files "0.var" to "80.var" that exist
    // (RecordStore::ListingPath); asked for by name, the folder need not be
    // listed.
    const Folder market(game.records.ListingPath("0").parent_path());
    for (int n = 0; n <= kHighestListingNumber; ++n) {
        const std::string number = std::to_string(n);
        if (const auto* file = market.Read(cache, number)) listings[number] = file;
    }
    for (const OwnedHome& home : game.ledger.Rows()) {
        if (listings.contains(home.listing)) continue;
        const auto* file = market.Read(cache, home.listing);
        if (!file || file->content.empty()) {
            Fail("listings." + home.listing, "the record file of an owned home cannot be read");
        }
        listings[home.listing] = file;
    }
    // What the reader asks of the homes, so a life saved can be continued.
    CheckHomesAgainstRecords(game.ledger.Rows(), [&](const std::string& number) {
        const auto found = listings.find(number);
        return found == listings.end() ? nullptr : &found->second->units;
    });
    out += '{';
    bool first = true;
    for (const auto& [number, file] : listings) {
        if (!first) out += ',';
        first = false;
        out += snapshot::Text(Json(number));
        out += ':';
        out += file->json;
    }
    out += '}';
}

void ReadListings(const Json& json, Snapshot& out, int) {
    if (!json.is_object()) Fail("listings", "not an object");
    for (const auto& [number, content] : json.items()) {
        const std::string where = "listings." + number;
        if (!IsMarketNumber(number)) {
            Fail(where, "not a listing number from 0 to " + std::to_string(kHighestListingNumber));
        }
        std::string text;
        snapshot::Take(content, text, where);
        if (text.size() > kLongestListingRecord) Fail(where, "a record longer than 1 MiB");
        out.listings.emplace(number, std::move(text));
    }
}

void WriteBooks(const Game& game, SnapshotCache& cache, std::string& out) {
    out += snapshot::BooksText(game, cache);
}

struct Section {
    const char* key;
    int sinceVersion;  // snapshots older than this do not have the section
    void (*write)(const Game&, SnapshotCache&, std::string&);  // appends the section's JSON text
    void (*read)(const Json&, Snapshot&, int version);
};

// Read in this order: the checks across sections come after all of them.
constexpr Section kSections[] = {
    {"state", 1, WriteState, ReadState},
    {"ledger", 1, WriteLedger, ReadLedger},
    {"alerts", 1, WriteAlerts, ReadAlerts},
    {"screen", 1, WriteScreen, ReadScreen},
    {"random", 1, WriteRandom, ReadRandom},
    {"listings", 1, WriteListings, ReadListings},
    // The books came into version 1 part way: its later snapshots have them.
    {"books", 2, WriteBooks, snapshot::ReadBooks},
};

void WriteFormat(const Game&, SnapshotCache&, std::string& out) {
    out += snapshot::Text(Json(kFormat));
}

void WriteVersion(const Game&, SnapshotCache&, std::string& out) {
    out += snapshot::Text(Json(kSnapshotVersion));
}

// Every member of the document, in the order a JSON object keeps its keys.
const std::vector<const Section*>& InKeyOrder() {
    static const Section format{"format", 1, WriteFormat, nullptr};
    static const Section version{"version", 1, WriteVersion, nullptr};
    static const std::vector<const Section*> order = [] {
        std::vector<const Section*> all{&format, &version};
        for (const Section& section : kSections) all.push_back(&section);
        std::sort(all.begin(), all.end(), [](const Section* a, const Section* b) {
            return std::string_view(a->key) < std::string_view(b->key);
        });
        return all;
    }();
    return order;
}

// ------------------------------------------------------------ document --

Json ParseDocument(std::string_view text) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& e) {
        // Without the library's "[json.exception...]" tag: where and what.
        std::string why = e.what();
        why.erase(0, why.find(']') + 1);
        Fail("", "not a JSON document (truncated or damaged):" + why);
    }
    if (!json.is_object()) Fail("", "not a saved life");
    const Json& format = Member(json, "format", "");
    if (!format.is_string() || format.get_ref<const std::string&>() != kFormat) {
        Fail("format", "not a saved life of this game");
    }
    return json;
}

// The listing files a load writes, each with what it held before, so a load
// that fails part way leaves the market as it found it. A file that holds
// its content already is not written again.
class ListingWrites {
  public:
    explicit ListingWrites(const RecordStore& records) : records_(records) {}
    ListingWrites(const ListingWrites&) = delete;
    ListingWrites& operator=(const ListingWrites&) = delete;

    // False when the file cannot be written.
    bool Write(const std::string& number, const std::string& content) {
        const std::filesystem::path path = records_.ListingPath(number);
        std::error_code ec;
        const bool absent = std::filesystem::symlink_status(path, ec).type() ==
                            std::filesystem::file_type::not_found;
        std::string before;
        const bool read = !absent && ReadWholeFile(path, before);
        if (read && before == content) return true;
        if (!records_.WriteListingFile(number, content)) return false;
        // A file there that could not be read cannot be put back either.
        if (absent || read) written_.push_back({number, absent, std::move(before)});
        return true;
    }

    // Every file written back as it was, the last written first.
    void PutBack() {
        for (auto file = written_.rbegin(); file != written_.rend(); ++file) {
            std::error_code ec;
            if (file->absent) {
                std::filesystem::remove(records_.ListingPath(file->number), ec);
            } else {
                records_.WriteListingFile(file->number, file->before);
            }
        }
        written_.clear();
    }

  private:
    struct Written {
        std::string number;
        bool absent;         // there was no file: putting back removes it
        std::string before;  // otherwise, what it held
    };
    const RecordStore& records_;
    std::vector<Written> written_;
};

int VersionOf(const Json& json) {
    int version = 0;
    snapshot::Take(Member(json, "version", ""), version, "version");
    if (version < 1 || version > kSnapshotVersion) {
        Fail("version", "version " + std::to_string(version) + " is unknown to this game (it reads 1 to " +
                            std::to_string(kSnapshotVersion) + ")");
    }
    return version;
}

// Before version 3 a snapshot did not say whether the life's quiet second
// market generation had run. The first month asked for it and every save
// waited until it had run, so it had exactly when last month's figures
// were written.
void SecondGenerationBefore3(Snapshot& out, int version) {
    if (version < 3) out.state.SecondGenerationRun = !out.screen.PRECASH.empty();
}

}  // namespace

std::string WriteSnapshot(const Game& game) {
    SnapshotCache once;
    WriteSnapshot(game, once);
    return std::move(once.document);
}

const std::string& WriteSnapshot(const Game& game, SnapshotCache& cache) {
    // Each section is written as text, so unchanged parts are reused; put
    // together with the keys in order they are the text one JSON value
    // would dump. The document's buffer is the last one's, used again.
    std::string& document = cache.document;
    document.clear();
    document += '{';
    for (const Section* section : InKeyOrder()) {
        if (document.size() > 1) document += ',';
        document += '"';
        document += section->key;
        document += "\":";
        section->write(game, cache, document);
    }
    document += '}';
    return document;
}

Snapshot ReadSnapshot(std::string_view text) {
    const Json json = ParseDocument(text);
    const int version = VersionOf(json);
    Snapshot out;
    std::size_t expected = 2;  // format and version
    for (const Section& section : kSections) {
        // A section newer than the snapshot may be there or not.
        if (section.sinceVersion > version && !json.contains(section.key)) continue;
        section.read(Member(json, section.key, ""), out, version);
        ++expected;
    }
    if (json.size() != expected) {
        for (const auto& [key, value] : json.items()) {
            bool known = key == "format" || key == "version";
            for (const Section& section : kSections) known = known || key == section.key;
            if (!known) Fail(key, "not a section this game knows");
        }
    }
    std::optional<double> units;
    CheckHomesAgainstRecords(out.ledger.Rows(),
                             [&](const std::string& number) -> const std::optional<double>* {
                                 const auto found = out.listings.find(number);
                                 if (found == out.listings.end()) return nullptr;
                                 units = ParseNumber(FindRecordValue(found->second, "UNITS"));
                                 return &units;
                             });
    CheckSelectedAlert(out.screen, out.alerts.size());
    SecondGenerationBefore3(out, version);
    return out;
}

void ApplySnapshot(Game& game, const Snapshot& snapshot) {
    const std::string previous = game.random.SaveState();
    if (!snapshot.randomState.empty() && !game.random.LoadState(snapshot.randomState)) {
        throw SnapshotError("random: a state the game's random source cannot take");
    }
    ListingWrites listings(game.records);
    for (const auto& [number, content] : snapshot.listings) {
        if (!listings.Write(number, content)) {
            listings.PutBack();
            if (!previous.empty()) game.random.LoadState(previous);
            throw SnapshotError("listings." + number + ": the record file " +
                                game.records.ListingPath(number).string() + " cannot be written");
        }
    }
    game.state = snapshot.state;
    game.state.HomePicture = InProgramDirectory(game, snapshot.state.HomePicture);
    game.ledger = snapshot.ledger;
    game.alerts = snapshot.alerts;
    game.screen = snapshot.screen;
    game.history = snapshot.history;
    game.monthSoFar = snapshot.monthSoFar;
    game.books = snapshot.books;
    game.monthInProgress = false;
}

void LoadSnapshot(Game& game, std::string_view text) { ApplySnapshot(game, ReadSnapshot(text)); }

}  // namespace deedwell
