#pragma once
// The block-kriging engine of one run. The run fills its working copy of the
// composites, calls SetRunValues once, then for each block sets the centre,
// searches, starts the block's system and solves it:
//
//   Kriging krige(g_krigeSettings, g_blockModel);
//   krige.SetRunValues(true);
//   ... screening and bench windows on krige.m_samples ...
//   krige.m_blockCentre = centre;
//   const LONG nFound = krige.DistanceSearch(krige.m_anSelected, krige.m_adDistances, first, last, centre);
//   if (!krige.TooFewSamples(nFound)) {
//       krige.StartBlockSystem(nFound, dMean1, dMean2);
//       if (krige.SolveKrigingSystem()) ... write the block ...
//   }
//
// Every work array is sized once per run; kriging a block allocates nothing
// but its log lines once the search arrays have grown to the largest
// neighbourhood. Each block reuses what its system shares with the last one
// solved (KrigingSystemReuse): the engine keeps that between blocks, so one
// engine serves one thread.

#include "data/CompositeSet.h"
#include "data/DPoint3D.h"
#include "data/InputDataType.h"
#include "data/VariogramComponent.h"
#include "kriging/KrigingMatrix.h"
#include "kriging/KrigingSystemReuse.h"
#include "platform/core/CArray.h"
#include "platform/core/Types.h"

#include <array>
#include <functional>
#include <span>
#include <utility>
#include <vector>

class BlockModel;
class KrigeSettings;

class Kriging
{
public:
    // 24 cut-offs and the class above the last.
    static constexpr int kMaxClasses = 25;
    // Models 1, 2 and 1+2 of the settings.
    static constexpr int kNbModels = 3;
    // Shows the share done (0 to 100) of a long step of the run's set-up and
    // answers whether the user stopped the run.
    using SetUpProgress = std::function<bool(int nPercent)>;

    // The engine of a run on settings, which it reads throughout and into
    // which it writes the run's point variance, error counts and automatic
    // cut-offs; blockModel places the blocks of the log's lines.
    Kriging(KrigeSettings& settings, const BlockModel& blockModel);
    Kriging(const Kriging&) = delete;
    Kriging& operator=(const Kriging&) = delete;
    virtual ~Kriging() = default;

    // The values every block relies on: discretisation, variable count, the
    // models with their inverse ranges, the search ellipsoid and its ratios,
    // the covariance constants at the far lag (twice the search half-extents,
    // its Z negated for benches numbered downwards when
    // bFarLagZFollowsBenchDirection), the block's own average variogram (also
    // kept as the settings' point variance) and the work arrays. False when
    // progress stopped the block's average: the engine is then not to be used.
    bool SetRunValues(bool bFarLagZFollowsBenchDirection, const SetUpProgress& progress = nullptr);
    // The same for another engine of the run (a worker's), the kind of project
    // and the block's own average taken from the run's engine rather than found again.
    void TakeRunValues(const Kriging& runEngine, bool bFarLagZFollowsBenchDirection);

    // Semivariogram of models nStart to nFinish for a lag; nFinish 2 gives the
    // cross variogram of the two variables. 0 for a lag shorter than 1e-3.
    double Gamma3(double dxx, double dyy, double dzz, LONG nStart, LONG nFinish) const;
    // Average semivariogram between a point and the current block: model 1 for
    // nVar 0, the cross variogram for nVar 2; in lognormal kriging
    // -ln(mean exp(-gamma)).
    double Covar(double dXS, double dYS, double dZS, LONG nVar) const;
    // Sets m_dBlockGammaBar, the average semivariogram of the block with itself;
    // leaves m_blockCentre holding the discretisation steps. False when
    // progress stopped it (m_dBlockGammaBar is then 0).
    bool Block(const SetUpProgress& progress = nullptr);

    // The samples of m_samples with indices yMin..yMax inside the search
    // ellipsoid centred on centre, nearest first (at equal distances the
    // higher index first), into data and their squared anisotropic distances
    // into distances. With the hole limit on, at most m_nMaxSamplesPerHole
    // samples of one drill hole (one name), the nearest. Returns their number,
    // without upper bound.
    LONG DistanceSearch(CArray<LONG, LONG>& data, CArray<double, double>& distances, LONG yMin, LONG yMax,
                        const DPoint3D& centre);
    // The same balanced over the eight octants around the centre: at most
    // m_nMaxSamplesPerOctant per octant and m_nMaxSamples in all; 0 with
    // empty arrays when fewer than m_nMinOctants octants hold a sample.
    LONG OctantSearch(CArray<LONG, LONG>& data, CArray<double, double>& distances, LONG yMin, LONG yMax,
                      const DPoint3D& centre);

    // True when a search that found nFound samples leaves the block unkriged:
    // fewer than the settings' minimum, or no sample at all for the system.
    bool TooFewSamples(LONG nFound) const;
    // Before each solve: the block's results zeroed, the known means of simple
    // kriging, the nearest min(nFound, m_nMaxSamples) samples and the order of
    // the system.
    void StartBlockSystem(LONG nFound, double dMean1, double dMean2);

