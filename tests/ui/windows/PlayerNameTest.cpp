// A player's name wherever a window lists it beside other texts: in the
// new-game window's saved lives, and in the bands of the Go back window and
// the Life Report. Whatever the name holds (a page of letters, a tab, a line
// break, a direction override, right-to-left letters, markup), its entry
// shows it on one line, cut to a room of its own, the month and net worth
// after it read left to right, and no window grows for it.

#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QTextLayout>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "common/Numbers.h"
#include "lives/Lives.h"
#include "ui/shell/ElidedLabel.h"
#include "ui/shell/ListedName.h"
#include "ui/shell/SavedLives.h"
#include "ui/windows/LifeReportWindow.h"
#include "ui/windows/NewGameWindow.h"
#include "ui/windows/RewindWindow.h"

namespace deedwell::testing {
namespace {

using namespace ui;

const QChar kEllipsis(0x2026);
const QString kIsolateStart(QChar(0x2068));
const QString kIsolateEnd(QChar(0x2069));

struct NameCase {
    const char* what;
    QString name;
    QString shown;  // as lists show it; empty: cut, with "…"
    bool isolated;  // set apart, for it reads right to left
};

const std::vector<NameCase>& Names() {
    static const std::vector<NameCase> names = {
        {"ordinary", QStringLiteral("Robin"), QStringLiteral("Robin"), false},
        {"140 letters", QString(140, u'W'), {}, false},
        {"a page", QString(100000, u'W'), {}, false},
        {"tab", QStringLiteral("Ann\tLee"), QStringLiteral("Ann Lee"), false},
        {"line breaks", QStringLiteral("Ann\r\nLee\u2028Fox"), QStringLiteral("Ann  Lee Fox"),
         false},
        {"right-to-left override", QStringLiteral("\u202EAnn Lee"), QStringLiteral("Ann Lee"),
         false},
        {"embedding left open", QStringLiteral("Ann \u202Bdel\u202D"), QStringLiteral("Ann del"),
         false},
        {"isolate left open", QStringLiteral("Ann \u2067Lee"), QStringLiteral("Ann Lee"), false},
        {"Arabic", QStringLiteral("ليلى حسن"), QStringLiteral("ليلى حسن"), true},
        {"Hebrew after an override", QStringLiteral("\u202Dדנה לוי 2"), QStringLiteral("דנה לוי 2"),
         true},
        {"markup", QStringLiteral("<b>Ann</b> <img src=x>"),
         QStringLiteral("<b>Ann</b> <img src=x>"), false},
    };
    return names;
}

// A life of the name in the store, and the store plugged in as the game
// does it.
struct NamedLife : UiGame {
    explicit NamedLife(const QString& name) {
        game.state.PlayerName = name.toStdString();
        game.state.Cash = 1000;
        registry.lives = &lives;
        lives.Open(saves.Path() / kStoreFileName);
        lives.StartNewLife();
        lives.GameChanged(game);
    }
    // What follows the name in its entry.
    QString Tail() const {
        const LifeSummary life = lives.RecentLives().front();
        return QString::fromStdString(" \u2014 " + life.monthText + " \u2014 " +
                                      Format(life.netWorth, "$#,##0"));
    }
    TempDir saves;
    SavedLives lives{game};
};

// `shown` is the name as the case expects it, or, for a name too long for
// its room, the name's start and "…" within the room.
void ExpectShown(const NameCase& c, const QString& shown, const QFontMetrics& metrics) {
    if (!c.shown.isEmpty()) {
        EXPECT_EQ(shown.toStdString(), c.shown.toStdString());
        return;
    }
    EXPECT_TRUE(shown.endsWith(kEllipsis)) << shown.toStdString();
    EXPECT_TRUE(c.name.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_GT(shown.size(), 10);
    EXPECT_LE(metrics.horizontalAdvance(shown),
              metrics.horizontalAdvance(QLatin1String(kNameReserve)));
}

// The text after `from` reads left to right, and stands right of all
// before it, in a line as the list draws it.
void ExpectReadsOnFrom(const QString& entry, qsizetype from, const QFont& font) {
    QTextLayout layout(entry, font);
    QTextOption leftToRight;
    leftToRight.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(leftToRight);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const qreal start = line.cursorToX(static_cast<int>(from));
    qsizetype rightOfTheRest = -1;  // the first character of the name that is not left of the rest
    for (qsizetype i = 0; i < from && rightOfTheRest < 0; ++i)
        if (line.cursorToX(static_cast<int>(i)) > start) rightOfTheRest = i;
    EXPECT_EQ(rightOfTheRest, -1) << "the name's character " << rightOfTheRest;
    qsizetype backwards =
        -1;  // the first character of the rest that is not right of the one before
    qreal previous = start;
    for (qsizetype i = from + 1; i <= entry.size() && backwards < 0; ++i) {
        const qreal x = line.cursorToX(static_cast<int>(i));
        if (x <= previous) backwards = i;
        previous = x;
    }
    EXPECT_EQ(backwards, -1) << "the entry's character " << backwards << " of " << entry.size();
}

TEST(PlayerName, TheSavedLivesListShowsEveryNameOnOneLineBeforeItsMonthAndNetWorth) {
    for (const NameCase& c : Names()) {
        SCOPED_TRACE(c.what);
        NamedLife life(c.name);
        auto* newGame = life.registry.ShowUnlessShowing<NewGameWindow>();
        auto* list = Control<QComboBox>(newGame, "SavedLives");
        ASSERT_EQ(list->count(), 1);
        const QString entry = list->itemText(0);
        const QString tail = life.Tail();
        ASSERT_TRUE(entry.endsWith(tail)) << entry.left(300).toStdString();
        QString name = entry.chopped(tail.size());
        EXPECT_EQ(name.startsWith(kIsolateStart) && name.endsWith(kIsolateEnd), c.isolated);
        if (c.isolated) name = name.mid(1).chopped(1);
        ExpectShown(c, name, list->fontMetrics());
        ExpectReadsOnFrom(entry, entry.size() - tail.size(), list->font());
    }
}

TEST(PlayerName, TheBandsOfGoBackAndTheLifeReportShowTheNameOnOneLine) {
    for (const NameCase& c : Names()) {
        SCOPED_TRACE(c.what);
        NamedLife life(c.name);
        auto* goBack = life.registry.ShowUnlessShowing<RewindWindow>();
        auto* report = life.registry.ShowUnlessShowing<LifeReportWindow>();
        for (auto* band : {Control<ElidedLabel>(goBack, "LifeName"),
                           Control<ElidedLabel>(report, "PlayerName")}) {
            ASSERT_NE(band, nullptr);
            EXPECT_EQ(band->textFormat(), Qt::PlainText);
            if (c.shown.isEmpty()) {
                // Cut to a few lines' worth before the label cuts it to its room.
                EXPECT_TRUE(c.name.startsWith(band->text().chopped(1)));
                EXPECT_LE(band->text().size(), 201);
            } else {
                EXPECT_EQ(band->text().toStdString(), c.shown.toStdString());
            }
        }
    }
}

// The windows that show the name, as wide and as tall as they are for an
// ordinary name, and on the screen.
TEST(PlayerName, NoNameWidensTheWindowsThatShowIt) {
    auto sizes = [](const QString& name) {
        NamedLife life(name);
        std::vector<std::string> opened;  // "width x height" of each
        for (QWidget* window :
             {static_cast<QWidget*>(life.registry.ShowUnlessShowing<NewGameWindow>()),
              static_cast<QWidget*>(life.registry.ShowUnlessShowing<RewindWindow>()),
              static_cast<QWidget*>(life.registry.ShowUnlessShowing<LifeReportWindow>())}) {
            QCoreApplication::processEvents();
            opened.push_back(std::to_string(window->width()) + " x " +
                             std::to_string(window->height()));
            EXPECT_LE(window->width(), window->screen()->availableGeometry().width());
        }
        return opened;
    };
    // An ordinary name as long as the room a name is given.
    const std::vector<std::string> ordinary = sizes(QLatin1String(kNameReserve));
    for (const NameCase& c : Names()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sizes(c.name), ordinary);
    }
}

// Forty letters hold a full name; the box takes no more.
TEST(PlayerName, ThePlayerTypesANameOfAtMostFortyCharacters) {
    UiGame g;
    auto* newGame = g.registry.ShowUnlessShowing<NewGameWindow>();
    auto* box = Control<QLineEdit>(newGame, "Text1");
    QTest::keyClicks(box, QString(60, u'W'));
    EXPECT_EQ(box->text(), QString(40, u'W'));
}

}  // namespace
}  // namespace deedwell::testing
