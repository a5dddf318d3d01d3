#pragma once
// The "Kriging Settings" sheet: its pages edit a working copy of the kriging
// settings and of the ".dig" rotation; only OK stores them.

#include "data/CParamsRotation.h"
#include "data/KrigeSettings.h"
#include "platform/qt/CPropertySheet.h"

class CKrigingPropertySheet : public CPropertySheet
{
    Q_OBJECT
public:
    explicit CKrigingPropertySheet(const char* pszCaption = "Kriging Settings");

    KrigeSettings m_settings;
    CParamsRotation m_digRotation;
};
