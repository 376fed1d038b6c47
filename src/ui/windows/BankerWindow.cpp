/*
 * Fills the banker's panels from a BankerView that the game builds for one listing. The house
 * details are drawn once per load. The agreement and deal analysis are redrawn whenever a rate
 * button or loan term changes. The options are never stored: the checked button and the list's
 * current row are read each time. The analysis rows are built once in the constructor, and
 * afterwards only their values are rewritten. DEAL hands the stored snapshot and the picked
 * options to the game, which shows its own outcome.
 */
#include "ui/windows/BankerWindow.h"

#include <QSignalBlocker>

#include "finance/DealAnalysis.h"
#include "hints/Hints.h"
#include "ui/shell/Controls.h"
#include "ui/shell/HintTimer.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/PlainText.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/text/Text.h"
#include "ui_BankerWindow.h"

namespace deedwell::ui {

BankerWindow::BankerWindow(WindowRegistry& registry)
    : QWidget(nullptr),
      registry_(registry),
      ui_(std::make_unique<Ui::BankerWindow>()),
      rates_(new QButtonGroup(this)) {
    ui_->setupUi(this);
    ShowTextsPlain(this);
    // These ids are what RateOption returns through checkedId, which gives -1 while no button is
    // checked.
    rates_->addButton(ui_->InterestVar_0, 0);
    rates_->addButton(ui_->InterestVar_1, 1);
    rates_->addButton(ui_->InterestVar_2, 2);
    // Four short terms: the list is exactly as tall as its entries.
    ui_->List1->setFixedHeight(ui_->List1->sizeHintForRow(0) * ui_->List1->count() +
                               2 * ui_->List1->frameWidth());

    // The value labels must exist before any DrawAgreement writes into dealValues_.
    BuildAnalysisPanel();

    // Either option change redraws only the agreement and the analysis; the house panel and its
    // snapshot stay.
    connect(rates_, &QButtonGroup::idClicked, this, &BankerWindow::TalkToTheBanker);
    connect(ui_->List1, &QListWidget::currentRowChanged, this, &BankerWindow::TalkToTheBanker);
    connect(ui_->Command1, &QPushButton::clicked, this, &BankerWindow::DealClick);
    connect(ui_->Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(ui_->DealExplain, &QPushButton::toggled, this, &BankerWindow::ExplainClick);

    StartHintTimer(*this, registry_, &HintBanker);
}

BankerWindow::~BankerWindow() = default;

int BankerWindow::RateOption() const { return rates_->checkedId(); }

int BankerWindow::TermOption() const { return ui_->List1->currentRow(); }

// The browser position is turned into a listing name once, and from then on the banker keeps that
// name.
void BankerWindow::LoadHouse(int position) { Load(ListingAtPosition(registry_.game(), position)); }

void BankerWindow::GameChanged(Change what) {
    if (what == Change::ListingRewritten) ReloadHouse();
}

// Reloads by the listing name held in the snapshot, so the same house is shown even if the browser
// has moved on.
void BankerWindow::ReloadHouse() { Load(view_.snapshot.listing); }

void BankerWindow::Load(const std::string& listing) {
    if (TermOption() < 0) {
        // With no term picked the loan runs 30 years, and the list says so.
        const QSignalBlocker quiet(ui_->List1);
        ui_->List1->setCurrentRow(0);
    }
    // TermOption is at least 0 here, because of the step above.
    view_ = LoadBanker(registry_.game(), listing, RateOption(), TermOption());
    DrawHouse();
    DrawAgreement();
}

void BankerWindow::TalkToTheBanker() {
    RefreshAgreement(registry_.game(), view_, RateOption(), TermOption());
    DrawAgreement();
}

void BankerWindow::DrawHouse() {
    ShowPicture(ui_->HousePicture, view_.housePicture);
    ui_->HouseAddress->setText(Q(view_.address));
    ui_->l1->setText(Q(view_.cost));
    ui_->Label1->setText(Q(view_.squareFeet));
    ui_->Beds->setText(Q(view_.beds));
    ui_->Baths->setText(Q(view_.baths));
    ui_->cType->setText(Q(view_.type));
    ui_->cUnits->setText(Q(view_.units));
    ui_->eRent->setText(Q(view_.rent));
    ui_->apraise->setText(Q(view_.appraisal));
    ui_->Label14->setText(Q(view_.land));
    ui_->Label2->setText(Q(view_.condition));
    ui_->CashBar->setText(Q(view_.cash));
}

void BankerWindow::DrawAgreement() {
    ui_->FIGURES_1->setText(Q(view_.askingPrice));
    ui_->NVALUEHERE->setText(Q(view_.neighbourhood));
    ui_->FIGURES_0->setText(Q(view_.downPayment));
    ui_->CloseCost->setText(Q(view_.closingCosts));
    ui_->CEQUIP->setText(Q(view_.equityTowards));
    ui_->MyCashNow->setText(Q(view_.yourCash));
    ui_->FIGURES_3->setText(Q(view_.loanAmount));
    ui_->FIGURES_4->setText(Q(view_.interestRate));
    ui_->FIGURES_5->setText(Q(view_.monthlyPayment));
    ui_->FIGURES_2->setText(Q(view_.required));
    // Once out of reach the figure stays red while the window is open.
    if (view_.requiredAboveCash) SetTone(ui_->FIGURES_2, "negative");
    DrawAnalysis();
}

void BankerWindow::BuildAnalysisPanel() {
    QString help;
    int row = 0;
    // Builds one name/value label pair per figure in kDealFigureTexts order, which is also the
    // index DrawAnalysis uses into dealValues_.
    for (const DealFigureText& text : kDealFigureTexts) {
        auto* name = new QLabel(Q(text.name), ui_->DealFiguresPage);
        auto* value = new QLabel(ui_->DealFiguresPage);
        name->setObjectName(QStringLiteral("DealName_%1").arg(row));
        value->setObjectName(QStringLiteral("DealValue_%1").arg(row));
        name->setTextFormat(Qt::PlainText);
        value->setTextFormat(Qt::PlainText);
        value->setProperty("role", "value");
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        name->setToolTip(Q(text.explanation));
        value->setToolTip(Q(text.explanation));
        ui_->DealGrid->addWidget(name, row, 0);
        ui_->DealGrid->addWidget(value, row, 1);
        dealValues_.push_back(value);
        // The same texts go into the help page escaped, because that page is set as HTML.
        help += QStringLiteral("<p><b>%1</b><br>%2</p>")
                    .arg(Q(text.name).toHtmlEscaped(), Q(text.explanation).toHtmlEscaped());
        ++row;
    }
    ui_->DealHelp->setHtml(help);
}

void BankerWindow::DrawAnalysis() {
    const DealAnalysis analysis =
        AnalyseDeal(registry_.game(), view_.snapshot, RateOption(), TermOption());
    const std::vector<DealLine> lines = DealLines(analysis);
    for (std::size_t i = 0; i < dealValues_.size(); ++i) {
        // Labels past the lines given are emptied, and lines past the labels are ignored.
        dealValues_[i]->setText(i < lines.size() ? Q(lines[i].value) : QString());
    }
    // Money the deal loses is red, as everywhere in the game.
    const bool loses[] = {analysis.cashFlow < 0, analysis.capRate < 0,
                          analysis.cashOnCash.value_or(0) < 0};
    const DealFigure figures[] = {DealFigure::CashFlow, DealFigure::CapRate,
                                  DealFigure::CashOnCash};
    for (std::size_t i = 0; i < std::size(figures); ++i) {
        // The figure's enum value is used as its row in dealValues_; figures without a row are
        // skipped.
        const auto at = static_cast<std::size_t>(figures[i]);
        if (at < dealValues_.size())
            SetTone(dealValues_[at], analysis.usable && loses[i] ? "negative" : "");
    }
    QStringList notes;
    for (const std::string& note : DealNotes(analysis)) notes << Q(note);
    ui_->DealNotes->setText(notes.join(QStringLiteral("\n\n")));
    // The notes box is hidden entirely when there are no notes.
    ui_->DealNotes->setVisible(!notes.isEmpty());
}

void BankerWindow::ExplainClick(bool explain) {
    // Page 1 holds the explanations and page 0 the figures.
    ui_->DealPages->setCurrentIndex(explain ? 1 : 0);
    ui_->DealExplain->setText(explain ? QStringLiteral("Back To The Figures")
                                      : QStringLiteral("What Do These Mean?"));
}

void BankerWindow::DealClick() {
    // A successful deal closes this window itself, before the player is told.
    Game& game = registry_.game();
    // The purchase uses the stored snapshot, so it buys the house this panel shows.
    Deal(game, view_.snapshot, RateOption(), TermOption()).ShowTo(game.dialogs);
}

}  // namespace deedwell::ui
