#include "app/DateText.h"

#include <ctime>

CString TodayText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char szDate[16] = {};
    std::strftime(szDate, sizeof szDate, "%d-%m-%Y", &local);
    return CString(szDate);
}
