#pragma once
// The golden life: a short life played by PlayedLife's habits and kept in a
// store, and the figures a life continued from that store reaches. The
// generator (MakeGoldenStore.cpp) plays it once per snapshot format and keeps
// the store with its figures; GoldenStoreTest continues every kept store with
// the game of today and must reach the same figures.

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "lives/Lives.h"
#include "lives/PlayedLife.h"
#include "simulation/Wealth.h"

namespace deedwell::testing {

// The months the golden life plays before going back, the month of its line
// it goes back to, and the months it plays on its new line.
inline constexpr int kGoldenMonths = 28;
inline constexpr std::size_t kGoldenBackTo = 22;
inline constexpr int kGoldenNewLine = 4;
// What a continued life plays before its figures are taken again.
inline constexpr int kGoldenPlayOn = 12;

// The application's journal in small: every accepted action is saved.
class StoreJournal : public Journal {
public:
    StoreJournal(LifeStore& store, std::int64_t life) : store_(store), life_(life) {}
    void GameChanged(const Game& game) override { store_.Save(life_, game); }

private:
    LifeStore& store_;
    std::int64_t life_;
};

// Plays the golden life into `store`: a life with homes, tenants, alerts
// and a home for sale, taken back to one of its months and played on, so
// its first line is left behind. Returns the life's id.
inline std::int64_t PlayGoldenLife(LifeStore& store) {
    PlayedLife life;
    life.Start();
    const std::int64_t id = store.StartLife("Robin", life.game);
    StoreJournal journal(store, id);
    life.game.SetJournal(journal);
    life.Play(kGoldenMonths);
    const std::int64_t first = store.Branches(id).at(0).id;
    const std::int64_t month = store.Months(id).at(kGoldenBackTo).month;
    store.GoBack(id, first, month, life.game);
    life.Play(kGoldenNewLine);
    return id;
}

// The figures of a game, each as text to the cent: what a life continued
// from a golden store must show.
using Figures = std::map<std::string, std::string>;

inline std::string Cents(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

inline Figures FiguresOf(const Game& game) {
    double principal = 0, payments = 0, value = 0, rent = 0, rented = 0, forSale = 0;
    for (const OwnedHome& home : game.ledger.Rows()) {
        principal += home.principal;
        payments += home.payment;
        value += home.value;
        rent += home.rent;
        forSale += home.forSale ? 1 : 0;
        for (UnitState unit : home.units) rented += unit == UnitState::Rented ? 1 : 0;
    }
    double alertsOwed = 0;
    for (const Alert& alert : game.alerts) alertsOwed += alert.amount;
    const GameState& s = game.state;
    return {
        {"month", std::to_string(MonthIndex(game))},
        {"cash", Cents(CashOf(s))},
        {"netWorth", Cents(NetWorth(game))},
        {"homes", std::to_string(game.ledger.Count())},
        {"homesForSale", Cents(forSale)},
        {"unitsRented", Cents(rented)},
        {"principal", Cents(principal)},
        {"payments", Cents(payments)},
        {"appraised", Cents(value)},
        {"rent", Cents(rent)},
        {"alerts", std::to_string(game.alerts.size())},
        {"alertsOwed", Cents(alertsOwed)},
        {"historyMonths", std::to_string(game.history.size())},
        {"rentCollectedInLife", Cents(game.books.totals.rentCollected)},
        {"homesSoldInLife", Cents(game.books.totals.tally.homesSold)},
        {"yearsPlayed", Cents(s.YearsPlayed.value_or(-1))},
        {"playerAge", s.PlayerAge},
    };
}

// A golden store's figures file: "<line> <figure> <value>" per line, where
// the line is "current" or "behind" and the figure's name ends in "+12" for
// the figures after kGoldenPlayOn months more.
using GoldenFigures = std::map<std::string, Figures>;

inline std::string FiguresText(const GoldenFigures& all) {
    std::string text;
    for (const auto& [line, figures] : all) {
        for (const auto& [name, value] : figures) text += line + " " + name + " " + value + "\n";
    }
    return text;
}

inline GoldenFigures ParseFigures(const std::string& text) {
    GoldenFigures all;
    std::istringstream in(text);
    std::string line, name, value;
    while (in >> line >> name >> value) all[line][name] = value;
    return all;
}

// Continues a life's line in a fresh game of the shipped records: its
// figures there and after kGoldenPlayOn months more, under "<line>" and
// "<line>+<months>".
inline void ContinueAndPlay(LifeStore& store, std::int64_t id, std::int64_t branch,
                            const std::string& line, GoldenFigures& out) {
    PlayedLife life(1);
    life.CopyShippedRecords();
    store.ContinueBranch(id, branch, life.game);
    out[line] = FiguresOf(life.game);
    life.Play(kGoldenPlayOn);
    out[line + "+" + std::to_string(kGoldenPlayOn)] = FiguresOf(life.game);
}

// Every golden figure of the store's one life: its current line, then the
// line it left behind.
inline GoldenFigures GoldenFiguresOf(LifeStore& store) {
    GoldenFigures out;
    const std::vector<LifeSummary> lives = store.RecentLives();
    if (lives.size() != 1) return out;
    const std::int64_t id = lives[0].id;
    std::int64_t current = 0, behind = 0;
    for (const BranchSummary& branch : store.Branches(id)) {
        (branch.current ? current : behind) = branch.id;
    }
    ContinueAndPlay(store, id, current, "current", out);
    if (behind != 0) ContinueAndPlay(store, id, behind, "behind", out);
    return out;
}

}  // namespace deedwell::testing
