#pragma once
// A game with its windows on test fakes: the shipped listings and rentals in
// a temporary program directory, scripted chance, a fixed clock, recorded
// message boxes, and the real window registry. Ending the program is
// recorded instead of done.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "state/Game.h"
#include "state/GameState.h"
#include "support/Fakes.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/windows/LoadingWindow.h"
#include "ui/wiring/QtScreens.h"

namespace deedwell::testing {

struct UiGame {
    UiGame() {
        shell.CopyShippedRecords();
        screens.AttachRegistry(&registry);
        registry.endProgram = [this] { ++endRequests; };
        InitDefaults(game.state);
    }
    ~UiGame() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Lets closed windows go, as the event loop would between two clicks.
    void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TestGame shell;  // program directory, chance, clock and message boxes
    ui::QtScreens screens;
    Game game{shell.records, shell.random, shell.clock, shell.dialogs, screens};
    ui::WindowRegistry registry{game};
    int endRequests = 0;
};

// The control `name` of `window`; fails the test when there is none.
template <class T>
T* Control(QWidget* window, const char* name) {
    T* control = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(control, nullptr) << "no control " << name;
    return control;
}

inline void Click(QWidget* window, const char* buttonName) {
    QWidget* button = Control<QWidget>(window, buttonName);
    if (button) QTest::mouseClick(button, Qt::LeftButton);
}

inline std::string TextOf(QWidget* window, const char* labelName) {
    auto* label = Control<QLabel>(window, labelName);
    return label ? label->text().toStdString() : std::string("<missing>");
}

// What the loading window showed while it waited, and for how long.
struct LoadingWait {
    std::string status;
    int ms = 0;
    bool operator==(const LoadingWait&) const = default;
};

// Ticks the loading window's timer by hand, one step after the other, until
// the window is gone (at most `steps` ticks); returns each wait it started.
inline std::vector<LoadingWait> RunLoadingWindow(ui::LoadingWindow* loading, int steps = 100) {
    std::vector<LoadingWait> waits;
    QPointer<ui::LoadingWindow> window(loading);
    for (int step = 0; step < steps && window && window->isVisible(); ++step) {
        window->Timer1Tick();
        if (!window || !window->isVisible()) break;
        auto* timer = window->findChild<QTimer*>("Timer1");
        EXPECT_TRUE(timer && timer->isActive()) << "a step that starts no wait";
        waits.push_back({TextOf(window, "Status"), timer ? timer->interval() : -1});
    }
    return waits;
}

}  // namespace deedwell::testing
