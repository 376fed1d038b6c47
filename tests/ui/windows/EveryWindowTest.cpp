// What every window of the game promises, checked on every window the
// registry knows: a text from a record or from the player that looks like
// HTML is shown as the characters it is, in labels and in tool tips, a
// picture it names is never opened, and the window fits on the screen; after
// a sale a window that holds homes by row is gone, and after going back to a
// month no window shows the life as it was. The list of windows is the
// registry's own, so a new window is held to the same.

#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTreeWidget>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "RecordWorld.h"
#include "lives/Lives.h"
#include "music/FakePlayback.h"
#include "selling/CloseSale.h"
#include "ui/shell/GameMusic.h"
#include "ui/shell/SavedLives.h"
#include "ui/shell/WindowList.h"
#include "ui/text/Text.h"
#include "ui/widgets/LineChart.h"
#include "ui/windows/AddOnsWindow.h"
#include "ui/windows/BankerWindow.h"
#include "ui/windows/BorrowingWindow.h"
#include "ui/windows/ConstructionManagerWindow.h"
#include "ui/windows/ExtraPaymentWindow.h"
#include "ui/windows/GoalMissedWindow.h"
#include "ui/windows/GoalReachedWindow.h"
#include "ui/windows/HintWindow.h"
#include "ui/windows/HistoryWindow.h"
#include "ui/windows/HomeWindow.h"
#include "ui/windows/LifeReportWindow.h"
#include "ui/windows/ListingBrowserWindow.h"
#include "ui/windows/LoadingWindow.h"
#include "ui/windows/LoanScheduleWindow.h"
#include "ui/windows/MainScreen.h"
#include "ui/windows/MarketTableWindow.h"
#include "ui/windows/MoveInWindow.h"
#include "ui/windows/MusicPlayerWindow.h"
#include "ui/windows/NewGameWindow.h"
#include "ui/windows/OfferWindow.h"
#include "ui/windows/PortfolioWindow.h"
#include "ui/windows/RealtorWindow.h"
#include "ui/windows/RentalsWindow.h"
#include "ui/windows/RewindWindow.h"
#include "ui/windows/SaleWindow.h"
#include "ui/windows/SplashWindow.h"

