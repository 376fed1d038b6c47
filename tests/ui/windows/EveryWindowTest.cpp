// What every window of the game promises, checked on every window the
// registry knows: a text from a record or from the player that looks like
// HTML is shown as the characters it is, in labels and in tool tips, a
// picture it names is never opened, and the window fits on the screen. The
// list of windows is the registry's own, so a new window is held to the same.

#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMetaObject>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "RecordWorld.h"
#include "lives/Lives.h"
#include "music/FakePlayback.h"
#include "ui/shell/GameMusic.h"
#include "ui/shell/SavedLives.h"
#include "ui/shell/WindowList.h"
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

}  // namespace
}  // namespace deedwell::testing
