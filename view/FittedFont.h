#pragma once
// A font made from a stored LOGFONT for one drawing, made smaller step by step
// while what it writes does not fit the room it has: a small window or a
// narrow page keeps every text readable and apart instead of cutting it off.

#include "platform/core/Types.h"

#include <functional>

class CDC;
class CFont;

// Creates the font from lfStored and selects it into the context; while
// fits() (measuring with the font selected) says no, the font is made again
// smaller. The stored size is kept whenever it fits. Returns the font's
// LOGFONT as made; the last try stays selected when none fits.
LOGFONT SelectFittedFont(CDC& dc, const LOGFONT& lfStored, CFont& font, const std::function<bool()>& fits);
