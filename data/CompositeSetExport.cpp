// Writing the composites that pass the export limits and envelope to a composite file.
#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/CompositeSetStatusText.h"
#include "data/EnvelopeSet.h"
#include "data/FileOpenMessage.h"
#include "data/InputDataType.h"
#include "data/NumericHelpers.h"
#include "data/ProjectSettings.h"
#include "data/base_classes/UserFlatFileDialogs.h"
#include "platform/core/CProgressBar.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"
#include "platform/core/RunEndText.h"
#include "platform/core/TraceScope.h"
#include "platform/core/UserInteraction.h"

#include <cmath>
#include <exception>
#include <memory>

namespace
{
// Angles and centre coordinates below this are no rotation.
constexpr double kNoRotation = 1e-6;

// The inverse flag plays no part: a rotation of zero angles about the origin
// writes the stored coordinates either way.
bool RotationApplies(const CParamsRotation& rotation)
{
    const DPoint3D centre = rotation.GetCentre();
    for (const double d :
         {rotation.GetTheta(), rotation.GetPhi(), rotation.GetPsi(), centre.m_dX, centre.m_dY, centre.m_dZ})
        if (std::fabs(d) >= kNoRotation)
            return true;
    return false;
}

// An exception that ends the export drops its file: the former file stays, and
// no later close of the description puts part of the export in its place.
class DiscardOnUnwinding
{
public:
    explicit DiscardOnUnwinding(VelUserFlatFile& file) : m_file(file) {}
    DiscardOnUnwinding(const DiscardOnUnwinding&) = delete;
    DiscardOnUnwinding& operator=(const DiscardOnUnwinding&) = delete;
    ~DiscardOnUnwinding()
    {
        if (std::uncaught_exceptions() > m_nUncaught)
            m_file.discard();
    }

private:
    VelUserFlatFile& m_file;
    int m_nUncaught = std::uncaught_exceptions();
};

// The export's tests on the stored coordinates, the envelope and the values,
// bounds included. The composite keeps the envelope number of the analysis
// runs: an export is no run, and one stopped part way would leave the set
// half renumbered.
bool PassesExportFilter(const Composite& composite, LONG nbAssays, const ProjectSettings& ps,
                        const EnvelopeSet& envelopes, const BlockModel& blockModel)
{
    const DPoint3D& pos = composite.m_pos;
    if (!WithinLimits(pos.m_dX, ps.m_dExportMinX, ps.m_dExportMaxX) ||
        !WithinLimits(pos.m_dY, ps.m_dExportMinY, ps.m_dExportMaxY) ||
        !WithinLimits(pos.m_dZ, ps.m_dExportMinZ, ps.m_dExportMaxZ))
        return false;
    if (ps.m_nExportScreeningMethod != 0 &&
        envelopes.EnvelopeOfComposite(pos, ps.m_nInputDataType, &blockModel) != 0)
        return false;
    for (LONG i = 0; i < nbAssays; ++i)
        if (!WithinLimits(composite.m_aValues[i], ps.m_aAssayMinLimits[i], ps.m_aAssayMaxLimits[i]))
            return false;
    return true;
}
} // namespace

int CompositeSet::ExportComposites(const ProjectSettings& settings, const EnvelopeSet& envelopes,
                                   const BlockModel& blockModel)
{
    TraceScope trace("CompositeSet::ExportComposites()");
    // Every composite is tested against its assays' limits: lists too short fail
    // here, before a file is chosen or written.
    if (settings.m_aAssayMinLimits.GetSize() < m_nNbAssays ||
        settings.m_aAssayMaxLimits.GetSize() < m_nNbAssays)
        throw CInvalidArgException();
    // A stopped export leaves the set's description as it was, with the rest of the project.
    std::unique_ptr<VelUserFlatFile> former =
        m_pFlatFile ? std::make_unique<VelUserFlatFile>(*m_pFlatFile) : nullptr;
    m_pFlatFile = DescribeFileColumns(std::move(m_pFlatFile), settings.m_nInputDataType);
    const int nResult = WriteExportFile(settings, envelopes, blockModel);
    if (nResult == kExportStopped)
        m_pFlatFile = std::move(former);
    return nResult;
}

int CompositeSet::WriteExportFile(const ProjectSettings& settings, const EnvelopeSet& envelopes,
                                  const BlockModel& blockModel)
{
    if (!UserFlatFileExport(m_pFlatFile, "Composites File", ""))
        return 0;
    if (!m_pFlatFile->openForWriting())
    {
        ShowErrorOpeningFile(CString(m_pFlatFile->getFullPath()), MB_ICONEXCLAMATION);
        return 0;
    }
    const DiscardOnUnwinding discardOnUnwinding(*m_pFlatFile);

    CProgressBar progress("Composite Save Progress", ProgressCancel::Offered);
    progress.ShowWindow(SW_SHOW);
    // An Escape pressed before this export is not meant for it.
    TakeEscapeKey();
    progress.m_ctlProgress.SetRange(0, m_nNbComposites);
    progress.m_ctlProgress.SetStep(1);
    progress.m_ctlProgress.SetPos(0);
    const bool rotate = RotationApplies(m_exportRotation);
    const bool b2D = settings.m_nInputDataType == kInputData2D;
    VelUserFlatFile& file = *m_pFlatFile;
    LONG nSaved = 0;
    for (LONG i = 0; i < m_nNbComposites; ++i)
    {
        // A stopped export is no export: the former file stays as it was.
        if (TakeEscapeKey())
        {
            file.discard();
            GetUserInteraction().ShowStatusText(
                OutputLeftText("Composite export", "stopped", CString(file.getFullPath())));
            return kExportStopped;
        }
        const Composite& composite = m_aComposites[i];
        const bool bPasses = PassesExportFilter(composite, m_nNbAssays, settings, envelopes, blockModel);
        // The bar counts the composites gone through, saved or not.
        progress.m_ctlProgress.SetPos(static_cast<int>(i) + 1);
        if (!bPasses)
            continue;
        ++nSaved;
        progress.m_strText.Format("%ld Composites Saved", static_cast<long>(nSaved));
        progress.UpdateData(FALSE);
        DPoint3D pos = composite.m_pos;
        if (rotate)
            m_exportRotation.RotatePoint(pos, pos);
        file.putString(composite.m_strName.GetString());
        file.putDouble(pos.m_dX);
        file.putDouble(pos.m_dY);
        if (!b2D)
            file.putDouble(pos.m_dZ);
        for (LONG j = 0; j < m_nNbAssays; ++j)
            file.putDouble(composite.m_aValues[j]);
        file.writeLine();
    }
    progress.DestroyWindow();
    // A file not completely written is no export: it is not shown as one.
    if (!file.close())
    {
        AfxMessageBox(CString(file.getError()), MB_ICONSTOP);
        return 0;
    }
    GetUserInteraction().ShowStatusText(CompositeExportFinishedText(nSaved, CString(file.getFullPath())));
    file.edit();
    return 1;
}