    // The kriging system of the current samples in covariance form.
    void FillMatrix();
    // Solves the system in place; 0, or the 1-based line of the first bad
    // pivot (also in m_nErrorLine).
    LONG GspLse();
    // Whether a block reuses what its system shares with the last one solved;
    // an engine starts with SharedSystemReuse(). The results are the same either way.
    void ReuseSharedSystems(bool bReuse);
    bool ReusesSharedSystems() const { return m_bReuseSharedSystems; }
    const KrigingSystemReuse::Counts& SharedSystemCounts() const { return m_reuse.GetCounts(); }
    // After the caller moved the samples of m_samples: newIndex(k) is where the
    // sample that was at index k now is, or -1 when it is gone, so that the
    // next block still finds what it shares with the last.
    template <class NewIndex> void RenumberSamples(NewIndex newIndex)
    {
        if (m_bReuseSharedSystems)
            m_reuse.Renumber(newIndex);
    }
    // Fills, solves, logs and computes the block's estimate and errors. 1 when
    // the block is to be written, 0 when not (no sample, singular system, or
    // in lognormal kriging a negative variance or no positive mean).
    int SolveKrigingSystem();
    // Once per run for the median-indicator types, on m_samples sorted by the
    // kriged variable: the automatic cut-offs when asked, the class means and
    // counts and the data variance. 1, or 0 without change for a set of fewer
    // than two composites, which the run does not krige.
    int ComputeIndicatorBins();

    // The kind of project (InputDataType) whose composites the run krige; a
    // 3-D project until set. Without elevation a composite stands in its whole
    // X, Y column: every lag from it is measured on the plan, whatever its Z.
    void SetInputDataType(int nInputDataType);
    int InputDataType() const { return m_nInputDataType; }

    const KrigeSettings& Settings() const { return m_settings; }
    const BlockModel& BlockGrid() const { return m_blockModel; }

    DPoint3D m_blockCentre;
    // Element 0 the estimate (median indicators: first the proportions above
    // each cut-off); element 1 the cokriging variable's weighted sum.
    std::array<double, kMaxClasses> m_adEstimate = {-1.0, -1.0};
    double m_dSill1 = 0.0;
    double m_dSill2 = 0.0;
    double m_dCrossSill = 0.0;
    double m_dMean1 = 0.0;
    double m_dMean2 = 0.0;
    // Nested median indicators: element j sums the weights of samples at or above cut-off j - 1.
    std::array<double, kMaxClasses> m_adAboveSums = {};
    std::array<double, kMaxClasses> m_adClassMeans = {};
    std::array<int, kMaxClasses> m_anClassCounts = {};
    double m_dBlockGammaBar = 0.0;
    double m_dRemainingProbability = 0.0;
    double m_dSecondError = 0.0; // log error (lognormal) or local standard deviation (median indicators)
    double m_dStdError = 0.0;    // relative standard error (lognormal) or kriging standard deviation
    double m_dEtypeMean = 0.0;
    double m_dEtypeSquare = 0.0;
    double m_dDiscStepX = 0.0;
    double m_dDiscStepY = 0.0;
    double m_dDiscStepZ = 0.0;
    double m_dDiscStartX = 0.0;
    double m_dDiscStartY = 0.0;
    double m_dDiscStartZ = 0.0;
    double m_dDataVariance = 0.0;
    double m_dSearchRadius2 = 0.0;
    double m_dSearchRatioY = 0.0;
    double m_dSearchRatioZ = 0.0;
    int m_nNumVars = 1;
    std::array<int, kNbModels> m_anComponentCount = {};
    int m_nDiscPoints = 0;
    int m_nErrorLine = 0;
    int m_nEquations = 0;
    int m_nSamples = 0;
    CArray<LONG, LONG> m_anSelected;
    CArray<double, double> m_adDistances;
    KrigingMatrix m_aMatrix;
    CArray<double, double> m_adRhs;
    CArray<double, double> m_adRhsGamma;
    CompositeSet m_samples;

private:
    static constexpr double kZeroLagSquared = VariogramStructure::kZeroLagSquared;

    struct Offset
    {
        double dX;
        double dY;
        double dZ;
    };
    struct OctantEntry
    {
        LONG nIndex;
        double dDistance;
    };
    struct WeightSums;

    // The vertical part dz of a lag from a composite, 0 on the plan.
    double CompositeLagZ(double dz) const { return HasElevation(m_nInputDataType) ? dz : 0.0; }
    // Covar of the composite at xi, its lags to the block's points with the
    // vertical part lagZ(dz) gives.
    template <class LagZ> double BlockAverage(const DPoint3D& xi, LONG nVar, LagZ lagZ) const;
    double CompositeCovar(const DPoint3D& xi, LONG nVar) const;
    bool IsLognormal() const;
    bool IsMedianIndicator() const;
    bool IsCokriging() const;
    int NumCutoffs() const;
    // The semivariogram of models 0 to nLastModel for a lag of at least the zero-lag length.
    void ModelGammas(double dx, double dy, double dz, int nLastModel, double adGamma[kNbModels]) const;
    double ModelGamma(int nModel, double dx, double dy, double dz) const;
    void SetDiscretisation();
    // What SetRunValues and TakeRunValues share before and after the block's own average.
    void SetModelValues(bool bFarLagZFollowsBenchDirection);
    void SizeWorkArrays();
    // The lags of the block's own average along one axis, from 1 - n to n - 1
    // steps, each as Covar forms it for the first pair of points that far
    // apart; point(i) is the offset of the axis' point i from the centre.
    template <class Point> std::vector<double> SelfLags(int n, double dStep, Point point) const;
    // Fills plane with the value that the block's own average sums (the model
    // at the shifted lag, or its exp(-gamma) in lognormal kriging) at the lags (a, b, c).
    void FillSelfLagPlane(double dLagX, const std::vector<double>& adLagsY,
                          const std::vector<double>& adLagsZ, std::span<double> plane);
    void TakeModels();
    void SetSearchValues();
    void SetCovarianceConstants(bool bFarLagZFollowsBenchDirection);

