/*
 * Lists the saved months of the running life and the lines it left behind in a two-column tree,
 * each with a net worth, and goes back to a month or takes up a line. Fill builds the rows from
 * registry_.lives and stores each row's kind, branch id and month in hidden item roles.
 * PickChanged reads the kind to set the button. GoBackClick reads all three back, asks yes or no,
 * and calls the saved lives. On success the registry is told the game was replaced; on failure the
 * list is read again.
 */
#include "ui/windows/RewindWindow.h"

#include <QFont>
#include <QHeaderView>
#include <QPointer>
#include <algorithm>

#include "common/Numbers.h"
#include "lives/Lives.h"
#include "ui/shell/ListedName.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/SavedLives.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui_RewindWindow.h"

namespace deedwell::ui {

namespace {

// What a row of the list stands for.
enum Column { kMonthColumn = 0, kWorthColumn = 1 };
// Roles past Qt::UserRole do not clash with the text Qt keeps in DisplayRole. All three are stored
// on the month column.
constexpr int kKindRole = Qt::UserRole;
constexpr int kBranchRole = Qt::UserRole + 1;
constexpr int kMonthRole = Qt::UserRole + 2;
// Starts at 1, because a heading row stores no kind and reads back as 0, which PickChanged and
// GoBackClick treat as nothing to load.
enum Kind { kMonth = 1, kLine = 2 };

}  // namespace

RewindWindow::RewindWindow(WindowRegistry& registry)
    : QWidget(nullptr), registry_(registry), ui_(std::make_unique<Ui::RewindWindow>()) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    // Application modal: no other window takes input while the list is open.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(LabelCaption(registry_.game().state.GameTitle));
    ui_->LifeName->SetReserve(QLatin1String(kNameReserve));
    ui_->LifeName->setText(ShownName(Q(registry_.game().state.PlayerName)));
    ui_->MonthList->header()->setStretchLastSection(false);
    // The month column takes the spare width, and the worth column is only as wide as its figures.
    ui_->MonthList->header()->setSectionResizeMode(kMonthColumn, QHeaderView::Stretch);
    ui_->MonthList->header()->setSectionResizeMode(kWorthColumn, QHeaderView::ResizeToContents);

    connect(ui_->MonthList, &QTreeWidget::itemSelectionChanged, this, &RewindWindow::PickChanged);
    connect(ui_->MonthList, &QTreeWidget::itemDoubleClicked, this, [this] { GoBackClick(); });
    connect(ui_->GoBackButton, &QPushButton::clicked, this, &RewindWindow::GoBackClick);
    connect(ui_->CancelButton, &QPushButton::clicked, this, &QWidget::close);
    Fill();
}

RewindWindow::~RewindWindow() = default;

void RewindWindow::AddGroup(const QString& title) {
    auto* group = new QTreeWidgetItem(ui_->MonthList, {title});
    // A heading, not a choice: it never takes the selection or the focus.
    group->setFlags(Qt::NoItemFlags);
    group->setForeground(kMonthColumn, palette().color(QPalette::WindowText));
    group->setFirstColumnSpanned(true);
    QFont bold = group->font(kMonthColumn);
    bold.setBold(true);
    group->setFont(kMonthColumn, bold);
}

