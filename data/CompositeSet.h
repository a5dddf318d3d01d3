#pragma once
// A collection of composites with the description of their columns, the
// per-assay minimum and maximum, the data extents and the rotations applied on
// import and export. The project's loaded composites are g_compositeSet.

#include "data/CParamsRotation.h"
#include "data/Composite.h"
#include "data/LoadDataItem.h"
#include "data/NumericConstants.h"
#include "data/base_classes/VelUserFlatFile.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <memory>
#include <string>
#include <vector>

class BlockModel;
class CArchive;
class CorrelationSettings;
class EnvelopeSet;
class FlatFileReader;
class HistogramSettings;
class KrigeSettings;
class ProjectSettings;

class CompositeSet
{
public:
    // Leading fixed columns of a composite row: name, X, Y, Z.
    static constexpr LONG kFixedColumns = 4;
    // The load flag of every import: the rows read replace the composites of
    // the set; with any other flag they are appended after them.
    static constexpr int kReplaceComposites = 3;
    static constexpr int kExportStopped = -1;

    CompositeSet();
    // A new set with its own description and load-column records, then operator=.
    CompositeSet(const CompositeSet& cs);
    // Moving takes everything, the description included.
    CompositeSet(CompositeSet&& cs) noexcept;
    // Copies the data; the description and the load-column records of the
    // target stay its own.
    CompositeSet& operator=(const CompositeSet& cs);
    CompositeSet& operator=(CompositeSet&& cs) noexcept;
    ~CompositeSet();

    // Removes the composites and the per-assay extremes; columns, extents,
    // rotations and description stay.
    void DeleteComposites();
    // An empty set without assays; the column lists, the output layout, the
    // rotations and the description stay.
    void ResetToDefaults();
    // Recomputes the per-assay extremes of the assays of the project of settings.
    void UpdateAssayData(const ProjectSettings& settings);
    // Smallest (largest) value of an assay over every composite of the array;
    // 9e30 (-9e30) for an empty set.
    double CalcAssayMinimum(LONG nAssayIndex) const;
    double CalcAssayMaximum(LONG nAssayIndex) const;

    // Shell sorts of the composites start..finish by a coordinate; equal keys
    // are never exchanged with each other. 1 sorted, 0 a range refused.
    // SortZ accepts a single element, SortY and SortX need two.
    int SortZ(LONG nStartIndex, LONG nFinishIndex, BOOL bSortAscending);
    int SortY(LONG nStartIndex, LONG nFinishIndex, BOOL bSortAscending);
    int SortX(LONG nStartIndex, LONG nFinishIndex, BOOL bSortAscending);
    // The same sort of the array passed in, by one assay's value.
    static int SortByAssay(CArray<Composite, Composite>& composites, LONG nStartIndex, LONG nFinishIndex,
                           LONG nAssayIndex, BOOL bSortAscending);

    // Loading starts from a new set's state and reads an item only from the
    // document version that introduced it: nothing of a former project
    // survives in what an older document lacks. The composites loaded get
    // nProjectAssays normal scores, the assay count of the project they join.
    BOOL Serialize(CArchive& ar, LONG nDocumentVersion, LONG nProjectAssays);
    // The four fixed columns, every column table of one size, a count of
    // composites within the array, the per-assay extremes of the assay count,
    // every composite with a value and a logarithm of each assay, and finite
    // extents, extremes, coordinates, values and logarithms.
    bool HoldsTogether() const;

