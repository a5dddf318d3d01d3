#include "simulation/CSimulationWrapper.h"

#include "data/ColumnLayout.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/FileOpenMessage.h"
#include "data/GridLimits.h"
#include "data/ProjectSettings.h"
#include "data/base_classes/UserFlatFileDialogs.h"
#include "data/base_classes/UserFlatFileFactory.h"
#include "data/base_classes/VelUserFlatFile.h"
#include "platform/core/CArchive.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "simulation/CSimulation.h"
#include "simulation/CSimulationGrid.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/CSuperBlockGrid.h"
#include "simulation/SimulationRunEnd.h"
#include "simulation/SimulationValues.h"
#include "statistics/CCtrlPtDist.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr LONG kVersionOutputDescription = 1011;
const char* const kDigFieldNames[3] = {"X Coordinate", "Y Coordinate", "Z Coordinate"};

const char* const kMessageLinearModel =
    "A linear model (variogram component) is not a legitimate\nmodel for a Gaussian phenomenon.";
const char* const kMessageNoModel = "The variogram model has no structure: a simulation needs at least one.";
const char* const kMessageZeroSize = "The node spacing and the search ellipsoid's ranges must not be 0.";
const char* const kMessageGridSize =
    "The simulation grid and the reblocking grid may hold at most %lld nodes, in at most %lld rows.";
const char* const kMessageRealizations = "The number of simulations must lie between 1 and %d.";
const char* const kMessageNodeLimits =
    "The minimum and maximum values for simulated nodes are not set.\nSet them in the Simulation Settings.";
const char* const kMessageDistribution =
    "The distribution of \"%s\" needs at least 2 composites with a value; %d found.";

// Whether the run can hold a value for every node of the grid (the node count
// itself is a 32-bit number).
bool IsWithinLimits(const VelBlocksGrid& grid)
{
    return IsWithinGridLimits(AxisBlockCount(grid.m_nMinIndexX, grid.m_nMaxIndexX),
                              AxisBlockCount(grid.m_nMinIndexY, grid.m_nMaxIndexY),
                              AxisBlockCount(grid.m_nMinIndexZ, grid.m_nMaxIndexZ));
}

// Drops the output on every way out of a run that did not complete it, an
// exception's too: the file chosen keeps what it held before the run.
class OutputDiscarder
{
public:
    explicit OutputDiscarder(VelUserFlatFile& output) : m_output(output) {}
    OutputDiscarder(const OutputDiscarder&) = delete;
    OutputDiscarder& operator=(const OutputDiscarder&) = delete;
    ~OutputDiscarder() { m_output.discard(); }

private:
    VelUserFlatFile& m_output;
};

// The statistics text and the done flag of the last completed run, put back on
// every way out of a command that completes no run, an exception's too: they
// go with the output that run left in place.
class CompletedRunKeeper
{
public:
    CompletedRunKeeper(CString& strStatistics, bool& bDone)
        : m_strStatistics(strStatistics), m_bDone(bDone), m_strFormer(strStatistics), m_bFormerDone(bDone)
    {
    }
    CompletedRunKeeper(const CompletedRunKeeper&) = delete;
    CompletedRunKeeper& operator=(const CompletedRunKeeper&) = delete;
    ~CompletedRunKeeper()
    {
        if (m_bCompleted)
            return;
        std::swap(m_strStatistics, m_strFormer);
        m_bDone = m_bFormerDone;
    }
    void Completed() { m_bCompleted = true; }

private:
    CString& m_strStatistics;
    bool& m_bDone;
    CString m_strFormer;
    bool m_bFormerDone;
    bool m_bCompleted = false;
};

std::unique_ptr<VelUserFlatFile> NewOutputDescription()
{
    const std::string names[] = {""};
    const LONG types[] = {kFlatFilePlaceholder};
    const double missing[] = {0.0};
    return UserFlatFileFactory(names, types, missing, 1);
}

