#include "ui/shell/WindowRegistry.h"

#include <QCoreApplication>
#include <QLayout>
#include <QScreen>
#include <QShortcut>
#include <vector>

namespace deedwell::ui {

namespace {

// The window's size, or as much of it as its screen has room for: a window
// wider or taller than the screen hides its own buttons. A layout that holds
// the window at the size its contents ask for lets go of it then.
QSize SizeOnScreen(QWidget* window) {
    const QSize wanted = window->size();
    const QScreen* screen = window->screen();
    if (!screen) return wanted;
    const QSize room = screen->availableGeometry().size();
    if (wanted.width() <= room.width() && wanted.height() <= room.height()) return wanted;
    if (QLayout* layout = window->layout())
        layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    return wanted.boundedTo(room);
}

}  // namespace

WindowRegistry::WindowRegistry(Game& game, QObject* parent)
    : QObject(parent),
      endProgram([] { QCoreApplication::exit(0); }),
      game_(game) {}

WindowRegistry::~WindowRegistry() {
    // Closing windows ask questions; at the end nothing may ask anything.
    quitting_ = true;
    std::vector<QPointer<QWidget>> alive;
    for (auto& [type, window] : windows_) alive.push_back(window);
    for (auto& window : alive) delete window.data();
}

void WindowRegistry::Adopt(std::type_index type, QWidget* window, bool escapeCloses) {
    // A window of this type that was closed but not yet deleted is replaced.
    auto it = windows_.find(type);
    if (it != windows_.end() && !it->second.isNull() && it->second != window) {
        it->second->deleteLater();
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    windows_[type] = window;
    window->adjustSize();
    // A window keeps the size it opens at, whatever it shows later: its
    // texts elide or wrap inside their boxes, and no picture in it scales.
    window->setFixedSize(SizeOnScreen(window));
    if (escapeCloses) {
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
        connect(escape, &QShortcut::activated, window, &QWidget::close);
    }
    CentreOnScreen(window);
    window->show();
}

void WindowRegistry::EndProgram() {
    if (quitting_) return;
    quitting_ = true;
    if (endProgram) endProgram();
}

QRect CentredFrame(const QRect& area, const QSize& frame) {
    QRect placed(QPoint(0, 0), frame);
    placed.moveCenter(area.center());
    return placed;
}

void CentreOnScreen(QWidget* window) {
    QScreen* screen = window->screen();
    if (!screen) return;
    window->move(
        CentredFrame(screen->availableGeometry(), window->frameGeometry().size()).topLeft());
}

}  // namespace deedwell::ui
