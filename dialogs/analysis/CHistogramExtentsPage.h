#pragma once
// The "Extents" page of the "Histogram Settings" sheet (template 155).

#include "dialogs/analysis/CCompositeExtentsPage.h"

class CHistogramExtentsPage : public CCompositeExtentsPage
{
public:
    static constexpr UINT IDD = 155;

    CHistogramExtentsPage() : CCompositeExtentsPage(IDD) {}
};
