#pragma once
// The sequential Gaussian simulation of one variable on the node grid of the
// settings, conditioned by control points through their normal scores: the
// random generator, the covariances, the search of simulated nodes, the kriging
// of a node, the back transform and the run (SGS_Krige), which writes the
// realizations and merges them into the output with their statistics.

#include "kriging/KrigingMatrix.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "simulation/RealizationRows.h"
#include "simulation/SimulationRunEnd.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <stop_token>
#include <vector>

class CCtrlPtDist;
class CSimulationGrid;
class CSimulationSettings;
class CSimulationWrapper;
class CSuperBlockGrid;
class CThreadedProgressBar;
class EnvelopeSet;
class RealizationEngines;
class VelGridValues;
class VelUserFlatFile;

class CSimulation
{
public:
    CSimulation() = default;
    CSimulation(const CSimulation&) = default;
    CSimulation& operator=(const CSimulation&) = default;
    virtual ~CSimulation() = default;

    void SetLinks(CSimulationWrapper* pWrapper, CSimulationSettings* pSettings, CCtrlPtDist* pDistribution,
                  CCtrlPtDist* pControlPoints, CSimulationGrid* pGrid, CSuperBlockGrid* pSuperBlockGrid);
    CCtrlPtDist* GetControlPoints() const { return m_pControlPoints; }
    CCtrlPtDist* GetDistribution() const { return m_pDistribution; }

    // ACORN generator of order 12 on 2^30, seeded from the settings or the clock,
    // with its first 1000 draws discarded.
    void InitializeRandomNbGenerator();
    // A uniform draw in [0, 1).
    double Acorni();

    // Covariance of model 1 between two points.
    double Covar(double dCX, double dCY, double dCZ, double dXS, double dYS, double dZS) const;
    // Semivariogram of the lag for model nFinish (nStart .. nFinish summed per
    // model); with nFinish 2 the cross semivariogram from the model of the sum.
    double Gamma3(double dxx, double dyy, double dzz, LONG nStart, LONG nFinish) const;

    // The simulated nodes around node (ix, iy, iz), highest covariance first.
    void SearchSimulatedNodes(LONG ix, LONG iy, LONG iz);
    // Kriging mean and standard deviation of a node from the control points found
    // and the simulated nodes found; lktype 0 ordinary, else simple. singular is
    // the 1-based line of a bad pivot, 0 when the system was solved.
    void KrigeNode(LONG ix, LONG iy, LONG iz, double xx, double yy, double zz, LONG lktype, double& cmean,
                   double& cstdev, int& singular);
    // Solves the kriging system of order in place (the solution replaces b) with
    // the kriging engine's solver, so that a node and a block are solved, and
    // refused as singular, by one rule; 0, or the 1-based line of the first bad
    // pivot, also set in singular.
    LONG GspLse(LONG order, KrigingMatrix& A, std::vector<double>& b, int& singular);
    // The data value of a normal score, through the distribution table and its tails.
    double BackTransform(double simval);

    // Runs every realization, side by side on the worker threads, and writes them,
    // merged, to the open output, appending the run's statistics to statistics; the
    // same bytes whatever the number of threads. True when the run completed; false
    // when it was cancelled (Escape before the realizations were merged) or a
    // temporary file failed (then with a message): the output then holds rows of no
    // use, for the caller to discard. The run's folder of temporary files goes on
    // every way out. With simulation limits, only the nodes inside the first of
    // the limits envelopes are simulated.
    bool SGS_Krige(const CString& workDirectory, const EnvelopeSet& limits, VelUserFlatFile* output,
                   CString& statistics);
    const SimulationRunReport& LastRun() const { return m_lastRun; }
    // What a run builds before its first realization: the node grid, the
    // super-block index, the covariance table and both search lists, and the
    // work arrays of the node kriging.
    void InitializeRun();

    CCtrlPtDist* m_pDistribution = nullptr;
    CCtrlPtDist* m_pControlPoints = nullptr;
    CSimulationGrid* m_pGrid = nullptr;
    CSimulationSettings* m_pSettings = nullptr;
    CSuperBlockGrid* m_pSuperBlockGrid = nullptr;
    CSimulationWrapper* m_pWrapper = nullptr;
    // The limits envelopes of the last run started; none before a run.
    const EnvelopeSet* m_pLimits = nullptr;
    LONG m_nAcornOrder = 12;
    LONG m_nAcornModulus = 1073741824;
    CArray<LONG, LONG> m_anAcornState;
    // Centres of the simulated nodes found (kept as they are, not rounded).
    CArray<double, double> m_adFoundNodeX;
    CArray<double, double> m_adFoundNodeY;
    CArray<double, double> m_adFoundNodeZ;
    CArray<double, double> m_adFoundNodeValue;
    CArray<LONG, LONG> m_anFoundNodeSearchIndex;
    LONG m_nFoundNodes = 0;

private:
    // How a realization or the realizations of a run ended.
    enum class RealizationEnd
    {
        Written,
        Stopped,    // Escape, or another realization's failure, stopped it
        NotWritten, // its temporary file could not be completely written
    };

