#pragma once
// Down to the module it builds on, and within its own: both fine.
#include "low/Low.h"
#include "top/high/Form.h"
