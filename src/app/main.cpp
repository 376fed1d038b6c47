// Deedwell: start-up. Picks the program directory, applies the look, and
// hands over to the splash window; from there the windows lead the way.

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/FirstPaintExit.h"
#include "audio/SdlPlayback.h"
#include "ui/shell/DataRoot.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/QtDialogs.h"
#include "ui/shell/Style.h"
#include "ui/windows/MusicPlayerWindow.h"
#include "ui/wiring/GameApp.h"

namespace {

namespace fs = std::filesystem;

// For measuring start-up only: DEEDWELL_EXIT_AFTER_FIRST_WINDOW=1 ends the
// program once its first window has painted. Nothing is written.
bool ExitAfterFirstWindow() {
    const char* value = std::getenv("DEEDWELL_EXIT_AFTER_FIRST_WINDOW");
    return value && std::strcmp(value, "1") == 0;
}

// A start-up message, before any window of the game; a folder's name is
// shown as it is, never read as markup.
void Tell(QMessageBox::Icon icon, const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());  // for a start from a terminal
    QMessageBox box(icon, QStringLiteral("Deedwell"), QString(), QMessageBox::Ok);
    deedwell::ui::SetMessageText(box, text);
    box.exec();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("deedwell"));
    // The program ends through the main screen's exit question or a start-up
    // window closed early, never because a window happened to be the last.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The splash's part of the style sheet only: the rest follows its first
    // paint, with the window icon.
    deedwell::ui::ApplyStartUpStyle(application);

    const fs::path executableDir = QCoreApplication::applicationDirPath().toStdString();
    deedwell::ui::DataRootPlaces places;
    places.executableDir = executableDir;
    places.installedData = executableDir.parent_path() / "share" / "deedwell";
    places.userData =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    const deedwell::ui::DataRootChoice choice = deedwell::ui::PrepareDataRoot(places);
    // Told before any window: a game without its data cannot be played, and
    // one that cannot keep what it saves must not pretend it does.
    if (!choice.playable || !choice.message.empty()) deedwell::ui::ApplyStyle(application);
    if (!choice.playable) {
        Tell(QMessageBox::Critical, choice.message);
        return EXIT_FAILURE;
    }
    if (!choice.message.empty()) Tell(QMessageBox::Warning, choice.message);
    const fs::path& root = choice.root;

    // The music outlives every window, so it is made before the game and
    // goes after it; without a sound device it stays silent.
    deedwell::audio::SdlPlayback playback;
    deedwell::ui::GameMusic music(playback);
    deedwell::ui::GameApp game(root);
    game.registry().music = &music;

    // The splash has no title bar or task-bar entry, so the icon can wait
    // until it shows; decoding it first would hold up the first paint. So
    // can the whole style sheet (the splash needs only its own rules) and
    // the saved lives, which no window needs before the new-game window.
    deedwell::AfterFirstPaint setIcon([&root, &application, &game] {
        deedwell::ui::ApplyStyle(application);
        const QPixmap icon = deedwell::ui::DecorPicture(root, "icon");
        if (!icon.isNull()) QApplication::setWindowIcon(QIcon(icon));
        game.OpenSavedLives();
    });
    application.installEventFilter(&setIcon);
    // Installed last, so it sees the first paint first: the measured run ends
    // before the icon is decoded, as the player's splash shows before it.
    deedwell::FirstPaintExit firstPaintExit;
    if (ExitAfterFirstWindow()) application.installEventFilter(&firstPaintExit);

    game.Start();
    return QApplication::exec();
}
