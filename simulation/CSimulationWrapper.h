#pragma once
// The simulation part of a project: its settings, the engine with its node grid
// and super-block index, the distribution table and the control points, the
// external distribution composites, the description of the output flat file and
// the statistics text of the last run. The project's one is g_simulationWrapper,
// made with the project's composites.

#include "data/BlockModel.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <memory>

class CArchive;
class CCtrlPtDist;
class CSimulation;
class CSimulationGrid;
class CSimulationSettings;
class CSuperBlockGrid;
class CompositeSet;
class EnvelopeSet;
class ProjectSettings;
class SimulationRunEnd;
class VelBlocksGrid;
class VelUserFlatFile;

class CSimulationWrapper
{
public:
    explicit CSimulationWrapper(CompositeSet* loadedComposites);
    CSimulationWrapper(const CSimulationWrapper&) = delete;
    CSimulationWrapper& operator=(const CSimulationWrapper&) = delete;
    virtual ~CSimulationWrapper();

    void makeAllLinks();
    // Simulation > Simulate: checks the settings, lets the user choose the output,
    // prepares the control points and the project's envelopes, runs in the
    // project's working directory and shows the output.
    // Only a completed run replaces the output, the statistics text and the done
    // flag; a refused, cancelled or failed one leaves all three as they were.
    void startSimulation();
    // Simulation > Simulation Settings: the settings sheet on the live settings;
    // true when it ended with OK. Defined with the sheet, in the dialogs.
    bool runSettingsGui();
    // A new project's simulation settings.
    void ResetSettings();
    // The simulation part as a new program has it: the settings of a new
    // record, no distribution composites and an output description that names
    // no file.
    void ResetProjectPart();
    bool isSimulationDone() const { return m_bSimulationDone; }
    CString getStatisticsText() const { return m_strStatistics; }

    // The distribution table and the control points of the variable of the
    // project, screened by the screening envelope built into envelopes; begins
    // the statistics text. False, after its message, when the variable does
    // not exist or the user stops at an envelope that does not load.
    bool importComposites(const ProjectSettings& project, EnvelopeSet& envelopes);
    // envelopes from the screening or the limits source, over the node grid.
    bool LoadScreeningEnvelope(EnvelopeSet& envelopes);
    bool LoadLimitsEnvelope(EnvelopeSet& envelopes);
    // With simulation limits: a node outside the first envelope of limits.
    bool IsNodeOutsideLimits(const EnvelopeSet& limits, double x, double y, double z) const;

    // The output description (from document version 1011), the distribution
    // composites and the settings, in a document of nDocumentVersion whose
    // project has nProjectAssays assays. A load that fails leaves all three as
    // they were.
    void Serialize(CArchive& ar, LONG nDocumentVersion, LONG nProjectAssays);

    CString m_strStatistics;
    CString m_strVariableName = "unknow";
    bool m_bSimulationDone = false;
    std::unique_ptr<VelUserFlatFile> m_pOutputFile;
    // Reads node files as envelopes over the node grid.
    BlockModel m_blockModel;
    std::unique_ptr<CCtrlPtDist> m_pDistribution;
    std::unique_ptr<CCtrlPtDist> m_pControlPoints;
    std::unique_ptr<CSimulationGrid> m_pGrid;
    std::unique_ptr<CSimulationSettings> m_pSettings;
    std::unique_ptr<CSuperBlockGrid> m_pSuperBlockGrid;
    std::unique_ptr<CSimulation> m_pSimulation;
    CompositeSet* m_pLoadedComposites = nullptr;
    std::unique_ptr<CompositeSet> m_pDistributionComposites;

private:
    // Steps of startSimulation; each shows its own message and gives false to stop.
    bool CheckModelIsGaussian() const;
    bool CheckRunSettings() const;
    void DescribeOutputColumns();
    bool CheckDistribution() const;
    // The node limits widened, and the user told, where the values of the
    // assay in the distribution data reach beyond them: a tail that ended
    // inside the data would bend the back-transform of every node.
    void WidenNodeLimitsToTheData(const CompositeSet& data, LONG nAssay, double dMissingValue);
    bool LoadEnvelopeOrAsk(bool bLoaded, const char* pszQuestion, EnvelopeSet& envelopes);
    // Runs with the output open. A completed run puts the output in place of the
    // former file and shows it; any other end drops it. Either way end tells how
    // the run ended. True when the run completed.
    bool RunAndPresent(const CString& strWorkDirectory, const EnvelopeSet& limits, SimulationRunEnd& end);

    // The envelopes of one source (screening or limits) over the node grid.
    bool LoadEnvelope(EnvelopeSet& envelopes, LONG nSourceType, const CString& strL3DFile,
                      const CString& strDigFile, const CString& strNodeFile, const LONG anDigColumns[6]);
};

extern CSimulationWrapper g_simulationWrapper;
