/*
 * Keeps the running game's lives in a LifeStore and turns each store failure into a message box.
 * Open sets store_ and failed_, which together decide Saving(). life_ stays empty until the first
 * Save calls StartLife, and later saves write to that life. Continue, RecentLives, Months and
 * Branches need only a store, so they also work on a read-only one. GoBack and ContinueBranch also
 * need Saving(). A failed save sets failed_, so every later save is skipped.
 */
#include "ui/shell/SavedLives.h"

namespace deedwell::ui {

namespace {
constexpr const char* kWithoutSaving = " The game plays on without saving.";
}  // namespace

SavedLives::SavedLives(Game& game) : game_(game) {}
SavedLives::~SavedLives() = default;

void SavedLives::Open(const std::filesystem::path& file) {
    // A second Open starts from no store and no failure, whatever the first left behind.
    store_.reset();
    failed_ = false;
    try {
        store_ = std::make_unique<LifeStore>(LifeStore::Open(file));
        // An opened store that cannot be written is kept for reading, with failed_ set.
        if (!store_->Writable()) OnlyReading(file);
        return;
    } catch (const StoreError& error) {
        // Only a damaged store is moved aside; any other failure falls back to read-only.
        if (error.kind != StoreError::Kind::Damaged) {
            // A store that cannot be written may still be read.
            try {
                store_ = std::make_unique<LifeStore>(LifeStore::OpenReadOnly(file));
                OnlyReading(file);
            } catch (const StoreError&) {
                // The message gives the first error, not the read-only one; store_ stays null, so
                // Saving() is false.
                game_.dialogs.ShowMessage(error.what() + std::string(kWithoutSaving));
            }
            return;
        }
        // One message for both: what is wrong, and where the file went.
        std::string text = error.what();
        try {
            // If moving aside or the new Open throws, store_ stays null and the message says the
            // game plays on without saving.
            const std::filesystem::path aside = MoveAside(file);
            store_ = std::make_unique<LifeStore>(LifeStore::Open(file));
            text += " It was moved aside as " + aside.filename().string() + ", and a new " +
                    file.filename().string() + " keeps your lives from now on.";
        } catch (const StoreError& again) {
            text += std::string(" ") + again.what() + kWithoutSaving;
        }
        game_.dialogs.ShowMessage(text);
    }
}

void SavedLives::OnlyReading(const std::filesystem::path& file) {
    // Its lives can still be continued, but nothing new is kept.
    failed_ = true;
    game_.dialogs.ShowMessage(file.filename().string() +
                              " can only be read: your saved lives can be continued, but nothing "
                              "you play is saved." +
                              kWithoutSaving);
}

std::vector<LifeSummary> SavedLives::RecentLives() const {
    if (!store_) return {};
    try {
        // At most ten lives are listed.
        return store_->RecentLives(10);
    } catch (const StoreError& error) {
        Tell(error);
        return {};
    }
}

void SavedLives::StartNewLife() {
    // With no life_, the next Save starts a new life in the store instead of writing to the old
    // one.
    life_.reset();
}

bool SavedLives::Continue(std::int64_t life) {
    if (!store_) return false;
    try {
        store_->Continue(life, game_);
    } catch (const StoreError& error) {
        return Tell(error);
    }
    // life_ changes only after the store has loaded the life, so a failure leaves the current life
    // in place.
    life_ = life;
    return true;
}

std::vector<MonthEntry> SavedLives::Months() const {
    if (!store_ || !life_) return {};
    try {
        return store_->Months(*life_);
    } catch (const StoreError& error) {
        Tell(error);
        return {};
    }
}

std::vector<BranchSummary> SavedLives::Branches() const {
    if (!store_ || !life_) return {};
    try {
        return store_->Branches(*life_);
    } catch (const StoreError& error) {
        Tell(error);
        return {};
    }
}

bool SavedLives::GoBack(std::int64_t branch, std::int64_t month) {
    if (!life_) return false;
    // Going back rewrites the saved line, so a store that cannot be written refuses it with a
    // message.
    if (!Saving()) return NotSaving();
    try {
        store_->GoBack(*life_, branch, month, game_);
    } catch (const StoreError& error) {
        return Refused(error);
    }
    return true;
}

bool SavedLives::ContinueBranch(std::int64_t branch) {
    if (!life_) return false;
    if (!Saving()) return NotSaving();
    try {
        store_->ContinueBranch(*life_, branch, game_);
    } catch (const StoreError& error) {
        return Refused(error);
    }
    return true;
}

void SavedLives::GameChanged(const Game& /*game*/) {
    Save();
}

void SavedLives::Save() {
    if (!Saving()) return;
    try {
        if (life_) {
            store_->Save(*life_, game_);
        } else {
            // The life enters the store only here, at the first accepted action, taking the
            // player's name.
            life_ = store_->StartLife(game_.state.PlayerName, game_);
        }
    } catch (const StoreError& error) {
        StopSaving(error);
    }
}

void SavedLives::StopSaving(const StoreError& error) {
    // Set before the message, so any save reached while the box is open is skipped.
    failed_ = true;
    game_.dialogs.ShowMessage(error.what() + std::string(kWithoutSaving));
}

bool SavedLives::NotSaving() const {
    game_.dialogs.ShowMessage("Lives are not being saved, so going back is not possible.");
    return false;
}

bool SavedLives::Refused(const StoreError& error) {
    // A store that could not take back a change of line saves nothing more.
    if (store_->Stopped()) {
        StopSaving(error);
        return false;
    }
    return Tell(error);
}

// Always returns false, so a caller can report an error and return in a single statement.
bool SavedLives::Tell(const StoreError& error) const {
    game_.dialogs.ShowMessage(error.what());
    return false;
}

}  // namespace deedwell::ui
