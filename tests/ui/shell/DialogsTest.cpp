// The Qt message boxes: icon, title, buttons and line ends of each kind,
// and a box that stays on the screen whatever its text.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <iostream>
#include <string>

#include "state/GameState.h"
#include "ui/shell/QtDialogs.h"

namespace deedwell::testing {
namespace {

struct SeenBox {
    std::string title;
    std::string text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Answers the next modal box with `answer` once it is up, noting what it shows.
void AnswerNextBox(SeenBox& seen, QMessageBox::StandardButton answer) {
    QTimer::singleShot(0, [&seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle().toStdString(), box->text().toStdString(), box->icon(),
                box->standardButtons()};
        box->button(answer)->click();
    });
}

TEST(QtDialogs, EachKindOfBoxLooksAsTheGameExpects) {
    GameState state;
    InitDefaults(state);
    ui::QtDialogs dialogs;
    dialogs.AttachState(&state);
    SeenBox seen;

    AnswerNextBox(seen, QMessageBox::Ok);
    dialogs.ShowMessage("First line\r\nSecond line");
    EXPECT_EQ(seen.title, "Tarnwick Game");
    EXPECT_EQ(seen.text, "First line\nSecond line");
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);

    AnswerNextBox(seen, QMessageBox::Ok);
    dialogs.ShowPlain("One Of Your Homes is Paid Off!");
    EXPECT_EQ(seen.title, "Deedwell");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);

    AnswerNextBox(seen, QMessageBox::No);
    EXPECT_FALSE(dialogs.AskYesNo("Tarnwick Game", "Are you sure you want to exit?"));
    EXPECT_EQ(seen.title, "Tarnwick Game");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);

    AnswerNextBox(seen, QMessageBox::Yes);
    EXPECT_TRUE(dialogs.AskYesNo("Would you like to make the repairs?", "Fix it?"));
    EXPECT_EQ(seen.title, "Would you like to make the repairs?");
}

// The boxes wear the game's style sheet: its ground, its type and its
// buttons, the ones the windows have.
TEST(QtDialogs, BoxesWearTheGamesLook) {
    GameState state;
    InitDefaults(state);
    ui::QtDialogs dialogs;
    dialogs.AttachState(&state);
    QColor ground;
    QColor buttonFace;
    double textSize = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ground = box->grab().toImage().pixelColor(2, 2);
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        const QImage face = ok->grab().toImage();
        buttonFace = face.pixelColor(face.width() / 2, 4);
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            textSize = label->font().pointSizeF();
        }
        ok->click();
    });
    dialogs.ShowMessage("You dont have the available funds.");
    EXPECT_EQ(ground, QColor(0xe9, 0xef, 0xec));
    EXPECT_EQ(buttonFace, QColor(0x2f, 0x6f, 0x62));
    EXPECT_DOUBLE_EQ(textSize, 10.5);
}

// A question longer than a line wraps inside its box, every word of it shown.
TEST(QtDialogs, ALongTextWrapsInsideItsBox) {
    GameState state;
    InitDefaults(state);
    ui::QtDialogs dialogs;
    dialogs.AttachState(&state);
    const QString text = QStringLiteral(
        "Go back to the start of June 2026?  Your life goes on from there; the months after "
        "it stay as a line of their own.");
    QRect needed;
    QRect given;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        given = label->contentsRect();
        needed = label->fontMetrics().boundingRect(QRect(0, 0, given.width(), 100000),
                                                   Qt::TextWordWrap, text);
        box->button(QMessageBox::No)->click();
    });
    dialogs.AskYesNo("Tarnwick Game", text.toStdString());
        EXPECT_LE(needed.width(), given.width());
    EXPECT_LE(needed.height(), given.height()) << "the text needs more lines than its box shows";
}

// What a box showed, and how big it was before and after its details opened.
struct BoxSeen {
    QString shown;
    QString details;
    QSize size;
    QSize withDetails;
    bool fitsItsText = false;
};

