#include "statistics/ModelledVariogramReport.h"

#include "data/ProjectSettings.h"
#include "data/VariogramFormula.h"

namespace
{
constexpr const char* kSectionHeaders[] = {
    "\n\n------------------------\nAbsolute Variograms\n------------------------\n",
    "\n\n------------------------\nLogarithmic Variograms\n------------------------\n",
    "\n\n------------------------\nRelative Variograms\n------------------------\n",
};
} // namespace

const Variogram* FittedModel(const ProjectSettings& settings, int nType, int nAssay)
{
    const auto& models = settings.m_aModelVariograms;
    if (nType < 0 || nType >= models.GetSize() || nAssay < 0 || nAssay >= models[nType].GetSize())
        return nullptr;
    return &models[nType][nAssay];
}

CString ModelledVariogramReportText(const ProjectSettings& settings, const CString& strTitle,
                                    const CString& strDate)
{
    CString strText;
    strText.Format("%s        %s\n\n", strTitle.GetString(), strDate.GetString());
    strText += "Modelled Variograms\n==================================";
    for (int t = 0; t < 3; ++t)
    {
        strText += kSectionHeaders[t];
        for (int a = 0; a < settings.m_nNbAssays; ++a)
        {
            const Variogram* pModel = FittedModel(settings, t, a);
            if (!pModel || pModel->m_aComponents.IsEmpty())
                continue;
            strText.AppendFormat("\n%s Gamma = ", settings.m_aAssays[a].m_strName.GetString());
            strText +=
                VariogramFormulaText(pModel->m_aComponents, VariogramTermNames::Words, kReportedModelTerms);
        }
    }
    return strText;
}
