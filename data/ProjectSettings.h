#pragma once
// The project's settings and state record. One instance, g_projectSettings,
// is read and written field by field by every part of the program; the
// document version it carries is what every record's archive tests on loading.

#include "data/AssayInfo.h"
#include "data/AssayMoves.h"
#include "data/ColumnLayout.h"
#include "data/CompositeSet.h"
#include "data/Direction.h"
#include "data/NumericConstants.h"
#include "data/RelativeVariogramCell.h"
#include "data/Variogram.h"
#include "data/ViewHandle.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;

// Document version written by every save; a record's item introduced with
// version N is read only from documents of version N or later.
constexpr int kCurrentDocumentVersion = 1014;

// Relative-variogram cells along one axis: the variogram settings give an
// axis at most 100 cell steps and one cell more.
constexpr int kMaxRelativeVariogramCellsPerAxis = 101;

// All zeros until the view records the font of its screen; new variogram-graph
// fonts start as a copy of it.
extern LOGFONT g_defaultLogFont;

// The settings and state that every copy of the record takes, assignment and
// CopySettingsData alike, member by member.
struct ProjectSettingsState
{
    // View and dialog state
    int m_bDirectionsDialogOpen = 0;
    int m_bVariogramDisplayDialogOpen = 0;
    int m_bModellingDialogOpen = 0;
    int m_bGraphPropertiesDialogOpen = 0;
    int m_bScattergramPropertiesDialogOpen = 0;
    int m_bHistogramPropertiesDialogOpen = 0;
    int m_bGraphToolbarVisible = 1;
    int m_bViewToolbarVisible = 1;
    int m_bExtentsDialogOpen = 0;
    CString m_strReserved;

    // Project state
    int m_bProjectOpen = 0;
    int m_bSettingsDefined = 0;
    int m_bCompositesLoaded = 0;
    int m_bVariogramsCalculated = 0;
    int m_bHistogramsCalculated = 0;
    int m_bScattergramsCalculated = 0;
    int m_bUseMaxDx = 0;
    int m_bUseMaxDy = 0;
    int m_bUseMaxDz = 0;
    // Per assay: 1 when its normal-score distribution comes from the external
    // set of ProjectSettings::m_aDistributionComposites.
    CArray<int, int> m_aUseExternalDistribution;
    int m_nInputDataType = 0;
    int m_nNbAssays = 0;
    int m_nNbDirections = 0;

    // Variogram computation
    double m_dCellSizeX = 1000.0;
    double m_dCellSizeY = 1000.0;
    double m_dCellSizeZ = 1000.0;
    int m_nNbCellsX = 0;
    int m_nNbCellsY = 0;
    int m_nNbCellsZ = 0;
    double m_dMaxDx = 1.0;
    double m_dMaxDy = 1.0;
    double m_dMaxDz = 1.0;
    CString m_strLogFile;
    int m_nDataLoggingLevel = 0;
    int m_nSamplePrintingLevel = 0;
    double m_dVarioMinX = kUnsetLow;
    double m_dVarioMinY = kUnsetLow;
    double m_dVarioMinZ = kUnsetLow;
    double m_dVarioMaxX = kUnsetHigh;
    double m_dVarioMaxY = kUnsetHigh;
    double m_dVarioMaxZ = kUnsetHigh;
    CArray<Direction> m_aDirections;

    // Variogram graph appearance
    CString m_strGraphTitle;
    CString m_strXAxisTitle = "Distance";
    CString m_strYAxisTitle = "Gamma";
    COLORREF m_crTitle = 0;
    COLORREF m_crAxisText = 0;
    COLORREF m_crPointLabels = 0;
    COLORREF m_crLegend = 0;
    COLORREF m_crBackground = RGB(255, 255, 255);
    COLORREF m_crAxes = 0;
    LOGFONT m_lfAxis;
    LOGFONT m_lfTitle;
    LOGFONT m_lfLegend;
    LOGFONT m_lfPointLabels;
    int m_bGridLines = 1;
    int m_bLegend = 0;

    // Graph state
    int m_nVariogramType = 0;
    int m_nHistogramScale = 0;
    int m_nScattergramType = 0;
    int m_nModellingComponent = -1;
    int m_nActiveItem = 0;
    int m_nPointLabels = 0;
    int m_nGraphKind = 3; // 0 variogram, 1 histogram, 2 scattergram, 3 none
    double m_dReserved = 1.0;
    double m_dZoomMinX = kUnsetHigh;
    double m_dZoomMaxX = kUnsetLow;
    double m_dZoomMinY = kUnsetHigh;
    double m_dZoomMaxY = kUnsetLow;
    int m_nLastScattergram = 0;
    int m_nLastScattergramType = 0;
    int m_nLastHistogram = 0;
    int m_nLastHistogramScale = 0;
    int m_nLastVariogram = 0;
    int m_nLastVariogramType = 0;

    // Variogram sample screening
    int m_nScreeningMethod = 0;
    CString m_strScreeningBlockFile;
    CString m_strScreeningDigFile;
    CString m_strScreeningL3DFile;
    ColumnLayout m_screeningBlockLayout = ColumnLayout::DefaultBlockFile();
    ColumnLayout m_screeningDigLayout = ColumnLayout::DefaultDigFile();

