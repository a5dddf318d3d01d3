#pragma once
// The "Extents" page of the "Scattergram Settings" sheet (template 156).

#include "dialogs/analysis/CCompositeExtentsPage.h"

class CCorrelogramExtentsPage : public CCompositeExtentsPage
{
public:
    static constexpr UINT IDD = 156;

    CCorrelogramExtentsPage() : CCompositeExtentsPage(IDD) {}
};
