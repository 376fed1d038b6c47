#include "ui/shell/ListedName.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace deedwell::ui {

namespace {

// Longer than any name fits in its room, however narrow its letters; a name
// from an older game may run to thousands.
constexpr qsizetype kLongestShownName = 200;

const QChar kEllipsis(0x2026);
const QChar kFirstStrongIsolate(0x2068);
const QChar kPopDirectionalIsolate(0x2069);

bool SetsDirection(char16_t c) {
    // LRE, RLE, PDF, LRO, RLO; LRI, RLI, FSI, PDI.
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool BreaksLine(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

// The start of `text` up to `length`, never in the middle of a character as
// the player sees it.
QString Start(const QString& text, qsizetype length) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(length);
    if (!graphemes.isAtBoundary()) graphemes.toPreviousBoundary();
    return text.left(graphemes.position());
}

bool ReadsRightToLeft(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::direction(c)) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirAN:
                return true;
            default:
                break;
        }
    }
    return false;
}

}  // namespace

QString ShownName(const QString& name) {
    const bool tooLong = name.size() > kLongestShownName;
    const QString kept = tooLong ? Start(name, kLongestShownName) : name;
    QString shown;
    shown.reserve(kept.size() + 1);
    for (const QChar c : kept) {
        if (SetsDirection(c.unicode())) continue;
        shown += BreaksLine(c) ? QChar(u' ') : c;
    }
    if (tooLong) shown += kEllipsis;
    return shown;
}

QString ListedName(const QString& name, const QFontMetrics& metrics) {
    const QString shown = ShownName(name);
    const QString cut = metrics.elidedText(shown, Qt::ElideRight,
                                           metrics.horizontalAdvance(QLatin1String(kNameReserve)));
    if (!ReadsRightToLeft(cut)) return cut;
    return kFirstStrongIsolate + cut + kPopDirectionalIsolate;
}

}  // namespace deedwell::ui
