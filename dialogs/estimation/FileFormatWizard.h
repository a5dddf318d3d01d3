#pragma once
// The wizard buttons that the file-format pages show when they become active.

#include "platform/core/Types.h"

// The input layout page: Finish alone as the only page, Back and Finish as the
// last of several, Next alone elsewhere.
DWORD InputFormatWizardButtons(int nPageCount, int nPageIndex);
// The output layout page: Finish, with Back when the sheet has other pages.
DWORD OutputFormatWizardButtons(int nPageCount);
