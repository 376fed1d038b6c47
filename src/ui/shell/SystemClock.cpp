/*
 * Reads the machine's local date and time through Qt for the game's Clock.
 */
#include "ui/shell/SystemClock.h"

#include <QDate>
#include <QTime>

namespace deedwell::ui {

int SystemClock::Year() const {
    return QDate::currentDate().year();
}

double SystemClock::SecondsSinceMidnight() const {
    // Milliseconds are divided by 1000.0, so 01:00:00.500 gives 3600.5 seconds.
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

}  // namespace deedwell::ui