// The text of the box's label fits the room the label is given: no line is
// wider than the box, and no line is cut off at its foot.
bool FitsItsText(QMessageBox* box) {
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return false;
    const QRect given = label->contentsRect();
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, given.width(), 100000),
                                                           Qt::TextWordWrap, label->text());
    return needed.width() <= given.width() && needed.height() <= given.height();
}

// Notes what the next box shows and its size, opens its details if it has
// any, and closes it.
void MeasureNextBox(BoxSeen& seen) {
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QCoreApplication::processEvents();
        seen.shown = box->text();
        seen.details = box->detailedText();
        seen.size = box->frameGeometry().size();
        seen.withDetails = seen.size;
        seen.fitsItsText = FitsItsText(box);
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) != QMessageBox::ActionRole) continue;
            button->click();  // "Show Details..."
            QCoreApplication::processEvents();
            seen.withDetails = box->frameGeometry().size();
        }
        box->done(0);
    });
}

// Whatever a box is asked to show (a record of a hundred thousand letters,
// the hundred lines of a database check, a path without a space) it fits a
// screen of 1366 × 768 with its buttons; a long text shows its beginning,
// and the whole of it is under "Show Details...".
TEST(QtDialogs, AnyTextKeepsItsBoxOnTheScreen) {
    QString check = QStringLiteral("lives.sqlite is damaged (*** in database main ***");
    for (int page = 175; page < 275; ++page)
        check += QStringLiteral("\nPage %1: btreeInitPage() returns error code 11").arg(page);
    QString prose;
    while (prose.size() < 5000) prose += QStringLiteral("The market turns over every month.  ");
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"a sentence", QStringLiteral("You dont have the available funds.")},
        {"a check's hundred lines", check + QStringLiteral(").")},
        {"a name of a hundred thousand letters",
         QStringLiteral("You sold ") + QString(100000, QLatin1Char('W'))},
        {"a path without a space",
         QStringLiteral("Deedwell cannot start: its data folder /home/") +
             QString(40, QLatin1Char('d')).append(QLatin1Char('/')).repeated(8) +
             QStringLiteral(" is missing pictures/.")},
        {"a word of five hundred letters", QString(500, QLatin1Char('m'))},
        {"five thousand characters of prose", prose},
        {"fifty short lines", QStringLiteral("a line\n").repeated(50)},
        {"wide letters without a space", QString(2000, QChar(0x6F22))},
        {"pictures of two halves", QString::fromUtf8("\xF0\x9F\x8F\xA0").repeated(700)},
    };
    GameState state;
    InitDefaults(state);
    ui::QtDialogs dialogs;
    dialogs.AttachState(&state);
    QSize largest;
    for (const auto& c : cases) {
        const std::string text = c.text.toStdString();
        const std::function<void()> boxes[] = {
            [&] { dialogs.ShowMessage(text); },
            [&] { dialogs.ShowPlain(text); },
            [&] { dialogs.AskYesNo("Tarnwick Game", text); },
        };
        for (const auto& show : boxes) {
            SCOPED_TRACE(c.what);
            BoxSeen seen;
            MeasureNextBox(seen);
            show();
            for (const QSize size : {seen.size, seen.withDetails}) {
                EXPECT_GT(size.width(), 0);
                EXPECT_LE(size.width(), 1366);
                EXPECT_LE(size.height(), 768);
                largest = largest.expandedTo(size);
            }
            EXPECT_TRUE(seen.fitsItsText) << "the text does not fit its box";
            QString shown = seen.shown;
            shown.remove(QChar(0x200B));  // the places to break show as nothing
            if (shown == c.text) {
                EXPECT_TRUE(seen.details.isEmpty());
            } else {
                ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
                shown.chop(1);
                EXPECT_TRUE(c.text.startsWith(shown)) << shown.toStdString();
                EXPECT_GT(shown.size(), 50);
                EXPECT_EQ(seen.details, c.text);
            }
        }
    }
    std::cout << "the largest box: " << largest.width() << " × " << largest.height() << "\n";
}

}  // namespace
}  // namespace deedwell::testing
