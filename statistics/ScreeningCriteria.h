#pragma once
// What one analysis screens its composites by: the screening method with the
// files it reads, the coordinate limits and which of each assay's data limits
// apply. The variogram, histogram and scattergram runs each build one from
// their own settings record and share every test made with it.

#include "data/ColumnLayout.h"
#include "data/NumericConstants.h"
#include "data/NumericHelpers.h"
#include "platform/core/CString.h"

class AssayInfo;
class CorrelationSettings;
class DPoint3D;
class HistogramSettings;
class ProjectSettings;

// Screening methods, the same numbers in every settings record.
enum ScreeningMethod
{
    kScreeningNone = 0,
    kScreeningL3DFile = 1,
    kScreeningDigFile = 2,
    kScreeningBlockFile = 3,
};

// Which data limits of an assay an analysis tests.
enum class ScreeningAnalysis
{
    Variograms,
    Histograms,
    Scattergrams,
};

struct ScreeningCriteria
{
    static ScreeningCriteria ForVariograms(const ProjectSettings& settings);
    // nInputDataType: the project's kind (data/InputDataType.h).
    static ScreeningCriteria ForHistograms(const HistogramSettings& settings, int nInputDataType);
    static ScreeningCriteria ForScattergrams(const CorrelationSettings& settings, int nInputDataType);

    // The methods that rasterise onto the block grid and so need it set up.
    bool NeedsBlockModel() const { return m_nMethod == kScreeningL3DFile || m_nMethod == kScreeningDigFile; }
    // The file the method reads; null for a method that reads none.
    const CString* ScreeningFile() const;
    // Every bound inclusive, Z tested for every kind of input data.
    bool InsideCoordinateLimits(const DPoint3D& position) const;
    // The assay's data limits of this analysis.
    void GetDataLimits(const AssayInfo& assay, double& dMin, double& dMax) const;
    bool WithinAssayLimits(const AssayInfo& assay, double dValue) const;
    // A value equal to the assay's missing value is no grade unless this
    // analysis' limits, which only the user can stretch to it, take it in.
    bool CountsAsGrade(const AssayInfo& assay, double dValue) const;

    ScreeningAnalysis m_analysis = ScreeningAnalysis::Variograms;
    // The project's kind, which says where a composite lies for the envelopes.
    int m_nInputDataType = 0;
    int m_nMethod = kScreeningNone;
    CString m_strL3DFile;
    CString m_strDigFile;
    CString m_strBlockFile;
    // The ".dig" and block-file layouts of the record whose screening page
    // edits them; the block model's own layout is the kriging runs'.
    ColumnLayout m_digLayout = ColumnLayout::DefaultDigFile();
    ColumnLayout m_blockLayout = ColumnLayout::DefaultBlockFile();
    double m_dMinX = kUnsetLow;
    double m_dMinY = kUnsetLow;
    double m_dMinZ = kUnsetLow;
    double m_dMaxX = kUnsetHigh;
    double m_dMaxY = kUnsetHigh;
    double m_dMaxZ = kUnsetHigh;
};
