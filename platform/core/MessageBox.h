#pragma once
// The framework's message box: button and icon codes, the answers, and the call
// that core code makes. What the user sees is up to the installed UserInteraction.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <vector>

// Buttons (low four bits of the type).
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_TYPEMASK = 0x000F;

// Icons.
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0x00F0;

// Which button answers Enter.
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_DEFMASK = 0x0F00;

// Answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Shows the text with the buttons and icon of nType and returns the answer
// (IDOK, IDYES, ...). The help id is accepted for the framework's signature only.
// The time the box stays open is a wait of the user (RunClock), not a run's work.
int AfxMessageBox(const CString& strText, UINT nType = MB_OK, UINT nIDHelp = 0);

// The answers of the buttons of nType, left to right.
std::vector<int> MessageBoxButtons(UINT nType);

// The answer of the button that Enter presses (MB_DEFBUTTONn, the first when out of range).
int MessageBoxDefaultAnswer(UINT nType);

// The answer when the box is closed without a button: Cancel, else No, else Abort, else OK.
int MessageBoxEscapeAnswer(UINT nType);
