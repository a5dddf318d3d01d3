#pragma once
// Today's local date as the program prints it on graphs and reports: "%d-%m-%Y".

#include "platform/core/CString.h"

CString TodayText();
