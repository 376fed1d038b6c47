/*
 * Shows a Told's notices through the Dialogs port in order: Plain boxes through ShowPlain, every
 * other box through ShowMessage.
 */
#include "state/Told.h"

namespace deedwell {

void Tell(Dialogs& dialogs, const Told& told) {
    for (const Notice& notice : told.notices) {
        if (notice.box == Notice::Box::Plain) {
            dialogs.ShowPlain(notice.text);
        } else {
            dialogs.ShowMessage(notice.text);
        }
    }
}

}  // namespace deedwell
