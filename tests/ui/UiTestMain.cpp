// The widget tests run inside one QApplication, offscreen unless told
// otherwise, on a screen of 1366 × 768: the smallest a player is likely to
// have, where a window that grows too wide hides its own buttons.

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTemporaryFile>

#include "ui/shell/Style.h"

namespace {
// The offscreen platform cannot raise windows and says so each time.
QtMessageHandler defaultHandler = nullptr;
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    defaultHandler(type, context, text);
}

// The offscreen platform reads its screens from a file named after its name.
void UseLaptopScreen(QTemporaryFile& config) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen") return;
    if (!config.open()) return;
    config.write(R"({"screens": [{"name": "Laptop", "x": 0, "y": 0,
                     "width": 1366, "height": 768, "logicalDpi": 96}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}
}  // namespace

int main(int argc, char** argv) {
    defaultHandler = qInstallMessageHandler(QuietOffscreenNotes);
    QTemporaryFile screens;
    UseLaptopScreen(screens);
    QApplication application(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    deedwell::ui::ApplyStyle(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
