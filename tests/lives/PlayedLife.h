#pragma once
// A life played through the game's rules on the real random generator, with
// the same habits every time: the player's choices follow from the month and
// the game alone, so two lives from one seed stay alike, and a life resumed
// from a snapshot makes the choices the straight life makes.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/Numbers.h"
#include "finance/Borrowing.h"
#include "finance/ExtraPayment.h"
#include "finance/Purchase.h"
#include "market/RandomInt.h"
#include "property/Improvements.h"
#include "property/MoveIn.h"
#include "property/Renting.h"
#include "selling/Offers.h"
#include "selling/SaleListing.h"
#include "simulation/Tenants.h"
#include "state/NewGame.h"
#include "support/Fakes.h"
#include "turn/MonthAdvance.h"

namespace deedwell::testing {

struct PlayedLife {
    explicit PlayedLife(std::uint64_t seed = 20300101) : random(seed) {
        for (const char* folder : {"realestate", "renthouses"}) {
            std::filesystem::create_directories(dir.Path() / folder);
        }
    }

    TempDir dir;
    RecordStore records{dir.Path()};
    SystemRandom random;
    FixedClock clock;
    RecordingDialogs dialogs;
    Screens screens;
    Game game{records, random, clock, dialogs, screens};

    // The shipped market and rentals, as a new run finds them.
    void CopyShippedRecords() {
        for (const char* folder : {"realestate", "renthouses"}) {
            const auto source = std::filesystem::path(DEEDWELL_SOURCE_DATA) / folder;
            for (const auto& entry : std::filesystem::directory_iterator(source)) {
                if (entry.path().extension() == ".var") {
                    std::filesystem::copy_file(entry.path(),
                                               dir.Path() / folder / entry.path().filename());
                }
            }
        }
    }

    // The shipped records, a new life with an inheritance, a rented flat.
    void Start() {
        CopyShippedRecords();
        NewGameLoad(game);
        NewGameChoices choices;
        choices.name = "Robin";
        choices.age = "30";
        choices.incomeIndex = 7;
        ASSERT_FALSE(StartYourLife(game, choices).has_value());
        game.state.Cash = 400000;
        game.state.MarketBuilt = "TRUE";
        ASSERT_GT(OpenRentWindow(game), 0);
        ASSERT_TRUE(RentMe(game, 0).ShowTo(game.dialogs));
    }

    // Months since the start, from the calendar: the same in a resumed life.
    int MonthNumber() const {
        return static_cast<int>((game.state.CurrentYear - clock.year) * 12 +
                                game.state.CurrentMonth);
    }

    // The player's habits for one month, then "NEXT MONTH".
    void PlayMonth() {
        const int m = MonthNumber();
        while (const auto offer = OpenNextOffer(game))
            AcceptOffer(game, *offer).ShowTo(game.dialogs);
        if (m % 6 == 0) PayAllAlerts(game);
        if (game.ledger.Count() < 12) {
            const std::string n = std::to_string((m * 7) % 80);
            if (!game.ledger.IsOwned(n)) {
                const BankerView view = LoadBanker(game, n, 0, 0);
                if (view.snapshot.usable && !view.requiredAboveCash) {
                    Deal(game, view.snapshot, 0, 0).ShowTo(game.dialogs);
                }
            }
        }
        if (!game.ledger.Empty()) {
            const std::size_t row = static_cast<std::size_t>(m) % game.ledger.Count();
            if (m % 12 == 6) PutHouseUpForSale(game, static_cast<int>(row));
            if (m % 24 == 12) {
                const std::string loan = NumberText(Int(EquityOf(game.ledger.Row(row)) / 5));
                SignThePapers(game, row, loan).ShowTo(game.dialogs);
            }
            if (m % 10 == 5) ApplyExtraPayment(game, row, "1000").ShowTo(game.dialogs);
            if (m % 8 == 3) UpgradeKitchen(game, row).ShowTo(game.dialogs);
            if (m % 9 == 4) {
                MajorRepair(game, row, static_cast<std::size_t>(m) % 7).ShowTo(game.dialogs);
            }
            if (m == 20) {
                const UnitList units = LoadUnits(game, static_cast<int>(row));
                if (units.selected >= 0)
                    LetsMoveIn(game, static_cast<int>(row), units.selected).ShowTo(game.dialogs);
            }
        }
        ASSERT_TRUE(NextMonth(game));
    }

    void Play(int months) {
        for (int i = 0; i < months; ++i) PlayMonth();
    }
};

}  // namespace deedwell::testing
