#pragma once
// A played life saved in a store as it goes, as the program's journal saves
// it: every accepted action.

#include <cstdint>
#include <map>
#include <string>

#include "lives/Lives.h"
#include "lives/PlayedLife.h"

namespace deedwell::testing {

// The application's journal in small: every accepted action is saved.
class SavingJournal : public Journal {
  public:
    SavingJournal(LifeStore& store, std::int64_t life) : store_(store), life_(life) {}
    void GameChanged(const Game& game) override { store_.Save(life_, game); }

  private:
    LifeStore& store_;
    std::int64_t life_;
};

// A played life saved as it goes, with the game as each month began.
struct SavedLife {
    explicit SavedLife(LifeStore& store, std::uint64_t seed = 20300101)
        : store(store), life(seed), id([&] {
              life.Start();
              return store.StartLife("Robin", life.game);
          }()) {
        life.game.SetJournal(journal);
    }
    void Play(int months) {
        for (int i = 0; i < months; ++i) {
            life.PlayMonth();
            began[MonthIndex(life.game)] = WriteSnapshot(life.game);
        }
    }
    LifeStore& store;
    PlayedLife life;
    std::int64_t id;
    SavingJournal journal{store, id};
    std::map<std::int64_t, std::string> began;
};

}  // namespace deedwell::testing