    // Filtered composite export
    int m_nExportScreeningMethod = 0;
    CString m_strExportFile;
    CString m_strExportBlockFile;
    CString m_strEnvelopeFile;
    CString m_strExportL3DFile;
    double m_dExportMinX = -10000.0;
    double m_dExportMinY = -10000.0;
    double m_dExportMinZ = -10000.0;
    double m_dExportMaxX = 10000.0;
    double m_dExportMaxY = 10000.0;
    double m_dExportMaxZ = 10000.0;
    CArray<double, double> m_aAssayMinLimits;
    CArray<double, double> m_aAssayMaxLimits;
    ColumnLayout m_exportBlockLayout = ColumnLayout::DefaultBlockFile();
    ColumnLayout m_exportDigLayout = ColumnLayout::DefaultDigFile();
    ColumnLayout m_exportColumnLayout;
};

// The stored results: what assignment copies and CopySettingsData leaves as the target has them.
struct ProjectStoredResults
{
    CArray<Direction> m_aSavedDirections;
    CArray<RelativeVariogramCell> m_aCells;
    // [kind][assay]: 0 absolute, 1 logarithmic, 2 relative, 3 normal scores.
    CArray<CArray<Variogram>> m_aModelVariograms;
    CArray<Variogram> m_aSavedVariograms;
};

class ProjectSettings : public ProjectSettingsState, public ProjectStoredResults
{
public:
    // Default colours of new directions, taken by list index modulo 7.
    static constexpr int kNbDirectionColours = 7;

    ProjectSettings();
    // Copies what operator= copies; the rest keeps the constructor's defaults,
    // except the working directory, which stays empty.
    ProjectSettings(const ProjectSettings& p);
    ProjectSettings& operator=(const ProjectSettings& p);
    virtual ~ProjectSettings();

    // The settings without the stored results, for the settings sheets' working
    // copies: the stored directions, the cells, the fitted models and the model
    // library of the target stay as they are.
    void CopySettingsData(const ProjectSettings& p);
    // A new project: every field to its reset value; the environment, the zoom
    // request and the five column layouts stay.
    void ResetToDefaults();
    // Empties the results and closes the view's dialogs; the settings stay.
    void ClearSettings();
    // Applies the edited list of assays: assays no longer named are removed with
    // every per-assay entry of the record and of the project's composites, new
    // names are appended, and every kept entry moves with its assay. Returns 1.
    BOOL UpdateAssayData(const CArray<CString, const CString&>& astrNames,
                         const CArray<double, double>& adDefaults, const CArray<double, double>& adMissings,
                         CompositeSet& composites);
    // The same for a new list whose entry i is the assay moves[i], or a new
    // assay (kNewAssay) of the name, default and missing value of entry i.
    // Kept assays keep their own records: a rename is made on the record
    // first, and the composites' columns take the records' names.
    void MoveAssays(const AssayMoves& moves, const CArray<CString, const CString&>& astrNames,
                    const CArray<double, double>& adDefaults, const CArray<double, double>& adMissings,
                    CompositeSet& composites);
    // Stores the record, or loads it from a document of version m_nDocumentVersion.
    // A load that fails, or whose record does not hold together, leaves the record as it was.
    BOOL Serialize(CArchive& ar);
    // One entry per assay in the assay and external-distribution lists, and at
    // least one pair of export limits per assay; the directions in use among the
    // directions, a known kind of input data, relative-variogram cell counts the
    // variogram settings can give, finite extents, cell sizes, distances and
    // limits, and every assay holding together.
    bool HoldsTogether() const;

    // Neither copied nor archived: assignment leaves the target's own values,
    // the copy constructor gives the defaults.
    CString m_strWorkingDirectory;
    ViewHandle* m_pView = nullptr;
    int m_nDocumentVersion = 0;
    int m_bUpdateZoomLevel = 0;
    int m_bRefillGraphTypeCombo = 1;
    int m_bRefillAssayCombo = 1;
    int m_bRefillVarioCombo = 1;
    int m_bZoomExtentsValid = 0;
    COLORREF m_acrDirectionColours[kNbDirectionColours] = {
        RGB(0, 0, 0),     RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(0, 0, 255),
        RGB(255, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255),
    };

    // Copied by rules of their own.
    // Assignment refills the list with new records, which start outside any
    // variogram run; CopySettingsData assigns the target's records in place.
    CArray<AssayInfo> m_aAssays;
    // Per assay, the external normal-score distribution, copied with the file
    // description that a composite set's own assignment leaves behind.
    CArray<CompositeSet> m_aDistributionComposites;

private:
    void CopyDistributionComposites(const ProjectSettings& p);
    void CopyLayouts(const ProjectSettings& p);
    void SetDefaultFonts(const char* pszTitleFace);
    void ResetDialogFlags();

    // The archive, in its order.
    void SerializeFields(CArchive& ar);
    void SerializeState(CArchive& ar);
    void SerializeAppearance(CArchive& ar);
    void SerializeLists(CArchive& ar);
    void SerializeScreening(CArchive& ar);
    void SerializeExport(CArchive& ar);
    void SerializeDistributions(CArchive& ar);
};

extern ProjectSettings g_projectSettings;
