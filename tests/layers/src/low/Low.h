#pragma once
// Reaches up to the module that builds on it: the one fault of this tree.
#include "top/high/High.h"
