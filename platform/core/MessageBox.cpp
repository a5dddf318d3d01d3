#include "platform/core/MessageBox.h"

#include "platform/core/RunClock.h"
#include "platform/core/UserInteraction.h"

#include <algorithm>

int AfxMessageBox(const CString& strText, UINT nType, UINT /*nIDHelp*/)
{
    // A run that asks is not working while the box is open.
    const UserWait wait;
    return GetUserInteraction().ShowMessageBox(strText, nType);
}

std::vector<int> MessageBoxButtons(UINT nType)
{
    switch (nType & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

int MessageBoxDefaultAnswer(UINT nType)
{
    const std::vector<int> buttons = MessageBoxButtons(nType);
    const size_t nDefault = (nType & MB_DEFMASK) >> 8;
    return nDefault < buttons.size() ? buttons[nDefault] : buttons.front();
}

int MessageBoxEscapeAnswer(UINT nType)
{
    const std::vector<int> buttons = MessageBoxButtons(nType);
    for (int nAnswer : {IDCANCEL, IDNO, IDABORT})
        if (std::find(buttons.begin(), buttons.end(), nAnswer) != buttons.end())
            return nAnswer;
    return IDOK;
}
