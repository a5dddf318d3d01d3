#pragma once
// The font that a graph record's text starts with until the user picks another.

#include "platform/core/Types.h"

// "Courier New" of nHeight tenths of a point, normal weight, every other member 0.
LOGFONT CourierNewFont(LONG nHeight);