bool IsZero(double dValue)
{
    return dValue == 0.0;
}
} // namespace

CSimulationWrapper::CSimulationWrapper(CompositeSet* loadedComposites)
{
    TraceScope trace("CSimulationWrapper::CSimulationWrapper( CompositeSet* loadedComposites )");
    m_pOutputFile = NewOutputDescription();
    m_pDistribution = std::make_unique<CCtrlPtDist>();
    m_pControlPoints = std::make_unique<CCtrlPtDist>();
    m_pGrid = std::make_unique<CSimulationGrid>();
    m_pSuperBlockGrid = std::make_unique<CSuperBlockGrid>();
    m_pSettings = std::make_unique<CSimulationSettings>();
    m_pSimulation = std::make_unique<CSimulation>();
    m_pDistributionComposites = std::make_unique<CompositeSet>();
    m_pLoadedComposites = loadedComposites;
    makeAllLinks();
}

CSimulationWrapper::~CSimulationWrapper() = default;

void CSimulationWrapper::makeAllLinks()
{
    TraceScope trace("CSimulationWrapper::makeAllLinks()");
    m_pSimulation->SetLinks(this, m_pSettings.get(), m_pDistribution.get(), m_pControlPoints.get(),
                            m_pGrid.get(), m_pSuperBlockGrid.get());
    m_pSettings->SetLinks(m_pSimulation.get(), m_pGrid.get(), m_pLoadedComposites,
                          m_pDistributionComposites.get());
    m_pSuperBlockGrid->SetLinks(m_pSimulation.get(), m_pSettings.get(), m_pGrid.get());
    m_pGrid->SetSettings(m_pSettings.get());
}

void CSimulationWrapper::ResetSettings()
{
    m_pSettings->ResetToDefaults();
}

void CSimulationWrapper::ResetProjectPart()
{
    *m_pSettings = CSimulationSettings();
    *m_pDistributionComposites = CompositeSet();
    m_pOutputFile = NewOutputDescription();
    makeAllLinks();
}

void CSimulationWrapper::startSimulation()
{
    TraceScope trace("CSimulationWrapper::startSimulation()");
    const ProjectSettings& project = g_projectSettings;
    EnvelopeSet& envelopes = g_envelopeSet;
    CompletedRunKeeper lastRun(m_strStatistics, m_bSimulationDone);
    if (!CheckModelIsGaussian() || !CheckRunSettings())
        return;
    DescribeOutputColumns();
    if (!UserFlatFileExport(m_pOutputFile, "Simulations File", ""))
        return;
    // Once the output is named, the status bar tells how the run ended, a refusal too.
    SimulationRunEnd end(m_pOutputFile->getFullPath());
    m_pSimulation->InitializeRandomNbGenerator();
    if (!importComposites(project, envelopes) || !CheckDistribution() ||
        !LoadEnvelopeOrAsk(LoadLimitsEnvelope(envelopes),
                           "Unable to load the limits envelope\ncontinue anyway?", envelopes))
    {
        end.NotRun();
        return;
    }
    // Opened only now, so that no refusal leaves a file behind.
    if (!m_pOutputFile->openForWriting())
    {
        ShowErrorOpeningFile(CString(m_pOutputFile->getFullPath()), MB_ICONEXCLAMATION);
        end.NotRun();
        return;
    }
    if (RunAndPresent(project.m_strWorkingDirectory, envelopes, end))
        lastRun.Completed();
}

bool CSimulationWrapper::CheckModelIsGaussian() const
{
    const CSimulationSettings& settings = *m_pSettings;
    const CSimulationSettings::Model& model = settings.m_aVariograms[0];
    for (INT_PTR c = 0; c < settings.ComponentCount(0); ++c)
    {
        if (model[c].m_nType == VariogramStructure::Linear)
        {
            AfxMessageBox(kMessageLinearModel, MB_OK | MB_ICONERROR);
            return false;
        }
    }
    return true;
}