    // Import of a composite file chosen through the flat-file library, with an
    // optional rotation of the coordinates, into the project of settings. 1
    // when composites were loaded; a refused, cancelled or stopped import
    // leaves the set, its description and the project's flags and limits as
    // they were.
    int AnalyzeCompositeDatasetText(int flag, ProjectSettings& settings);
    // The same import into this set alone, as a distribution set of the
    // settings sheets takes it: settings (the project's kind, its assays'
    // names and missing values) are only read, so that nothing of the project
    // changes whatever the sheet ends with.
    int ReadCompositeDatasetText(int flag, const ProjectSettings& settings);
    // Reads the rows of a reader standing before its first row, in the columns
    // of the kind of the project of settings, as the project's composites; 1
    // loaded, 0 refused or stopped (the set unchanged).
    int LoadComposites(int flag, bool rotate_data, FlatFileReader& drv, ProjectSettings& settings);
    // Writes the composites within the export limits of settings and outside
    // the envelopes over blockModel to a file chosen through the flat-file
    // library. 1 written, 0 when no file was chosen, opened or completely
    // written, kExportStopped when Escape stopped it: the former file, the
    // composites and the set's description are then as they were.
    int ExportComposites(const ProjectSettings& settings, const EnvelopeSet& envelopes,
                         const BlockModel& blockModel);
    // Lets the user edit the composites as a table in the program associated
    // with comma-separated files, in the columns of the project of settings;
    // true when the edited table replaced them.
    bool ViewComposites(ProjectSettings& settings);
    // After a load: the results flags of settings cleared, the screening and
    // export limits of the three records set from the loaded data
    // (statistics/CompositeSetStatisticsReset.cpp).
    void clearStatisticalData(ProjectSettings& settings, HistogramSettings& histogramSettings,
                              CorrelationSettings& correlationSettings);

    // The "Calculate Variograms" run on g_projectSettings, screening through
    // g_krigeSettings, g_blockModel and g_envelopeSet
    // (statistics/CompositeSetVariograms.cpp): screens the composites, forms
    // every pair of the accepted ones and computes the experimental variograms.
    // 1 after a run, also one that Escape cut short; 0 when it was refused,
    // with nothing changed. In a 3-D project the composites stay sorted by Z.
    int ScreenCompositesForVariograms();
    // The last step of that run: turns the sums of the directions of settings
    // into variograms, graph points and extents and writes the lag tables to
    // the analysis log. Returns 1. Called once per run, as it divides the sums
    // in place.
    int CalculateVariograms(ProjectSettings& settings);

    // The "Calculate Histograms" run on g_projectSettings and g_histogramSettings
    // (statistics/CompositeSetHistograms.cpp): screens the composites and gives
    // every computed assay its moments, classes, percentiles and cumulative
    // lists. 1 after a run; 0 when it was refused, with nothing changed.
    int ScreenCompositesForHistograms();
    // The "Calculate Scattergrams" run on g_projectSettings and
    // g_correlationSettings (statistics/CompositeSetScattergrams.cpp): screens
    // the composites for every scattergram, marks the ones each variant uses and
    // computes the pairs' statistics. 1 after a run; 0 when it was refused, with
    // nothing changed.
    int ScreenCompositesForCorrelograms();

    // Variogram screening (statistics/CompositeSetScreening.cpp).
    // Gives every composite its normal score of every assay of the project,
    // mapped through the assay's distribution: its external set when the
    // settings choose one for a normal-score variogram, else this set.
    void CalculateNormalScores(const ProjectSettings& settings);

    // The working copy of a kriging run (kriging/CompositeSetKriging.cpp), on
    // the run's kriging settings, block model and envelopes.
    // Removes every composite the run may not use, turns the kriged values
    // into indicators or logarithms as the kriging type asks, takes them into
    // the per-assay extremes and writes the sample log; the envelopes place
    // each composite as a project of kind nInputDataType has it, and a
    // project without elevation has no Z extent to be outside of. Returns 1.
    LONG ScreenCompositesForKriging(KrigeSettings& settings, const BlockModel& blockModel,
                                    const EnvelopeSet& envelopes, int nInputDataType);
    // Sorts the set by Z and records for each bench the window of composites
    // the search ellipsoid can reach from it (m_aBenchFirst, m_aBenchLast).
    // In a project of kind nInputDataType without elevation every composite
    // is within reach of every bench, and the set keeps its order.
    // 0, with nothing done, for a set of fewer than two composites.
    int CalcCompositeRangeForBenches(KrigeSettings& settings, const BlockModel& blockModel,
                                     int nInputDataType);
    // The composites of bench iz's window that lie within the ellipsoid's Z
    // reach of the bench, on the windows and the settings they were made with.
    LONG CountInBenchWindow(const KrigeSettings& settings, const BlockModel& blockModel, LONG iz,
                            int nInputDataType) const;
    // Narrows a bench window startSearch..endSearch, sorted by Y, to the
    // composites the ellipsoid can reach from the row of blocks with Y index
    // column. Both windows include the composites on their edges and end at
    // the first one beyond (or at the last one). Returns 1.
    int CalcCompositeRangeForColumn(const KrigeSettings& settings, const BlockModel& blockModel, LONG column,
                                    LONG startSearch, LONG endSearch, LONG& minIndex, LONG& maxIndex);

