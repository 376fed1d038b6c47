#pragma once
// What the rules need from the world outside them. The application implements
// these with Qt, SDL and the system clock; the tests implement them with fakes
// (tests/support) so that every chance event and every message is scripted.

#include <cstdint>
#include <string>

namespace deedwell {

// The one source of chance in the game.
class Random {
public:
    virtual ~Random() = default;
    // A whole number from 1 to n, each equally likely; n below 1 gives 1.
    virtual std::int64_t Draw(std::int64_t n) = 0;

    // The exact state of the source as text, so a saved life goes on with the
    // draws it would have had. A source that cannot be saved gives "" and
    // takes nothing back (LoadState false).
    virtual std::string SaveState() const { return {}; }
    virtual bool LoadState(const std::string& /*state*/) { return false; }
};

struct Game;

// Told after every accepted action that changed the life (a month, a
// purchase, a sale, a loan, a payment, an improvement, a move), once the
// action's last change is made, so the life can be saved there. The default
// keeps nothing: a game without a journal plays exactly as before.
class Journal {
public:
    virtual ~Journal() = default;
    virtual void GameChanged(const Game& /*game*/) {}
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual int Year() const = 0;
    virtual double SecondsSinceMidnight() const = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Information icon, OK, title GameTitle.
    virtual void ShowMessage(const std::string& text) = 0;
    // No icon, OK, title "Deedwell".
    virtual void ShowPlain(const std::string& text) = 0;
    // No icon, Yes and No; true for Yes.
    virtual bool AskYesNo(const std::string& title, const std::string& text) = 0;
};

// What a rule changed, as the windows need to know it: each window that shows
// that part of the game redraws it, or closes when what it holds no longer
// stands. The rules name what changed, never a window.
enum class Change {
    // The calendar moved on; the rest of the month is still to come (some of
    // it shows messages, under the new month).
    Month,
    // The life's figures: cash, homes, loans, tenants, the bills waiting.
    Figures,
    // Where the player lives.
    Residence,
    // One owned home's loan, value or repairs.
    HomeFigures,
    // A listing of the market was bought and left the market.
    ListingBought,
    // A purchase is closed: the bought home joined the player's homes.
    HomeBought,
    // The file of a listing was written again under a deal being looked at.
    ListingRewritten,
    // A sale removed a home: every later home moved up a row.
    HomesRenumbered,
    // Which homes are for sale, and which have an offer waiting.
    Offers,
    // An offer waiting was taken up.
    OfferOpened,
    // The goal and plan charts' figures.
    Goals,
};

// What the rules ask of the windows: the few things that want the player's
// attention, and what changed in the game. Every request has a do-nothing
// default, so a rule can be run with no windows at all.
class Screens {
public:
    virtual ~Screens() = default;
    // Tells every window that shows `what` (see Change).
    virtual void GameChanged(Change /*what*/) {}
    // Shows the home window unless it is showing.
    virtual void ShowHomeWindow() {}
    // Shows the hint window unless it is showing and puts the hint in it; an
    // open hint window simply takes the new title and text. Both keep the
    // game's "&&" for a literal ampersand.
    virtual void ShowHint(const std::string& /*title*/, const std::string& /*text*/) {}
    // Shows the winning window (won, with its message) or the losing window,
    // unless that window is showing. Both stay above all other windows.
    virtual void ShowGoalWindow(bool /*won*/, const std::string& /*text*/) {}
};

}  // namespace deedwell
