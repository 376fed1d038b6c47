#pragma once
// A life whose every text from a record file or from the player is one
// text, and a file that tells whether anything opened it: the texts' tests
// open windows on it and check that a picture the text names is never
// loaded.

#include <sys/inotify.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>

#include "UiFixture.h"
#include "finance/ListingFiles.h"
#include "finance/RentingPlayer.h"
#include "market/Listings.h"
#include "simulation/Tenants.h"
#include "support/Homes.h"

namespace deedwell::testing {

// A file outside the program directory that tells whether anything opened it.
class OpenProbe {
  public:
    OpenProbe() : path_(dir_.Path() / "probe.png") {
        std::ofstream(path_) << "not a picture";
        fd_ = inotify_init1(IN_NONBLOCK);
        if (fd_ >= 0) inotify_add_watch(fd_, path_.c_str(), IN_OPEN | IN_ACCESS);
    }
    ~OpenProbe() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenProbe(const OpenProbe&) = delete;
    OpenProbe& operator=(const OpenProbe&) = delete;

    std::string Path() const { return path_.string(); }
    bool Watching() const { return fd_ >= 0; }
    // Whether the file was opened or read since the last call.
    bool Opened() {
        char events[4096];
        bool seen = false;
        while (::read(fd_, events, sizeof events) > 0) seen = true;
        return seen;
    }

  private:
    TempDir dir_;
    std::filesystem::path path_;
    int fd_ = -1;
};

// Lays out and paints a window as the screen would, so that a label that
// renders HTML would load its pictures now.
inline void Render(QWidget* window) {
    QCoreApplication::processEvents();
    (void)window->grab();
}

// The renting player in January, with a home rented at an address of
// `text`, the name `text`, a home owned from a listing whose address and
// description are `text`, and a tax bill for that address.
struct RecordWorld : UiGame {
    explicit RecordWorld(const std::string& text) : value(text) {
        GameState& s = game.state;
        MakeRentingPlayer(shell, s);
        WriteListing(shell, "5", With(With(SampleHouse(), "ADDRESS", text), "DESC", text));
        rental = shell.records.ListRecords("renthouses").front();
        ReplaceWholeFile(shell.records.RentalPath(rental),
                         "|||ADDRESS|||" + text + "\r\n|||RENT|||700\r\n|||SF|||1000\r\n");
        s.PlayerName = text;
        s.PlayerAge = "30";
        s.Cash = 50000;
        s.CurrentMonth = 1;
        s.HomeAddress = text;
        s.HomeRent = 700;
        OwnedHome home = BookedPurchase(ReadListing(shell.records, "5"));
        home.waitPeriod = 0;
        game.ledger.Append(home);
        s.CurrentHouseNo = "1";  // the home the construction window shows
        game.alerts.push_back({"(2026) Taxes are due for " + text, 1030, 0});
        SelectAlert(game, 0);
    }
    std::string value;
    std::string rental;
};

}  // namespace deedwell::testing
