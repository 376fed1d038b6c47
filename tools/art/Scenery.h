#pragma once
// The decorative pictures the windows show: title card, loading and add-on
// backgrounds, the offers indicator, the signs, the goal pictures, the hint
// picture, the music player's icons, the new-game background and the icon.

#include <QString>

namespace art {

bool SaveScenery(const QString& dataDir);

// The application icon at the sizes a desktop's icon theme asks for, as
// ICON_DIR/<n>x<n>/apps/deedwell.png; painted at each size, not scaled.
bool SaveDesktopIcons(const QString& iconDir);

}  // namespace art
