#pragma once
// The saved lives of the running game, on the windows' side.
//
// At start-up it opens lives.sqlite; a damaged store is moved aside with one
// message and a new one begins, a locked or read-only one is named in a
// message and the game plays on without saving. As the game's Journal it
// saves the running life after every accepted action. A new life enters the
// store with its first accepted action, so a life that was never played does
// not clutter the list. The windows continue a life, go back to a month or
// take up a line left behind through here. Every trouble is told through
// the game's message boxes, and a failed save only once: the game then plays
// on without saving.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "lives/Lives.h"
#include "state/Game.h"

namespace deedwell::ui {

class SavedLives : public Journal {
  public:
    explicit SavedLives(Game& game);
    ~SavedLives() override;

    // Opens the store at `file` (see above); afterwards Saving() tells
    // whether lives are kept.
    void Open(const std::filesystem::path& file);
    bool Saving() const { return store_ != nullptr && !failed_; }

    // The lives most recently played first; none without a store.
    std::vector<LifeSummary> RecentLives() const;

    // A new life: it is kept from its first accepted action.
    void StartNewLife();
    // Loads the life's latest save into the game; false, after saying why,
    // when it cannot be used (the game is then as it was).
    bool Continue(std::int64_t life);

    // The life being saved, once it is in the store.
    std::optional<std::int64_t> CurrentLife() const { return life_; }
    // The months of the current line, oldest first, and the life's other
    // lines; empty before the life is in the store.
    std::vector<MonthEntry> Months() const;
    std::vector<BranchSummary> Branches() const;
    // Back to `month` of the line of `branch`, or on with another line; false,
    // after saying why, when that is not possible.
    bool GoBack(std::int64_t branch, std::int64_t month);
    bool ContinueBranch(std::int64_t branch);

    void GameChanged(const Game& game) override;

  private:
    void Save();
    // Tells the player once and stops saving.
    void StopSaving(const StoreError& error);
    bool Tell(const StoreError& error) const;
    // Going back or taking up a line refused: told, and saving stops when
    // the store did.
    bool Refused(const StoreError& error);
    bool NotSaving() const;
    void OnlyReading(const std::filesystem::path& file);

    Game& game_;
    std::unique_ptr<LifeStore> store_;
    std::optional<std::int64_t> life_;
    bool failed_ = false;
};

}  // namespace deedwell::ui