namespace deedwell::testing {
namespace {

using namespace ui;

// Markup that names the probe as a picture, long enough that every box
// that shows it has to cut it.
std::string MarkupNamingThePicture(const OpenProbe& probe) {
    return "<img src=\"" + probe.Path() + "\"> <b>Elm</b> &amp; Oak " + std::string(150, 'W');
}

// The music outlives the windows, as in the game: the base made first goes
// last.
struct MusicParts {
    FakePlayback playback;
    GameMusic music{playback};
};

// The record world with everything a window may show: the music, the life
// in the store under the player's name, and a buyer's offer for the home.
struct EveryTextWorld : MusicParts, RecordWorld {
    explicit EveryTextWorld(const std::string& text) : RecordWorld(text) {
        registry.music = &music;
        registry.lives = &lives;
        lives.Open(saves.Path() / kStoreFileName);
        lives.StartNewLife();
        lives.GameChanged(game);
        game.ledger.Row(0).offerWaiting = true;
    }
    int PositionOfTheListing() {
        const auto names = shell.records.ListRecords("realestate");
        return static_cast<int>(std::find(names.begin(), names.end(), "5") - names.begin());
    }
    TempDir saves;
    SavedLives lives{game};
};

// Most windows find what they show themselves; a few are told, as the
// window that opens them tells them.
template <class W>
QWidget* Open(EveryTextWorld& w) {
    return w.registry.ShowUnlessShowing<W>();
}
template <>
QWidget* Open<BankerWindow>(EveryTextWorld& w) {
    auto* banker = w.registry.ShowUnlessShowing<BankerWindow>();
    banker->LoadHouse(w.PositionOfTheListing());
    return banker;
}
template <>
QWidget* Open<ListingBrowserWindow>(EveryTextWorld& w) {
    auto* browser = w.registry.ShowUnlessShowing<ListingBrowserWindow>();
    Control<QScrollBar>(browser, "HouseSelect")->setValue(w.PositionOfTheListing());
    return browser;
}
template <>
QWidget* Open<MoveInWindow>(EveryTextWorld& w) {
    auto* units = w.registry.ShowUnlessShowing<MoveInWindow>();
    units->LoadHouse(0);
    return units;
}
template <>
QWidget* Open<OfferWindow>(EveryTextWorld& w) {
    OfferWindow::OpenNextOffer(w.registry);
    return w.registry.Find<OfferWindow>();
}
template <>
QWidget* Open<LoanScheduleWindow>(EveryTextWorld& w) {
    w.registry.ShowUnlessShowing<PortfolioWindow>();  // the schedule is of the home it shows
    return w.registry.ShowUnlessShowing<LoanScheduleWindow>();
}

struct Opening {
    QString name;
    QWidget* (*open)(EveryTextWorld&);
};

template <class W>
QString ClassName() {
    return QString::fromLatin1(W::staticMetaObject.className()).section(QStringLiteral("::"), -1);
}

template <class... Windows>
std::vector<Opening> Openings(WindowTypes<Windows...> /*every*/) {
    return {Opening{ClassName<Windows>(), &Open<Windows>}...};
}

// A tool tip as the player reads it: Qt renders a tip that looks like HTML
// as HTML.
QString TipAsRead(const QString& tip) {
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

TEST(RecordText, EveryWindowOfTheRegistryShowsMarkupLiterally) {
    int tipsWithTheText = 0;
    for (const Opening& opening : Openings(EveryWindow{})) {
        SCOPED_TRACE(opening.name.toStdString());
        OpenProbe probe;
        ASSERT_TRUE(probe.Watching());
        const QString text = QString::fromStdString(MarkupNamingThePicture(probe));
        EveryTextWorld world(text.toStdString());
        QWidget* window = opening.open(world);
        ASSERT_NE(window, nullptr);
        Render(window);

        for (QLabel* label : window->findChildren<QLabel*>())
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets << window;
        for (QWidget* widget : widgets) {
            const QString tip = widget->toolTip();
            if (tip.isEmpty()) continue;
            // Shown as the tool tip shows it: in a label of the automatic format.
            QLabel shown(tip);
            Render(&shown);
            EXPECT_FALSE(Qt::mightBeRichText(tip) && tip.contains(text))
                << widget->objectName().toStdString() << ": " << tip.left(200).toStdString();
            if (TipAsRead(tip).contains(text)) ++tipsWithTheText;
        }
        EXPECT_FALSE(probe.Opened());

        const QSize screen = window->screen()->availableGeometry().size();
        EXPECT_LE(window->width(), screen.width());
        EXPECT_LE(window->height(), screen.height());
    }
    // The tips were put to the test: cut texts showed whole in them.
    EXPECT_GT(tipsWithTheText, 0);
}

TEST(RecordText, EveryWindowFormIsInTheRegistrysList) {
    std::set<QString> listed;
    for (const Opening& opening : Openings(EveryWindow{})) listed.insert(opening.name);
    const QRegularExpression formClass(QStringLiteral("<class>(\\w+)</class>"));
    int forms = 0;
    QDirIterator files(QStringLiteral(DEEDWELL_WINDOW_FORMS), {QStringLiteral("*.ui")});
    while (files.hasNext()) {
        QFile form(files.next());
        ASSERT_TRUE(form.open(QIODevice::ReadOnly)) << form.fileName().toStdString();
        const QRegularExpressionMatch found = formClass.match(QString::fromUtf8(form.readAll()));
        ASSERT_TRUE(found.hasMatch()) << form.fileName().toStdString();
        EXPECT_TRUE(listed.count(found.captured(1)))
            << found.captured(1).toStdString() << " is not in ui/shell/WindowList.h";
        ++forms;
    }
    EXPECT_EQ(forms, static_cast<int>(listed.size()));
}

// -------------------------------------------------------- the game changed --

// What a window does when the game changes under it.
enum class Answer { Stays, Closes, ShowsTheNewGame };

struct Answers {
    const char* window;
    Answer afterASale;      // the homes after the sold one have moved up a row
    Answer afterGoingBack;  // the life is replaced by one of its earlier months
};

// What the player must see, whatever a class declares: after a sale no
// window shows a home by a row that now holds another, and after going back
// no window shows the life as it was. A new window gets its row here.
constexpr Answers kAnswers[] = {
    {"AddOnsWindow", Answer::Stays, Answer::Stays},
    {"BankerWindow", Answer::Stays, Answer::Closes},
    {"BorrowingWindow", Answer::Closes, Answer::Closes},
    {"ConstructionManagerWindow", Answer::Closes, Answer::Closes},
    {"ExtraPaymentWindow", Answer::Closes, Answer::Closes},
    {"GoalMissedWindow", Answer::Stays, Answer::Closes},
    {"GoalReachedWindow", Answer::Stays, Answer::Closes},
    {"HintWindow", Answer::Stays, Answer::Stays},
    {"HistoryWindow", Answer::Stays, Answer::ShowsTheNewGame},
    {"HomeWindow", Answer::Closes, Answer::Closes},
    {"LifeReportWindow", Answer::Stays, Answer::Closes},
    {"ListingBrowserWindow", Answer::Stays, Answer::Closes},
    {"LoadingWindow", Answer::Stays, Answer::Stays},
    {"LoanScheduleWindow", Answer::Closes, Answer::Closes},  // with the portfolio it belongs to
    {"MainScreen", Answer::Stays, Answer::ShowsTheNewGame},
    {"MarketTableWindow", Answer::Stays, Answer::Closes},
    {"MoveInWindow", Answer::Closes, Answer::Closes},
    {"MusicPlayerWindow", Answer::Stays, Answer::Stays},
    {"NewGameWindow", Answer::Stays, Answer::Stays},
    {"OfferWindow", Answer::Stays, Answer::Closes},  // the offer that sold closes it itself
    {"PortfolioWindow", Answer::Closes, Answer::Closes},
    {"RealtorWindow", Answer::Stays, Answer::Closes},
    {"RentalsWindow", Answer::Stays, Answer::Closes},
    {"RewindWindow", Answer::Stays, Answer::Closes},
    {"SaleWindow", Answer::Closes, Answer::Closes},
    {"SplashWindow", Answer::Stays, Answer::Stays},
};

const Answers* AnswersOf(const QString& window) {
    for (const Answers& answers : kAnswers)
        if (window == QLatin1String(answers.window)) return &answers;
    return nullptr;
}

// What a window shows of the game: its labels' texts and its charts' points.
std::vector<std::string> Shown(QWidget* window) {
    std::vector<std::string> shown;
    for (QLabel* label : window->findChildren<QLabel*>())
        shown.push_back((label->objectName() + QLatin1Char('=') + label->text()).toStdString());
    for (LineChart* chart : window->findChildren<LineChart*>())
        shown.push_back(chart->objectName().toStdString() + "=" +
                        std::to_string(chart->PointCount()));
    return shown;
}

// The world's life one month on, with less cash and a month of history, and
// saved there: going back to its first month replaces every figure a window
// shows.
void PlayOnAMonth(EveryTextWorld& w) {
    GameState& s = w.game.state;
    s.Cash = 12345;
    s.CurrentMonth = 2;
    HistoryRow row;
    row.month = 2;
    row.year = 2026;
    row.cash = 12345;
    row.netWorth = 98765;
    w.game.history.push_back(row);
    w.lives.GameChanged(w.game);
}

// "Go Back To This Month" on the life's first month, as the player does it.
void GoBackToTheFirstMonth(EveryTextWorld& w) {
    RewindWindow* rewind = w.registry.ShowUnlessShowing<RewindWindow>();
    auto* list = Control<QTreeWidget>(rewind, "MonthList");
    ASSERT_NE(list, nullptr);
    const QString first = Q(w.lives.Months().front().monthText);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (row->text(0).trimmed() != first) continue;
        list->setCurrentItem(row);
        Click(rewind, "GoBackButton");
        w.Settle();
        return;
    }
    FAIL() << "no row for " << first.toStdString();
}

void ExpectAnswer(Answer answer, const QPointer<QWidget>& window) {
    if (answer == Answer::Closes) {
        EXPECT_TRUE(window.isNull() || !window->isVisible());
    } else {
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible());
    }
}

TEST(GameSignals, ASaleClosesExactlyTheWindowsThatHoldHomesByRow) {
    for (const Opening& opening : Openings(EveryWindow{})) {
        SCOPED_TRACE(opening.name.toStdString());
        const Answers* answers = AnswersOf(opening.name);
        ASSERT_NE(answers, nullptr) << "say in kAnswers how the window answers a sale";
        EveryTextWorld world("Elm Street");
        const QPointer<QWidget> window = opening.open(world);
        ASSERT_FALSE(window.isNull());

        ASSERT_TRUE(CloseSale(world.game, 0, 180000).ShowTo(world.game.dialogs));
        world.Settle();
        ExpectAnswer(answers->afterASale, window);
    }
}

TEST(GameSignals, GoingBackLeavesNoWindowShowingTheLifeAsItWas) {
    for (const Opening& opening : Openings(EveryWindow{})) {
        SCOPED_TRACE(opening.name.toStdString());
        const Answers* answers = AnswersOf(opening.name);
        ASSERT_NE(answers, nullptr) << "say in kAnswers how the window answers going back";
        EveryTextWorld world("Elm Street");
        PlayOnAMonth(world);
        const QPointer<QWidget> window = opening.open(world);
        ASSERT_FALSE(window.isNull());
        const std::vector<std::string> before = Shown(window);

        GoBackToTheFirstMonth(world);
        ASSERT_EQ(CashOf(world.game.state), 50000);
        ASSERT_TRUE(world.game.history.empty());
        ExpectAnswer(answers->afterGoingBack, window);
        if (answers->afterGoingBack != Answer::ShowsTheNewGame || window.isNull()) continue;

        // It shows what it shows when opened on the month gone back to.
        const std::vector<std::string> reloaded = Shown(window);
        EXPECT_NE(reloaded, before);
        window->close();
        world.Settle();
        QWidget* fresh = opening.open(world);
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(reloaded, Shown(fresh));
    }
}

}  // namespace
}  // namespace deedwell::testing
