// The application's own global. It is built before the computing core's
// records (simulation/CoreGlobals.cpp), which the program's link puts after it,
// and destroyed after them.
#include "app/CVeltrixApp.h"

CVeltrixApp theApp;