    // Squared anisotropic distance of the sample at index k from the centre,
    // with its offset in the search ellipsoid's axes.
    double SearchDistance(LONG k, const DPoint3D& centre, Offset& offset) const;
    // Calls visit(k, s, offset) for each sample k of yMin..yMax, inside the search ellipsoid or not.
    template <class Visit>
    void ForEachCandidate(LONG yMin, LONG yMax, const DPoint3D& centre, Visit visit) const;
    bool IsInside(double dDistance) const { return dDistance <= m_dSearchRadius2; }
    // Calls visit(k, s, offset) for each sample k of yMin..yMax inside the search ellipsoid.
    template <class Visit>
    void ForEachInside(LONG yMin, LONG yMax, const DPoint3D& centre, Visit visit) const;
    // Keeps at most the hole limit of samples sharing the candidate's name
    // among the first count entries: false when the candidate is refused,
    // else true after dropping the farthest sample of its hole when needed.
    bool MakeRoomInHole(LONG nCandidate, LONG nPosition, LONG& count, CArray<LONG, LONG>& data,
                        CArray<double, double>& distances) const;

    // DistanceSearch with the hole limit on, each sample inserted in its turn.
    LONG DistanceSearchByHole(CArray<LONG, LONG>& data, CArray<double, double>& distances, LONG yMin,
                              LONG yMax, const DPoint3D& centre);

    KrigingSystemReuse::Shape SystemShape() const;
    // Matches the block's samples to the last system's; false when nothing is to be shared.
    bool MatchSharedSamples();
    // FillMatrix, with the pair covariances of the last system when bShared.
    void FillSystem(bool bShared);
    void FillRightHandSide();
    // CompositeCovar(x, 0) of the first nSamples selected samples, into m_adBlockCovar:
    // every lag of every sample at once, the same numbers as one by one.
    void SampleBlockCovariances(int nSamples);
    // A block's covariance from the model values at its discretisation points:
    // their mean, taken over exp(-gamma) and back for a lognormal variable.
    template <class PointGamma> double MeanOverPoints(std::size_t nPoints, PointGamma pointGamma) const;
    // The left-hand side, pairValues(i, j, adValues) giving the covariances of pair i > j.
    template <class PairValues> void FillLeftHandSide(PairValues pairValues);
    // The covariances of the samples at xi and xj, the lag taken from xj to xi.
    void PairCovariances(const DPoint3D& xi, const DPoint3D& xj, bool bCokriging,
                         double adValues[KrigingSystemReuse::kMaxPairValues]) const;

    double SampleValue(int nSample, int nVariable) const;
    // Over the used samples, adding into the estimates as the type asks.
    WeightSums SumWeights();
    int EstimateLognormal(const WeightSums& sums);
    void EstimateMedianIndicator(WeightSums& sums);
    int FinishEstimate(const WeightSums& sums);
    void LogProportions() const;

    KrigeSettings& m_settings;
    const BlockModel& m_blockModel;
    // The models as the run took them, inverse ranges set.
    std::array<std::vector<VariogramComponent>, kNbModels> m_aModels;
    // Discretisation points of a block relative to its centre, X outermost, then Y, then Z.
    std::vector<Offset> m_aDiscOffsets;
    // Their counts along X, Y and Z.
    std::array<int, 3> m_anDiscCounts = {1, 1, 1};
    std::array<std::vector<OctantEntry>, 8> m_aOctants;
    // The distance search's samples inside the ellipsoid, as keys that sort them.
    using SearchKey = unsigned __int128;
    std::vector<SearchKey> m_aInsideKeys;
    // The lag arrays at least nLags long.
    void SizeLags(std::size_t nLags);
    // The lags whose model values are found at once, those values, and
    // SampleBlockCovariances' results.
    std::vector<double> m_adLagX;
    std::vector<double> m_adLagY;
    std::vector<double> m_adLagZ;
    std::vector<double> m_adLagGamma;
    std::vector<double> m_adBlockCovar;
    // The pairs (i, j) of a left-hand side whose covariances are to be computed.
    std::vector<std::pair<int, int>> m_aPendingPairs;
    bool m_bReuseSharedSystems;
    KrigingSystemReuse m_reuse;
    int m_nInputDataType = kInputData3D;
};
