#pragma once
// Small helpers for the standard controls.

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QStringList>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace deedwell::ui {

// The row of the entry the player selected, -1 when none is. (The current row
// alone is not enough: a list sets it when it merely receives the focus.)
inline int SelectedRow(const QListWidget* list) {
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

// The same for a list over a model.
inline int SelectedRow(const QListView* list) {
    const QItemSelectionModel* selection = list->selectionModel();
    if (!selection || !selection->hasSelection()) return -1;
    return selection->selection().first().top();
}

// Colours a label by its "tone" (the style sheet says which colour each tone
// is) and repaints it in that colour at once.
inline void SetTone(QLabel* label, const char* tone) {
    label->setProperty("tone", tone);
    label->style()->unpolish(label);
    label->style()->polish(label);
}

// A picture or label that acts as a button: it takes the focus with Tab, and
// IsActivation tells when it is pressed.
inline void MakeClickable(QLabel* label) {
    label->setCursor(Qt::PointingHandCursor);
    label->setFocusPolicy(Qt::StrongFocus);
}

// A left click, or Return, Enter or Space while it has the focus.
inline bool IsActivation(const QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// Gives a word-wrapping label `width` pixels wide the height of the tallest
// of `samples`, so that its window need not grow for any of them.
inline void ReserveWrappedHeight(QLabel* label, int width, const QStringList& samples) {
    label->ensurePolished();
    const QMargins margins = label->contentsMargins();
    const int chrome = 2 * label->frameWidth() + 2 * label->margin();
    width -= chrome + margins.left() + margins.right();
    int height = 0;
    for (const QString& sample : samples) {
        const QRect box = label->fontMetrics().boundingRect(QRect(0, 0, std::max(width, 1), 100000),
                                                            Qt::TextWordWrap, sample);
        height = std::max(height, box.height());
    }
    label->setMinimumHeight(height + chrome + margins.top() + margins.bottom());
}

}  // namespace deedwell::ui