    LONG m_nNbAssays = 0;
    // Composites loaded; held apart from the array's size.
    LONG m_nNbComposites = 0;
    int m_bSortedByZ = 0;
    LONG m_nNbColumns = kFixedColumns;
    // Description of the composite file; owned.
    std::unique_ptr<VelUserFlatFile> m_pFlatFile;
    // The fixed columns, then one per assay.
    CArray<CString, const CString&> m_aColumnNames;
    CArray<CString, const CString&> m_aColumnDisplayNames;
    CArray<LONG, LONG> m_aColumnPositions;
    CArray<LONG, LONG> m_aColumnLengths;
    LONG m_nReserved1 = 0;
    LONG m_nReserved2 = 0;
    CArray<LONG, LONG> m_aColumnDecimals;
    CArray<double, double> m_aAssayMax;
    CArray<double, double> m_aAssayMin;
    CArray<Composite, Composite> m_aComposites;
    CArray<LONG, LONG> m_aBenchLast;
    CArray<LONG, LONG> m_aBenchFirst;
    double m_dMaxX = kUnsetLow;
    double m_dMaxY = kUnsetLow;
    double m_dMaxZ = kUnsetLow;
    double m_dMinX = kUnsetHigh;
    double m_dMinY = kUnsetHigh;
    double m_dMinZ = kUnsetHigh;
    CParamsRotation m_importRotation;
    CParamsRotation m_exportRotation;
    CArray<LoadDataItem, const LoadDataItem&> m_aLoadDataItems;

private:
    // How the assay cells of a grade-times-thickness project are read: as
    // grades, which the thickness multiplies, or as the stored products.
    enum class AssayCells
    {
        grades,
        storedProducts,
    };

    // The load of the public LoadComposites into this set alone; settings are
    // only read.
    int LoadComposites(int flag, bool rotate_data, FlatFileReader& drv, AssayCells cells,
                       const ProjectSettings& settings);
    // The import of both public entries, into this set alone.
    int ReadDatasetText(int flag, const ProjectSettings& settings);
    // After a load of the project's own composites: every assay's data limits
    // of settings from the loaded values, and its composites-loaded flag raised.
    void SetLoadedProjectState(ProjectSettings& settings) const;
    // Steps of LoadComposites, run on the copy that an import fills.
    bool AjustRotationParams(int flag, bool rotate);
    int LoadCompositesFlatFile(bool bRotateData, FlatFileReader& drv, AssayCells cells,
                               const ProjectSettings& settings);
    // Takes the data of a filled copy; the description and the load-column records stay.
    void TakeLoadedData(CompositeSet&& loaded);
    // The columns a composite file has in a project of the kind given: every
    // column name but the Z coordinate's in a 2-D project.
    std::vector<std::string> FileColumnNames(int nInputDataType) const;
    // The description given those columns, from the one passed.
    std::unique_ptr<VelUserFlatFile> DescribeFileColumns(std::unique_ptr<VelUserFlatFile> current,
                                                         int nInputDataType) const;

    // operator= but for the composites, which the target keeps.
    void CopyAllButComposites(const CompositeSet& cs);
    // The export once its description is made: the file chosen and written.
    int WriteExportFile(const ProjectSettings& settings, const EnvelopeSet& envelopes,
                        const BlockModel& blockModel);

    void SerializeItems(CArchive& ar, LONG nDocumentVersion, LONG nProjectAssays);
    void SerializeComposites(CArchive& ar, LONG nProjectAssays);
    void SerializeAssayExtremes(CArchive& ar);
};

extern CompositeSet g_compositeSet;
