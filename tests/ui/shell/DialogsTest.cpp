// The Qt message boxes: icon, title, buttons and line ends of each kind.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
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

}  // namespace
}  // namespace deedwell::testing