    // Steps of SGS_Krige (simulation/CSimulationRun.cpp). The realizations are
    // simulated side by side on the engines, each from its own state of the
    // generator. The draws of a realization do not depend on the values it
    // simulates: one per node for its random path, then one for each node that
    // TakesDraw. So the starting states are found in order first, on the calling
    // thread, without the kriging.
    void PrepareNormalScores();
    // The nodes that take a draw in every realization, counted on the engines.
    // False when Escape stopped the count.
    bool CountDrawingNodes(RealizationEngines& engines, CThreadedProgressBar& progress, LONG& nDrawingNodes);
    // The generator's state at the start of each realization, the generator moved
    // past the draws of all of them. False when Escape stopped it.
    bool FindRealizationStarts(LONG nDrawingNodes, CThreadedProgressBar& progress,
                               std::vector<CArray<LONG, LONG>>& starts);
    // Every realization, written to its file, on the engines; with NotWritten the
    // file of the first realization whose file failed, and with Written the value
    // store that the last realization wrote.
    RealizationEnd SimulateRealizations(RealizationEngines& engines,
                                        const std::vector<CArray<LONG, LONG>>& starts,
                                        std::vector<RealizationRowFile>& files,
                                        CThreadedProgressBar& progress, VelGridValues*& pWrittenStore,
                                        std::filesystem::path& notWritten);
    // One realization on this engine, from the generator's current state: its random
    // path, its nodes and its file. nNodesDone counts the path positions computed.
    RealizationEnd SimulateRealization(RealizationRowFile& file, VelGridValues& nodeStore,
                                       VelGridValues& reblockStore, const std::stop_token& stop,
                                       std::atomic<std::int64_t>& nNodesDone);
    void DrawRandomPath();
    // Each node that holds a control point gets the mark of such a node, or with
    // bScores the point's normal score.
    void MarkControlPointNodes(bool bScores);
    // False when stop came first.
    bool ComputeNodes(const std::stop_token& stop, std::atomic<std::int64_t>& nNodesDone);
    void SimulateNode(LONG nNode);
    // Whether the node, when the path reaches it, is simulated and so takes a draw:
    // it holds no control point, lies inside the simulation limits and finds the
    // minimum of control points. Whatever values were simulated before, so also on a
    // grid where only the control-point nodes are marked. Leaves the node's axis
    // indices and centre, and the control points found.
    bool TakesDraw(LONG nNode, LONG& ix, LONG& iy, LONG& iz, double& x, double& y, double& z);
    // The node's draw: a draw of 0 has no normal deviate, so it is drawn again.
    double NonZeroDraw();
    // The axis indices and centre of a node; false for a node outside the simulation limits.
    bool LocateNodeInLimits(LONG nNode, LONG& ix, LONG& iy, LONG& iz, double& x, double& y, double& z) const;

    // The writing and merging of the realizations (simulation/CSimulationOutput.cpp).
    // WriteRealization gives false when its temporary file cannot be completely
    // written, or when stop came first. MergeRealizations gives false when Escape
    // stops it (unreadable left empty) or at the temporary file that cannot be read
    // back (unreadable).
    // WriteRealization notes where the file's chunks of rows start.
    bool WriteRealization(RealizationRowFile& file, VelGridValues& nodeStore, VelGridValues& reblockStore,
                          const std::stop_token& stop);
    bool MergeRealizations(const std::vector<RealizationRowFile>& files, VelGridValues& writtenStore,
                           VelUserFlatFile& output, CString& statistics, CThreadedProgressBar& progress,
                           std::filesystem::path& unreadable);
    // Ends the run at a temporary file that failed: the window closed, then the message.
    static bool StopAtFile(CThreadedProgressBar& progress, const char* pszFormat,
                           const std::filesystem::path& file);
    // Ends the run that Escape stopped.
    bool StopCancelled(CThreadedProgressBar& progress);

    // The found-node lists and the work arrays of KrigeNode, sized once per run
    // (simulation/CSimulationNodeKriging.cpp).
    void SizeNodeKrigingWork();
    KrigingMatrix m_system;
    std::vector<double> m_adRhs;
    std::vector<double> m_adRhsCopy;
    std::vector<double> m_adDatumX;
    std::vector<double> m_adDatumY;
    std::vector<double> m_adDatumZ;
    std::vector<double> m_adDatumValue;
    SimulationRunReport m_lastRun;
    // Draws this engine left without a value for a singular kriging system.
    LONG m_nSingularNodes = 0;
};
