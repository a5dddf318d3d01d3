#pragma once
// The desktop's opener (xdg-open), which finds the program associated with a
// file's kind and starts it on the file.

#include "platform/core/ShellExecute.h"

class QString;

// Runs the opener on the file and answers by its exit status: Started when a
// program took the file, NoAssociation when the opener is missing, found no
// program for the file or could not start it.
ShellOpenResult RunDesktopOpener(const QString& filePath);
