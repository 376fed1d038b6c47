/*
 * Collects the player's choices for a new life, or offers a saved life to continue, and hands
 * either to the game. The constructor fills the controls with defaults. Load then puts the
 * remembered name and age over them, and LoadSavedLives fills the saved-lives list, keeping each
 * life's id in savedLives_ in the list's order. StartYourLife and ContinueLife set started_ once a
 * life is under way, and closeEvent reads that flag to decide whether closing ends the program.
 */
#include "ui/windows/NewGameWindow.h"

#include <QCloseEvent>
#include <QPainter>

#include "common/Numbers.h"
#include "lives/Lives.h"
#include "ui/shell/ListedName.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/SavedLives.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui/windows/AddOnsWindow.h"
#include "ui/windows/MainScreen.h"
#include "ui_NewGameWindow.h"

namespace deedwell::ui {

NewGameWindow::NewGameWindow(WindowRegistry& registry)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      registry_(registry),
      ui_(std::make_unique<Ui::NewGameWindow>()) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    backdrop_ = DecorPicture(registry_.game().records.Root(), "newgame");

    // The button ids are the indexes into kIncomeOptions, so checkedId later yields the income
    // index directly. There are eight buttons, so kIncomeOptions may hold at most eight entries.
    QRadioButton* levels[] = {ui_->DiffLevel_0, ui_->DiffLevel_1, ui_->DiffLevel_2,
                              ui_->DiffLevel_3, ui_->DiffLevel_4, ui_->DiffLevel_5,
                              ui_->DiffLevel_6, ui_->DiffLevel_7};
    for (int i = 0; i < static_cast<int>(kIncomeOptions.size()); ++i) {
        levels[i]->setText(Q(kIncomeOptions[static_cast<std::size_t>(i)].caption));
        ui_->DiffLevelGroup->setId(levels[i], i);
    }
    ui_->DiffLevelGroup->setExclusive(true);
    levels[kDefaultIncomeIndex]->setChecked(true);

    for (auto goal : kGoalList) ui_->GoalList->addItem(Q(goal));
    for (auto plan : kPlanList) ui_->Planlist->addItem(Q(plan));
    ui_->GoalBox->setText(Q(kDefaultGoalBox));
    ui_->PlanBox->setText(Q(kDefaultPlanBox));
    ui_->Text1->setMaxLength(kNameLength);
    ui_->Text1->setText(Q(kDefaultName));
    ui_->Text2->setText(Q(kDefaultAge));
    ui_->RentDemand->setValue(kDefaultSlider);
    ui_->RentLabel->setText(Q(RentLabel(kDefaultSlider)));

    connect(ui_->RentDemand, &QSlider::valueChanged, this,
            [this](int value) { ui_->RentLabel->setText(Q(RentLabel(value))); });
    connect(ui_->Command1, &QPushButton::clicked, this, &NewGameWindow::StartYourLife);
    connect(ui_->ContinueLife, &QPushButton::clicked, this, &NewGameWindow::ContinueLife);

    // Load runs after the defaults are set, so the remembered name and age replace kDefaultName
    // and kDefaultAge. The goal and plan lists go back to their default rows.
    Load();
    LoadSavedLives();
    // The size is fixed only after every control is filled, so whether the saved-lives panel shows
    // decides the window's size.
    setFixedSize(sizeHint());
}

NewGameWindow::~NewGameWindow() = default;

void NewGameWindow::Load() {
    const NewGameLoadValues remembered = NewGameLoad(registry_.game());
    setWindowTitle(LabelCaption(registry_.game().state.GameTitle));
    ui_->Text1->setText(Q(remembered.name));
    ui_->Text2->setText(Q(remembered.age));
    ui_->GoalList->setCurrentRow(kDefaultGoalIndex);
    ui_->Planlist->setCurrentRow(kDefaultPlanIndex);
}

void NewGameWindow::LoadSavedLives() {
    ui_->SavedLives->clear();
    savedLives_.clear();
    if (registry_.lives) {
        ui_->SavedLives->ensurePolished();  // the style sheet's font decides the cut
        const QFontMetrics metrics = ui_->SavedLives->fontMetrics();
        for (const LifeSummary& life : registry_.lives->RecentLives()) {
            // A life with an empty name is listed as "(no name)". Other names are cut to the
            // list's font through ListedName, and each row then reads name, month and net worth in
            // the "$#,##0" format.
            const QString name =
                life.name.empty() ? QStringLiteral("(no name)") : ListedName(Q(life.name), metrics);
            ui_->SavedLives->addItem(name + Q(" \u2014 " + life.monthText + " \u2014 " +
                                              Format(life.netWorth, "$#,##0")));
            // Ids are pushed in step with the items, so a list index is also an index into
            // savedLives_.
            savedLives_.push_back(life.id);
        }
    }
    ui_->SavedPanel->setVisible(!savedLives_.empty());
}

NewGameChoices NewGameWindow::Choices() const {
    NewGameChoices choices;
    choices.name = Std(ui_->Text1->text());
    choices.age = Std(ui_->Text2->text());
    const int level = ui_->DiffLevelGroup->checkedId();
    // checkedId is -1 when no button is checked, and the default income index is used then.
    choices.incomeIndex = level >= 0 ? level : kDefaultIncomeIndex;
    choices.goalIndex = ui_->GoalList->currentRow();
    choices.goalTicked = ui_->Goal->isChecked();
    choices.goalBox = Std(ui_->GoalBox->text());
    choices.planIndex = ui_->Planlist->currentRow();
    choices.planTicked = ui_->PlanCheck->isChecked();
    choices.planBox = Std(ui_->PlanBox->text());
    choices.slider = ui_->RentDemand->value();
    return choices;
}

void NewGameWindow::StartYourLife() {
    // Once a life has begun, a further click does nothing.
    if (started_) return;
    // A refusal has told the player which box to mend; the window stays.
    if (deedwell::StartYourLife(registry_.game(), Choices())) return;
    started_ = true;
    if (registry_.lives) registry_.lives->StartNewLife();
    // The registry is told of the new game before the add-on chooser opens. The window closes
    // last, after started_ is set, so closeEvent does not end the program.
    registry_.GameReplaced();
    registry_.ShowUnlessShowing<AddOnsWindow>();
    close();
}

void NewGameWindow::ContinueLife() {
    const int index = ui_->SavedLives->currentIndex();
    // A negative index means no saved life is picked. Without the lives store, or after a start,
    // the click does nothing.
    if (started_ || !registry_.lives || index < 0) return;
    if (!registry_.lives->Continue(savedLives_[static_cast<std::size_t>(index)])) {
        // The life could not be used and the player was told why; the
        // others, and a new life, are still there to choose.
        return;
    }
    started_ = true;
    registry_.GameReplaced();
    // No add-on chooser: the life was set up when it began.
    registry_.ShowUnlessShowing<MainScreen>();
    close();
}

void NewGameWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The backdrop is painted to cover the whole window behind the controls.
    PaintCovering(painter, rect(), backdrop_);
}

void NewGameWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Closing ends the program only when no life was started here and the main screen is not
    // showing.
    if (!started_ && !registry_.IsShowing<MainScreen>()) registry_.EndProgram();
}

}  // namespace deedwell::ui
