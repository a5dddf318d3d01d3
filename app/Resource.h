#pragma once
// Resource and command ids of the program's own windows and commands.

#include "platform/core/Types.h"

// Menu, accelerators, icon and document string of the main window.
constexpr UINT IDR_MAINFRAME = 128;

// Dialog templates.
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDD_SETTINGS_INPUT = 133;
constexpr UINT IDD_SETTINGS_ASSAY_NAMES = 137;

// Controls.
constexpr int IDC_ASSAY_NAMES_LIST = 1002;
constexpr int IDC_ADD_BUTTON = 1007;
constexpr int IDC_ASSAY_NAME = 1009;
constexpr int IDC_INPUT_3D = 1029;
constexpr int IDC_INPUT_2D = 1030;
constexpr int IDC_INPUT_THICKNESS = 1031;
constexpr int IDC_REMOVE_BUTTON = 1043;
constexpr int IDC_VERSION = 1172;

// Commands.
constexpr UINT ID_FILE_CLEARPROJECT = 32814;