bool CSimulationWrapper::CheckRunSettings() const
{
    const CSimulationSettings& settings = *m_pSettings;
    const VelBlocksGrid& grid = settings.m_simulationGrid;
    const Ellipsoid& ellipsoid = settings.m_searchEllipsoid;
    CString strMessage;
    if (settings.ComponentCount(0) == 0)
        strMessage = kMessageNoModel;
    else if (IsZero(grid.getXBlockSize()) || IsZero(grid.getYBlockSize()) || IsZero(grid.getZBlockSize()) ||
             IsZero(ellipsoid.m_dMajorRange) || IsZero(ellipsoid.m_dIntermediateRange) ||
             IsZero(ellipsoid.m_dMinorRange))
        strMessage = kMessageZeroSize;
    else if (!IsWithinLimits(grid) || !IsWithinLimits(settings.m_reblockGrid))
        strMessage.Format(kMessageGridSize, static_cast<long long>(kMaxGridBlocks),
                          static_cast<long long>(kMaxGridRows));
    else if (settings.m_nNumSimulations < 1 || settings.m_nNumSimulations > kMaxRealizations)
        strMessage.Format(kMessageRealizations, static_cast<int>(kMaxRealizations));
    else if (settings.m_dMinValue == kNotSimulated && settings.m_dMaxValue == kNotSimulated)
        strMessage = kMessageNodeLimits;
    if (strMessage.IsEmpty())
        return true;
    AfxMessageBox(strMessage, MB_OK | MB_ICONERROR);
    return false;
}

void CSimulationWrapper::DescribeOutputColumns()
{
    const LONG nRealizations = m_pSettings->m_nNumSimulations;
    std::vector<std::string> names = {"Xi", "Yi", "Zi", "X", "Y", "Z"};
    for (LONG r = 1; r <= nRealizations; ++r)
        names.push_back("Simulation_" + std::to_string(r));
    for (const char* pszName : {"MIN", "MAX", "AVRG", "STD_DEV", "COEF_DEV"})
        names.push_back(pszName);
    std::vector<LONG> types(names.size(), kFlatFileDouble);
    std::fill(types.begin(), types.begin() + 3, kFlatFileLong);
    const std::vector<double> missing(names.size(), kOutputMissingValue);
    m_pOutputFile = UserFlatFileFactoryEx(std::move(m_pOutputFile), names.data(), types.data(),
                                          missing.data(), static_cast<LONG>(names.size()));
}

bool CSimulationWrapper::CheckDistribution() const
{
    const auto nPoints = static_cast<int>(m_pDistribution->m_aCtrlPts.GetSize());
    if (nPoints >= 2)
        return true;
    CString strMessage;
    strMessage.Format(kMessageDistribution, m_strVariableName.GetString(), nPoints);
    AfxMessageBox(strMessage, MB_OK | MB_ICONERROR);
    return false;
}

