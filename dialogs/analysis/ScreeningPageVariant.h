#pragma once
// How one member of the sample-screening page family differs from the model
// page of the variogram sheet: its template, texts, when its "Format..."
// buttons are enabled, and what it shows for a stored method outside 0 to 3.

#include "platform/core/Types.h"

class ColumnLayout;
class CParamsRotation;
class CString;

struct ScreeningPageVariant
{
    // When a "Format..." button is enabled.
    enum class FormatRule
    {
        // A radio enables its method's button; showing the page needs the name too.
        Method,
        // The method and a file name, for a radio as for showing the page.
        MethodAndName,
        // A radio enables its method's button only with a name; showing the
        // page enables each button by its own name, whatever the method.
        Name,
    };
    // What showing the page does with a stored method outside 0 to 3.
    enum class UnknownMethod
    {
        ResetToNone,   // stored back as 0 and shown as None
        ShownAsNone,   // kept, shown and enabled as None
        ShownAsNoRadio // kept, no radio checked, nothing enabled
    };

    // The variogram sheet's "Sample Screening" page.
    static ScreeningPageVariant Variogram();
    static ScreeningPageVariant Histogram();
    static ScreeningPageVariant Scattergram();
    static ScreeningPageVariant CompositeExport();
    // The kriging sheet's "Kriging Limits" page.
    static ScreeningPageVariant KrigingLimits();
    // The simulation sheet's "Simulation Limits" page, whose block file is a node
    // file; its sheet binds no rotation.
    static ScreeningPageVariant SimulationLimits();
    // The screening of the simulation sheet's "Variable" page: as the limits,
    // with the "Screen distribution points" box.
    static ScreeningPageVariant SimulationVariable();

    UINT nIDTemplate = 186;
    const char* pszCaption = "Sample Screening";
    const char* pszGroupTitle = "Screening Method";
    const char* pszBlockRadio = "Block File";
    bool bShowNote = true;
    FormatRule formatRule = FormatRule::Method;
    UnknownMethod unknownMethod = UnknownMethod::ResetToNone;
    // "Format..." opens the layout on the name the page shows, not on the one
    // last written into the sheet's copy.
    bool bFormatShownName = false;
    // A check box under the methods, enabled with every method but None; none when null.
    const char* pszMethodCheck = nullptr;
};

// The fields of a sheet's working copy that the page edits. A null rotation
// hides the ".dig" layout's "rotate" box and offers no rotation.
struct ScreeningFields
{
    int* pnMethod = nullptr;
    CString* pstrL3DFile = nullptr;
    CString* pstrDigFile = nullptr;
    CString* pstrBlockFile = nullptr;
    ColumnLayout* pBlockLayout = nullptr;
    ColumnLayout* pDigLayout = nullptr;
    CParamsRotation* pDigRotation = nullptr;
    // The variant's check box, when it has one.
    int* pnMethodCheck = nullptr;
};
