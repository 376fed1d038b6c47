#pragma once
// A player's name among other texts: in the list of saved lives, beside a
// month and a net worth, and in the band of a window about the life.
//
// A name is whatever the player typed, or whatever an older game saved. A
// tab or a line break in it would break its line; a right-to-left override
// would turn the month and the net worth after it backwards; a name as long
// as a page would push its window off the screen. So the name is shown with
// its control characters as spaces, without its direction overrides and
// embeddings, cut to a room of its own, and, when it reads right to left,
// set apart so that the rest of the line reads as it does without it.

#include <QFontMetrics>
#include <QString>

namespace deedwell::ui {

// A name of ordinary length, as wide as the room a listed name gets.
inline constexpr char kNameReserve[] = "Maximiliana Throckmorton-Fox";

// `name` with every control character (tab, line break, …) as a space and
// without the characters that override, embed or isolate a direction.
// Names longer than any the game lets a player type are cut with "…".
QString ShownName(const QString& name);

// ShownName(name), cut with "…" to the room of kNameReserve in `metrics`,
// and isolated (U+2068 … U+2069) when it holds right-to-left letters or
// digits, for a line that goes on after the name.
QString ListedName(const QString& name, const QFontMetrics& metrics);

}  // namespace deedwell::ui