QTreeWidgetItem* RewindWindow::AddRow(const QString& month, double netWorth) {
    auto* row = new QTreeWidgetItem(ui_->MonthList, {month, Q(Format(netWorth, "$#,##0"))});
    row->setTextAlignment(kWorthColumn, Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

void RewindWindow::Fill() {
    ui_->MonthList->clear();
    const SavedLives* lives = registry_.lives;
    // Without saved lives both sections come out empty, and only the Nothing label shows.
    std::vector<MonthEntry> months = lives ? lives->Months() : std::vector<MonthEntry>{};
    // Reversed so the newest month is on top, as the heading says.
    std::reverse(months.begin(), months.end());
    if (!months.empty()) AddGroup(QStringLiteral("This life, newest first"));
    for (const MonthEntry& month : months) {
        QTreeWidgetItem* row = AddRow(QStringLiteral("   ") + Q(month.monthText), month.netWorth);
        row->setData(kMonthColumn, kKindRole, kMonth);
        row->setData(kMonthColumn, kBranchRole, QVariant::fromValue<qlonglong>(month.branch));
        row->setData(kMonthColumn, kMonthRole, QVariant::fromValue<qlonglong>(month.month));
    }

    std::vector<BranchSummary> lines = lives ? lives->Branches() : std::vector<BranchSummary>{};
    // The line being played is dropped, so only the lines left behind are listed.
    std::erase_if(lines, [](const BranchSummary& line) { return line.current; });
    std::reverse(lines.begin(), lines.end());
    if (!lines.empty()) AddGroup(QStringLiteral("Lines left behind, newest first"));
    for (const BranchSummary& line : lines) {
        // A line with no parent is the first line. Any other line names the month it went back to,
        // as in "up to <head month> (gone back to <from month>)".
        const std::string from = line.parent ? "gone back to " + MonthText(line.fromMonth)
                                             : std::string("the first line");
        QTreeWidgetItem* row = AddRow(
            QStringLiteral("   ") + Q("up to " + MonthText(line.headMonth) + " (" + from + ")"),
            line.headNetWorth);
        row->setData(kMonthColumn, kKindRole, kLine);
        row->setData(kMonthColumn, kBranchRole, QVariant::fromValue<qlonglong>(line.id));
        row->setData(kMonthColumn, kMonthRole, QVariant::fromValue<qlonglong>(line.headMonth));
    }

    const bool nothing = months.empty() && lines.empty();
    ui_->MonthList->setVisible(!nothing);
    ui_->Nothing->setVisible(nothing);
    // A rebuilt list has nothing picked, so the button is disabled again.
    PickChanged();
}

void RewindWindow::PickChanged() {
    const QList<QTreeWidgetItem*> picked = ui_->MonthList->selectedItems();
    const int kind = picked.isEmpty() ? 0 : picked.front()->data(kMonthColumn, kKindRole).toInt();
    ui_->GoBackButton->setEnabled(kind != 0);
    ui_->GoBackButton->setText(kind == kLine ? QStringLiteral("Continue This Line")
                                             : QStringLiteral("Go Back To This Month"));
}

void RewindWindow::GoBackClick() {
    const QList<QTreeWidgetItem*> picked = ui_->MonthList->selectedItems();
    // Nothing happens without a pick or without saved lives.
    if (picked.isEmpty() || !registry_.lives) return;
    const QTreeWidgetItem* row = picked.front();
    const int kind = row->data(kMonthColumn, kKindRole).toInt();
    const auto branch =
        static_cast<std::int64_t>(row->data(kMonthColumn, kBranchRole).toLongLong());
    const auto month = static_cast<std::int64_t>(row->data(kMonthColumn, kMonthRole).toLongLong());
    // A heading row reads back kind 0 and stops here.
    if (kind != kMonth && kind != kLine) return;

    Game& game = registry_.game();
    const std::string question =
        kind == kMonth
            ? "Go back to the start of " + MonthText(month) +
                  "?  Your life goes on from there; the months after it stay as a line of "
                  "their own."
            : "Take up the line that reached " + MonthText(month) +
                  "?  The months you played since you left it stay as a line of their own.";
    if (!game.dialogs.AskYesNo(game.state.GameTitle, question)) return;
    // A month goes back within its branch. A line is taken up by its id alone, so its stored month
    // only serves the question.
    const bool loaded = kind == kMonth ? registry_.lives->GoBack(branch, month)
                                       : registry_.lives->ContinueBranch(branch);
    // On failure the window stays open, and the list is read again from the store.
    if (!loaded) {
        Fill();
        return;
    }
    AfterLoad();
}

void RewindWindow::AfterLoad() {
    // Every window that showed the life as it was closes or reloads, this
    // one among them.
    registry_.GameReplaced();
}

}  // namespace deedwell::ui
