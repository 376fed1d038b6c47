// Its own module's header, and one outside every module: both fine.
#include "low/Low.h"
#include "ui_Form.h"
