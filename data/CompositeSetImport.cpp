// Reading composite files into a set: the file's choice, the column check, the
// rotation prompt and the row loop.
#include "data/AssayValueRange.h"
#include "data/CDialogRotationParams.h"
#include "data/CompositeSet.h"
#include "data/CompositeSetStatusText.h"
#include "data/FileOpenMessage.h"
#include "data/InputDataType.h"
#include "data/NumericHelpers.h"
#include "data/ProjectSettings.h"
#include "data/base_classes/UserFlatFileDialogs.h"
#include "data/base_classes/UserFlatFileFactory.h"
#include "platform/core/CProgressTextDlg.h"
#include "platform/core/CWaitCursor.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/core/UserInteraction.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace
{
// What a reader's getDouble gives for a cell it cannot read.
constexpr double kReaderDefault = -999.0;
// Start of the data extents of a load.
constexpr double kLoadExtentLow = -1e37;
constexpr double kLoadExtentHigh = 1e37;
// A logarithm below this is a real one, which the thickness multiplies.
constexpr double kLargestRealLogarithm = 1e31;
// Margin of the data limits of an assay whose values are all equal.
constexpr double kConstantAssayMargin = 0.1;
constexpr LONG kRowsPerProgressText = 100;
// What LoadCompositesFlatFile returns when Escape stopped it.
constexpr int kLoadCancelled = -1;

// A missing value as the questions show it: a whole number.
long MissingValueAsLong(double dMissing)
{
    if (!std::isfinite(dMissing))
        return 0;
    const double whole = std::trunc(dMissing);
    if (whole <= static_cast<double>(LONG_MIN))
        return LONG_MIN;
    if (whole >= static_cast<double>(LONG_MAX))
        return LONG_MAX;
    return static_cast<long>(whole);
}

// The columns of a row that the project's kind expects.
LONG ExpectedColumnCount(const ProjectSettings& settings, LONG nFixedColumns)
{
    const LONG expected = settings.m_nNbAssays + nFixedColumns;
    return settings.m_nInputDataType == kInputData2D ? expected - 1 : expected;
}

// More columns are read from the first ones when the user agrees; fewer are refused.
bool AcceptColumnCount(int nColumns, LONG nExpected)
{
    if (nColumns > nExpected)
        return AfxMessageBox("The file contains more columns than necessities.\n\nDo you want to realize the "
                             "import by using the first ones?",
                             MB_YESNO | MB_ICONQUESTION) != IDNO;
    if (nColumns < nExpected)
    {
        AfxMessageBox("The file does not contain enough columns. Import failed.", MB_ICONSTOP);
        return false;
    }
    return true;
}

// One pass of the row loop over a reader: the columns' replace-all answers
// and what the rows' cells mean.
struct RowLoop
{
    FlatFileReader& drv;
    CompositeSet& set;
    const ProjectSettings& settings;
    bool bRotate;
    bool bGradeThickness;
    bool bStoredProducts;
    // X, Y, Z, then one per assay.
    std::vector<bool> abReplaceAll;
};

// X, Y and Z, in the order of a row.
constexpr size_t kCoordinateColumns = 3;
constexpr size_t kCoordinateZ = 2;

// A reader whose own get fails by throwing ends the row loop like a read error.
template <class Get> bool ReadGuarded(Get&& get)
{
    try
    {
        get();
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

// The question about an unreadable cell, which takes the missing value; the line
// is the file's, so that the user finds the cell in an editor.
int AskAboutUnreadableCell(const CString& strColumn, LONG nLine, double dMissing)
{
    CString text;
    text.Format("Error in numeric parsing when reading \"%s\" at line %ld.\nThis value was replaced by the "
                "missing value (%ld).\nDo you want to replace all (don't show this message again)?",
                strColumn.GetString(), static_cast<long>(nLine), MissingValueAsLong(dMissing));
    return AfxMessageBox(text, MB_YESNOCANCEL | MB_ICONSTOP);
}

// One numeric cell: its number, or the missing value, after a question unless
// the column's replace-all answer was Yes. False stops the loop.
bool ReadNumericCell(RowLoop& loop, size_t nColumn, const CString& strColumn, double dMissing, double& value)
{
    const bool readable = loop.drv.isDouble();
    if (loop.drv.inError())
        return false;
    value = dMissing;
    if (readable)
        return ReadGuarded([&] { value = loop.drv.getDouble(kReaderDefault); });
    if (loop.abReplaceAll[nColumn])
        return true;
    const int answer = AskAboutUnreadableCell(strColumn, loop.drv.lineNumber(), dMissing);
    if (answer == IDYES)
        loop.abReplaceAll[nColumn] = true;
    return answer != IDCANCEL;
}

bool ReadPosition(RowLoop& loop, DPoint3D& pos)
{
    static constexpr const char* kCoordinateNames[kCoordinateColumns] = {"X coordinates", "Y coordinates",
                                                                         "Z coordinates"};
    double* coordinates[kCoordinateColumns] = {&pos.m_dX, &pos.m_dY, &pos.m_dZ};
    const bool b2D = loop.settings.m_nInputDataType == kInputData2D;
    for (size_t c = 0; c < kCoordinateColumns; ++c)
    {
        if (c == kCoordinateZ && b2D)
        {
            pos.m_dZ = 0.0;
            continue;
        }
        if (!ReadNumericCell(loop, c, kCoordinateNames[c], kMissingCoordinate, *coordinates[c]))
            return false;
    }
    if (loop.bRotate)
    {
        loop.set.m_importRotation.RotatePoint(pos, pos);
        // A rotation of coordinates near the largest double can overflow.
        for (double* coordinate : coordinates)
            if (!std::isfinite(*coordinate))
                *coordinate = kMissingCoordinate;
    }
    return true;
}

void WidenExtents(CompositeSet& set, const DPoint3D& pos)
{
    set.m_dMaxX = std::max(set.m_dMaxX, pos.m_dX);
    set.m_dMaxY = std::max(set.m_dMaxY, pos.m_dY);
    set.m_dMaxZ = std::max(set.m_dMaxZ, pos.m_dZ);
    set.m_dMinX = std::min(set.m_dMinX, pos.m_dX);
    set.m_dMinY = std::min(set.m_dMinY, pos.m_dY);
    set.m_dMinZ = std::min(set.m_dMinZ, pos.m_dZ);
}

// The name of an assay's column; a set whose columns were never named after
// the project's assays takes the assay's own name.
CString AssayColumnName(const CompositeSet& set, const CArray<AssayInfo>& assays, LONG nAssay)
{
    const INT_PTR column = set.m_nNbColumns + nAssay;
    if (column < set.m_aColumnNames.GetSize())
        return set.m_aColumnNames[column];
    return assays[nAssay].m_strName;
}

// An assay's value and logarithm from its cell. In a grade-times-thickness
// project the logarithm kept is that of the grade times the thickness, not that
// of the product; a stored product is taken as it stands and its grade found
// back for the logarithm. A product or a quotient beyond the range of a double
// is no value: the cell counts as missing. A missing cell keeps the value and
// logarithm of the missing value as it stands: times a thickness it would pass
// for a grade that no screening could tell from the others.
void StoreAssayValue(const RowLoop& loop, double dCell, double dThickness, const AssayInfo& assay,
                     double& value, double& logarithm)
{
    double grade = dCell;
    value = dCell;
    if (loop.bGradeThickness)
    {
        if (loop.bStoredProducts)
            grade = dThickness != 0.0 ? dCell / dThickness : dCell;
        else
            value = dCell * dThickness;
    }
    logarithm = LogarithmOfValue(grade);
    if (loop.bGradeThickness && logarithm < kLargestRealLogarithm)
        logarithm *= dThickness;
    if (assay.IsMissing(dCell) || !std::isfinite(value) || !std::isfinite(grade) || !std::isfinite(logarithm))
    {
        value = assay.m_dMissingValue;
        logarithm = LogarithmOfValue(assay.m_dMissingValue);
    }
}

bool ReadAssays(RowLoop& loop, Composite& composite)
{
    CompositeSet& set = loop.set;
    const CArray<AssayInfo>& assays = loop.settings.m_aAssays;
    for (LONG i = 0; i < set.m_nNbAssays; ++i)
    {
        const double missing = assays[i].m_dMissingValue;
        double cell = missing;
        const size_t column = kCoordinateColumns + static_cast<size_t>(i);
        if (!ReadNumericCell(loop, column, AssayColumnName(set, assays, i), missing, cell))
            return false;
        StoreAssayValue(loop, cell, composite.m_pos.m_dZ, assays[i], composite.m_aValues[i],
                        composite.m_aLogs[i]);
        set.m_aAssayMax[i] = std::max(set.m_aAssayMax[i], composite.m_aValues[i]);
        set.m_aAssayMin[i] = std::min(set.m_aAssayMin[i], composite.m_aValues[i]);
    }
    return true;
}

// The current row into the working composite; false stops the loop.
bool ReadRow(RowLoop& loop, Composite& composite)
{
    if (!ReadGuarded([&] { composite.m_strName = loop.drv.getString(); }) || loop.drv.inError())
        return false;
    if (!ReadPosition(loop, composite.m_pos))
        return false;
    WidenExtents(loop.set, composite.m_pos);
    return ReadAssays(loop, composite);
}

// The data limits an import gives an assay: the range of its present values.
// A missing cell is no grade, so these limits never take in the missing value:
// the margin of an assay of one value stops short of it on its side, and an
// assay without any value gets limits one and two margins above its missing
// value, which take in nothing the file holds (and differ: equal limits would
// let a scattergram's Y or a histogram take every value).
ValueRange ImportedDataLimits(const CompositeSet& set, LONG nAssay, double dMissing)
{
    const std::optional<ValueRange> present = AssayValueRange(set, nAssay, dMissing);
    if (!present)
        return {dMissing + kConstantAssayMargin, dMissing + 2.0 * kConstantAssayMargin};
    ValueRange limits = *present;
    if (limits.dMin == limits.dMax)
    {
        limits.dMin -= kConstantAssayMargin;
        limits.dMax += kConstantAssayMargin;
        if (WithinLimits(dMissing, limits.dMin, present->dMin))
            limits.dMin = present->dMin;
        if (WithinLimits(dMissing, present->dMax, limits.dMax))
            limits.dMax = present->dMax;
    }
    return limits;
}

// Every analysis' data limits of an assay from its loaded values.
void SetAssayDataLimits(const CompositeSet& set, CArray<AssayInfo>& assays)
{
    for (LONG i = 0; i < set.m_nNbAssays; ++i)
    {
        AssayInfo& assay = assays[i];
        const ValueRange limits = ImportedDataLimits(set, i, assay.m_dMissingValue);
        assay.m_dVarioMaxValue = assay.m_dHistMaxValue = assay.m_dScatMaxValue = limits.dMax;
        assay.m_dVarioMinValue = assay.m_dHistMinValue = assay.m_dScatMinValue = limits.dMin;
    }
}
} // namespace

std::vector<std::string> CompositeSet::FileColumnNames(int nInputDataType) const
{
    constexpr INT_PTR kZColumn = 3;
    const bool b2D = nInputDataType == kInputData2D;
    std::vector<std::string> names;
    for (INT_PTR c = 0; c < m_aColumnNames.GetSize(); ++c)
        if (!(b2D && c == kZColumn))
            names.push_back(m_aColumnNames[c].str());
    return names;
}

std::unique_ptr<VelUserFlatFile> CompositeSet::DescribeFileColumns(std::unique_ptr<VelUserFlatFile> current,
                                                                   int nInputDataType) const
{
    const std::vector<std::string> names = FileColumnNames(nInputDataType);
    std::vector<LONG> types(names.size(), kFlatFileDouble);
    if (!types.empty())
        types[0] = kFlatFileText;
    const std::vector<double> missing(names.size(), kMissingCoordinate);
    return UserFlatFileFactoryEx(std::move(current), names.data(), types.data(), missing.data(),
                                 static_cast<LONG>(names.size()));
}

int CompositeSet::AnalyzeCompositeDatasetText(int flag, ProjectSettings& settings)
{
    TraceScope trace("CompositeSet::AnalyzeCompositeDatasetText(int flag)");
    const int result = ReadDatasetText(flag, settings);
    if (result == 1)
        SetLoadedProjectState(settings);
    return result;
}

int CompositeSet::ReadCompositeDatasetText(int flag, const ProjectSettings& settings)
{
    TraceScope trace("CompositeSet::ReadCompositeDatasetText(int flag)");
    return ReadDatasetText(flag, settings);
}

int CompositeSet::ReadDatasetText(int flag, const ProjectSettings& settings)
{
    // The choice is made on a copy of the description, which replaces the set's
    // own only when the composites are loaded.
    auto current = m_pFlatFile ? std::make_unique<VelUserFlatFile>(*m_pFlatFile) : nullptr;
    std::unique_ptr<VelUserFlatFile> description =
        DescribeFileColumns(std::move(current), settings.m_nInputDataType);
    if (!UserFlatFileImport(description, "Composites File", "cmp"))
    {
        GetUserInteraction().ShowStatusText(CompositeImportStoppedText());
        return 0;
    }
    if (!description->openForReading())
    {
        ShowErrorOpeningFile(CString(description->getFullPath()));
        return 0;
    }
    const bool rotate = AfxMessageBox("Rotate the input coordinates?", MB_YESNO | MB_ICONQUESTION) != IDNO;
    const int result = LoadComposites(flag, rotate, *description, AssayCells::grades, settings);
    description->close();
    if (result == 1)
        m_pFlatFile = std::move(description);
    return result;
}

int CompositeSet::LoadComposites(int flag, bool rotate_data, FlatFileReader& drv, ProjectSettings& settings)
{
    const int result = LoadComposites(flag, rotate_data, drv, AssayCells::grades, settings);
    if (result == 1)
        SetLoadedProjectState(settings);
    return result;
}

void CompositeSet::SetLoadedProjectState(ProjectSettings& settings) const
{
    SetAssayDataLimits(*this, settings.m_aAssays);
    settings.m_bCompositesLoaded = 1;
}

int CompositeSet::LoadComposites(int flag, bool rotate_data, FlatFileReader& drv, AssayCells cells,
                                 const ProjectSettings& settings)
{
    TraceScope trace("CompositeSet::LoadComposites( int flag, bool rotate_data, FlatFileReader &drv )");
    drv.readLine();
    if (!AcceptColumnCount(drv.countColumns(), ExpectedColumnCount(settings, m_nNbColumns)))
        return 0;
    // The rows are read into a copy, which replaces this set only once every
    // row is read: a refused or stopped load leaves the set as it was. The
    // composites that the rows replace are not copied: they would double the
    // memory and hold the load up before its window shows.
    CompositeSet loaded;
    loaded.CopyAllButComposites(*this);
    // A replacing load grows its array by the rows it reads: room sized by
    // the set it replaces would cost a small file as much as that set.
    if (flag != kReplaceComposites)
        loaded.m_aComposites = m_aComposites;
    if (!loaded.AjustRotationParams(flag, rotate_data))
        return 0;
    const int nLoaded = loaded.LoadCompositesFlatFile(rotate_data, drv, cells, settings);
    if (nLoaded == kLoadCancelled)
    {
        GetUserInteraction().ShowStatusText(CompositeImportStoppedText());
        return 0;
    }
    if (nLoaded != 1)
    {
        CString text;
        // The reader stands on the row that stopped the load.
        text.Format("Syntax error at composite #%i.", static_cast<int>(drv.lineNumber()));
        AfxMessageBox(text, MB_ICONSTOP);
        return 0;
    }
    if (loaded.m_nNbComposites <= 1)
        loaded.m_bSortedByZ = 1;
    TakeLoadedData(std::move(loaded));
    return 1;
}

bool CompositeSet::AjustRotationParams(int flag, bool rotate)
{
    TraceScope trace("CompositeSet::AjustRotationParams(int flag, bool rotate)");
    if (rotate && EditRotation(m_importRotation) == IDCANCEL)
        return false;
    if (flag == kReplaceComposites)
    {
        const CWaitCursor wait;
        m_nNbComposites = 0;
        m_aComposites.RemoveAll();
    }
    return true;
}

int CompositeSet::LoadCompositesFlatFile(bool bRotateData, FlatFileReader& drv, AssayCells cells,
                                         const ProjectSettings& settings)
{
    TraceScope trace("CompositeSet::LoadCompositesFlatFile( bool bRotateData, FlatFileReader &drv )");
    m_nNbAssays = settings.m_nNbAssays;
    Composite composite(m_nNbAssays);
    m_aAssayMax.RemoveAll();
    m_aAssayMin.RemoveAll();
    for (LONG i = 0; i < m_nNbAssays; ++i)
    {
        m_aAssayMax.Add(kUnsetLow);
        m_aAssayMin.Add(kUnsetHigh);
    }
    m_dMaxX = m_dMaxY = m_dMaxZ = kLoadExtentLow;
    m_dMinX = m_dMinY = m_dMinZ = kLoadExtentHigh;
    RowLoop loop{drv,
                 *this,
                 settings,
                 bRotateData,
                 settings.m_nInputDataType == kInputDataGradeThickness,
                 cells == AssayCells::storedProducts,
                 std::vector<bool>(kCoordinateColumns + static_cast<size_t>(m_nNbAssays), false)};

    CProgressTextDlg progress("Loading Composites", ProgressCancel::Offered);
    progress.ShowWindow(SW_SHOW);
    // An Escape pressed before this load is not meant for it.
    TakeEscapeKey();
    LONG nRow = 0;
    do
    {
        if (TakeEscapeKey())
            return kLoadCancelled;
        if (nRow % kRowsPerProgressText == 0)
        {
            progress.m_strText.Format("%ld Composites Loaded", static_cast<long>(nRow));
            progress.UpdateData(FALSE);
        }
        ++nRow;
        if (!ReadRow(loop, composite))
        {
            progress.DestroyWindow();
            return 0;
        }
        m_aComposites.Add(composite);
    } while (drv.readLine());

    progress.DestroyWindow();
    m_aComposites.FreeExtra();
    m_nNbComposites = static_cast<LONG>(m_aComposites.GetSize());
    m_bSortedByZ = 0;
    return 1;
}

void CompositeSet::TakeLoadedData(CompositeSet&& loaded)
{
    std::swap(loaded.m_pFlatFile, m_pFlatFile);
    std::swap(loaded.m_aLoadDataItems, m_aLoadDataItems);
    *this = std::move(loaded);
}
