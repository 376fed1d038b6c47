#pragma once
// What the player is to be told after an action: the boxes a rule would have
// shown, in the order it would have shown them. A rule makes its whole change
// first and hands this back; the window (or whoever called the rule) shows it
// once the rule has returned, so no box ever opens in the middle of a change.

#include <string>
#include <utility>
#include <vector>

#include "state/Ports.h"

namespace deedwell {

struct Notice {
    enum class Box {
        Message,  // information icon, title GameTitle
        Plain,    // no icon, title "Deedwell"
    };
    Box box = Box::Message;
    std::string text;

    bool operator==(const Notice&) const = default;
};

// The notices of one action, in order.
struct Told {
    std::vector<Notice> notices;

    void Message(std::string text) { notices.push_back({Notice::Box::Message, std::move(text)}); }
    void Plain(std::string text) { notices.push_back({Notice::Box::Plain, std::move(text)}); }
    // Appends what another step is to tell, after what this one holds.
    void Add(const Told& later) {
        notices.insert(notices.end(), later.notices.begin(), later.notices.end());
    }
    bool Empty() const { return notices.empty(); }

    bool operator==(const Told&) const = default;
};

// Shows every notice through the Dialogs port, in order.
void Tell(Dialogs& dialogs, const Told& told);

// A player action's result: whether it was done (a refusal changes nothing)
// and what the player is to be told either way.
struct Outcome {
    bool done = false;
    Told told;

    // Shows what is to be told and gives whether the action was done: what a
    // window does with the outcome of a button.
    bool ShowTo(Dialogs& dialogs) const {
        Tell(dialogs, told);
        return done;
    }
};

}  // namespace deedwell