bool CSimulationWrapper::LoadEnvelopeOrAsk(bool bLoaded, const char* pszQuestion, EnvelopeSet& envelopes)
{
    if (bLoaded)
        return true;
    if (AfxMessageBox(pszQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    // What a failed load left (the blocks a node file did give) goes: the run
    // goes on over the whole node grid.
    envelopes.ResetToDefault();
    envelopes.CreateDefaultL3D(&m_pSettings->m_simulationGrid);
    return true;
}

bool CSimulationWrapper::RunAndPresent(const CString& strWorkDirectory, const EnvelopeSet& limits,
                                       SimulationRunEnd& end)
{
    VelUserFlatFile& output = *m_pOutputFile;
    {
        OutputDiscarder discarder(output);
        if (!m_pSimulation->SGS_Krige(strWorkDirectory, limits, &output, m_strStatistics))
        {
            if (m_pSimulation->LastRun().bCancelled)
                end.Cancelled();
            return false;
        }
        // A run whose rows did not all reach the file is no completed run.
        if (!output.close())
        {
            CString strMessage;
            strMessage.Format("Error Writing File %s", output.getFullPath().c_str());
            AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
    }
    m_bSimulationDone = true;
    end.Finished(m_pSettings->m_nNumSimulations, m_pSimulation->LastRun());
    return true;
}

bool CSimulationWrapper::LoadScreeningEnvelope(EnvelopeSet& envelopes)
{
    const CSimulationSettings& s = *m_pSettings;
    return LoadEnvelope(envelopes, s.m_nScreeningType, s.m_strScreeningL3DFile, s.m_strScreeningDigFile,
                        s.m_strScreeningNodeFile, s.m_anScreeningDigColumns.data());
}

bool CSimulationWrapper::LoadLimitsEnvelope(EnvelopeSet& envelopes)
{
    const CSimulationSettings& s = *m_pSettings;
    return LoadEnvelope(envelopes, s.m_nLimitsType, s.m_strLimitsL3DFile, s.m_strLimitsDigFile,
                        s.m_strLimitsNodeFile, s.m_anLimitsDigColumns.data());
}

bool CSimulationWrapper::LoadEnvelope(EnvelopeSet& envelopes, LONG nSourceType, const CString& strL3DFile,
                                      const CString& strDigFile, const CString& strNodeFile,
                                      const LONG anDigColumns[6])
{
    const VelBlocksGrid& grid = m_pSettings->m_simulationGrid;
    envelopes.ResetToDefault();
    switch (nSourceType)
    {
    case CSimulationSettings::SourceNone:
        envelopes.CreateDefaultL3D(&grid);
        return true;
    case CSimulationSettings::SourceL3DFile:
        return envelopes.LoadEnvelopeL3D(strL3DFile, &grid) != FALSE;
    case CSimulationSettings::SourceDigFile:
    {
        ColumnLayout digLayout;
        for (int axis = 0; axis < 3; ++axis)
            digLayout.Add(kDigFieldNames[axis], anDigColumns[axis], anDigColumns[axis + 3], 0);
        if (!envelopes.LoadEnvelopeDIG(strDigFile, digLayout))
            return false;
        envelopes.CalculateL3D(&grid);
        return true;
    }
    case CSimulationSettings::SourceNodeFile:
    {
        m_blockModel.setStream(grid.getStream());
        if (m_blockModel.LoadBlocks(strNodeFile, true, 1, envelopes) != 0)
            return false;
        envelopes.CalculateL3D(&grid);
        return true;
    }
    default:
        return true;
    }
}

bool CSimulationWrapper::IsNodeOutsideLimits(const EnvelopeSet& limits, double x, double y, double z) const
{
    if (m_pSettings->m_nLimitsType == CSimulationSettings::SourceNone)
        return false;
    return limits.CalculateCompositeEnvelopeNumber(x, y, z, &m_pSettings->m_simulationGrid) != 0;
}

void CSimulationWrapper::Serialize(CArchive& ar, LONG nVersion, LONG nProjectAssays)
{
    TraceScope trace("CSimulationWrapper::Serialize(CArchive& ar)");
    if (ar.IsStoring())
    {
        m_pOutputFile->Serialize(ar);
        m_pDistributionComposites->Serialize(ar, nVersion, nProjectAssays);
        m_pSettings->Serialize(ar, nVersion);
        return;
    }
    auto outputFile = std::make_unique<VelUserFlatFile>(*m_pOutputFile);
    if (nVersion >= kVersionOutputDescription)
        outputFile->Serialize(ar);
    CompositeSet distributionComposites;
    distributionComposites.Serialize(ar, nVersion, nProjectAssays);
    CSimulationSettings settings(*m_pSettings);
    settings.Serialize(ar, nVersion);

    m_pOutputFile = std::move(outputFile);
    *m_pDistributionComposites = std::move(distributionComposites);
    *m_pSettings = settings;
}
