#include "app/ProjectSnapshot.h"

#include "app/ProjectArchive.h"
#include "app/ProjectReset.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "platform/core/CArchive.h"

ProjectSnapshot::ProjectSnapshot()
    : m_nDocumentVersion(g_projectSettings.m_nDocumentVersion),
      m_bKrigingDone(g_krigeSettings.m_bKrigingDone),
      m_envelopeSet(g_envelopeSet), m_abRefillCombos{g_projectSettings.m_bRefillGraphTypeCombo,
                                                     g_projectSettings.m_bRefillAssayCombo,
                                                     g_projectSettings.m_bRefillVarioCombo},
      m_bZoomExtentsValid(g_projectSettings.m_bZoomExtentsValid),
      m_bUpdateZoomLevel(g_projectSettings.m_bUpdateZoomLevel)
{
    CArchive ar(m_image);
    SerializeProject(ar);
    g_projectSettings.m_nDocumentVersion = m_nDocumentVersion;
}

void ProjectSnapshot::Restore() const
{
    ResetProjectGlobalsForLoading();
    CArchive ar(m_image.data(), m_image.size());
    SerializeProject(ar);
    g_projectSettings.m_nDocumentVersion = m_nDocumentVersion;
    g_krigeSettings.m_bKrigingDone = m_bKrigingDone;
    g_envelopeSet = m_envelopeSet;
    g_projectSettings.m_bRefillGraphTypeCombo = m_abRefillCombos[0];
    g_projectSettings.m_bRefillAssayCombo = m_abRefillCombos[1];
    g_projectSettings.m_bRefillVarioCombo = m_abRefillCombos[2];
    g_projectSettings.m_bZoomExtentsValid = m_bZoomExtentsValid;
    g_projectSettings.m_bUpdateZoomLevel = m_bUpdateZoomLevel;
}
