#include "statistics/SampleScreening.h"

#include "data/BlockModel.h"
#include "data/BlockModelNotSetUp.h"
#include "data/Composite.h"
#include "data/EnvelopeSet.h"
#include "data/FileOpenMessage.h"
#include "data/InputDataType.h"
#include "data/KrigeSettings.h"
#include "platform/core/FileOpen.h"
#include "statistics/AnalysisLog.h"

#include <utility>

SampleScreening::SampleScreening(ScreeningCriteria criteria, const ScreeningRecords& records)
    : m_criteria(std::move(criteria)), m_records(records)
{
}

BOOL SampleScreening::CheckBeforeRun() const
{
    if (m_records.m_krigeSettings.m_bBlockModelDefined == 0 && m_criteria.NeedsBlockModel())
    {
        ShowBlockModelNotSetUp();
        return FALSE;
    }
    // A file that cannot be read would leave no envelope, and every composite
    // would then pass as if it had been screened.
    const CString* pFile = m_criteria.ScreeningFile();
    if (pFile != nullptr && !OpenFile(*pFile, "r"))
    {
        ShowErrorOpeningFile(*pFile);
        return FALSE;
    }
    return TRUE;
}

BOOL SampleScreening::BuildEnvelope() const
{
    const KrigeSettings& krigeSettings = m_records.m_krigeSettings;
    BlockModel& blockModel = m_records.m_blockModel;
    EnvelopeSet& envelopes = m_records.m_envelopeSet;
    envelopes.ResetToDefault();
    bool bLoaded = true;
    switch (m_criteria.m_nMethod)
    {
    case kScreeningNone:
        envelopes.CreateDefaultL3D(&blockModel);
        break;
    case kScreeningL3DFile:
        bLoaded = envelopes.LoadEnvelopeL3D(m_criteria.m_strL3DFile, &blockModel) != FALSE;
        break;
    case kScreeningDigFile:
        bLoaded = envelopes.LoadEnvelopeDIG(m_criteria.m_strDigFile, m_criteria.m_digLayout) != FALSE;
        if (bLoaded)
            envelopes.CalculateL3D(&blockModel);
        break;
    case kScreeningBlockFile:
        bLoaded = blockModel.LoadBlocks(m_criteria.m_strBlockFile, true, krigeSettings.m_nBlockFileVariables,
                                        envelopes, m_criteria.m_blockLayout) >= 0;
        if (bLoaded)
            envelopes.CalculateL3D(&blockModel);
        break;
    default:
        break;
    }
    if (!bLoaded)
    {
        ShowErrorOpeningFile(*m_criteria.ScreeningFile());
        return FALSE;
    }
    return TRUE;
}

bool SampleScreening::InsideCoordinateLimits(const Composite& composite) const
{
    return m_criteria.InsideCoordinateLimits(composite.m_pos);
}

bool SampleScreening::PassesEnvelope(Composite& composite) const
{
    const std::optional<LONG> nEnvelope = EnvelopeOf(composite);
    if (!nEnvelope)
        return true;
    composite.m_nEnvelope = *nEnvelope;
    return composite.m_nEnvelope == 0;
}

std::optional<LONG> SampleScreening::EnvelopeOf(const Composite& composite) const
{
    if (m_criteria.m_nMethod == kScreeningNone)
        return std::nullopt;
    return m_records.m_envelopeSet.EnvelopeOfComposite(composite.m_pos, m_criteria.m_nInputDataType,
                                                       &m_records.m_blockModel);
}

void SampleScreening::WriteSampleCoordinates(AnalysisLog& log, const Composite& composite, int nInputDataType)
{
    const DPoint3D& pos = composite.m_pos;
    if (nInputDataType == kInputData2D)
        log.Printf("\n%24.24s  %14.2lf  %14.2lf", composite.m_strName.GetString(), pos.m_dX, pos.m_dY);
    else
        log.Printf("\n%24.24s  %14.2lf  %14.2lf  %14.2lf", composite.m_strName.GetString(), pos.m_dX,
                   pos.m_dY, pos.m_dZ);
}

void SampleScreening::WriteSampleValues(AnalysisLog& log, const Composite& composite, LONG nNbAssays)
{
    for (LONG j = 0; j < nNbAssays && j < composite.m_aValues.GetSize(); ++j)
        log.Printf("  %10.4lf", composite.m_aValues[j]);
}
