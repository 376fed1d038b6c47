#include "ui/shell/QtDialogs.h"

#include <QMessageBox>
#include <algorithm>

#include "ui/text/Text.h"

namespace deedwell::ui {

namespace {
// A box shows above every window, the unit window (kept on top) included.
int Run(QMessageBox& box) {
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return box.exec();
}

// What a box shows at most: about twelve lines of a box's usual width.
constexpr qsizetype kMostShownCharacters = 600;
constexpr int kMostShownLines = 12;
// A longer run of characters without a space gets a place to break after
// every this many: a box is about fifty characters wide.
constexpr qsizetype kLongestUnbrokenRun = 40;

constexpr QChar kBreakPoint(0x200B);  // a zero-width space
constexpr QChar kEllipsis(0x2026);

// The beginning of `text` that a box shows, ending in "…" (at a space when
// one is near), or the text itself when it is short enough.
QString Beginning(const QString& text) {
    qsizetype end = std::min(text.size(), kMostShownCharacters);
    bool atLineEnd = false;
    int lines = 1;
    for (qsizetype i = 0; i < end; ++i) {
        if (text[i] == QLatin1Char('\n') && ++lines > kMostShownLines) {
            end = i;
            atLineEnd = true;
        }
    }
    if (end == text.size()) return text;
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '), end - 1);
    if (!atLineEnd && space > end - 100 && space > 0) end = space;
    // Never between the two halves of a character.
    if (end > 0 && text[end - 1].isHighSurrogate()) --end;
    QString shown = text.left(end);
    while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
    return shown + kEllipsis;
}

// `text` with a place to break after every kLongestUnbrokenRun characters of
// a run without a space, never inside a character or before a mark that
// belongs to the one before it.
QString WithBreakPoints(const QString& text) {
    QString broken;
    broken.reserve(text.size() + text.size() / kLongestUnbrokenRun);
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestUnbrokenRun && !c.isLowSurrogate() && !c.isMark()) {
            broken += kBreakPoint;
            run = 1;
        }
        broken += c;
    }
    return broken;
}

}  // namespace

void SetMessageText(QMessageBox& box, const std::string& text) {
    // A name or an address from a record is plain text, never markup.
    box.setTextFormat(Qt::PlainText);
    const QString whole = MessageText(text);
    const QString beginning = Beginning(whole);
    box.setText(WithBreakPoints(beginning));
    if (beginning != whole) box.setDetailedText(whole);
}

namespace {

// The plain boxes carry the application's own name.
constexpr const char* kApplicationTitle = "Deedwell";
// What GameTitle holds once the defaults are set.
constexpr const char* kFallbackGameTitle = "Tarnwick Game";
}  // namespace

std::string QtDialogs::GameTitle() const {
    if (state_ && !state_->GameTitle.empty()) return state_->GameTitle;
    return kFallbackGameTitle;
}

void QtDialogs::ShowMessage(const std::string& text) {
    QMessageBox box(QMessageBox::Information, LabelCaption(GameTitle()), QString(),
                    QMessageBox::Ok);
    SetMessageText(box, text);
    Run(box);
}

void QtDialogs::ShowPlain(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, Q(kApplicationTitle), QString(), QMessageBox::Ok);
    SetMessageText(box, text);
    Run(box);
}

bool QtDialogs::AskYesNo(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, LabelCaption(title), QString(),
                    QMessageBox::Yes | QMessageBox::No);
    SetMessageText(box, text);
    return Run(box) == QMessageBox::Yes;
}

}  // namespace deedwell::ui
