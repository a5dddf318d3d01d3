#pragma once
// Puts the program's windows behind every question the computing core asks:
// message boxes, file dialogs, progress windows, the shell, the flat-file
// dialogs and the rotation dialog. Called once at start-up, on the GUI thread,
// after the QApplication exists.

void InstallWindowedHandlers();
