#include "support/core/ScriptedRotationParamsDialog.h"

#include "platform/core/MessageBox.h"
#include "support/ScriptedHandler.h"

#include <cstdio>
#include <stdexcept>

namespace
{
bool IsAcceptedAngle(double dAngle)
{
    return dAngle >= CDialogRotationParams::kMinAngle && dAngle <= CDialogRotationParams::kMaxAngle;
}
} // namespace

ScriptedRotationParamsDialog& ScriptedRotationParamsDialog::Install()
{
    return InstallScripted<ScriptedRotationParamsDialog>(&InstallRotationParamsDialogHandler);
}

ScriptedRotationParamsDialog& ScriptedRotationParamsDialog::Installed()
{
    return InstalledScripted<ScriptedRotationParamsDialog>(GetRotationParamsDialogHandler(),
                                                           "rotation parameters dialog");
}

void ScriptedRotationParamsDialog::QueueOK(const CDialogRotationParams& edited)
{
    for (double dAngle : {edited.m_dPhi, edited.m_dPsi, edited.m_dTheta})
    {
        if (!IsAcceptedAngle(dAngle))
            throw std::logic_error("the rotation parameters dialog accepts angles from -360 to 360 only");
    }
    m_aAnswers.emplace_back(edited);
}

void ScriptedRotationParamsDialog::QueueCancel()
{
    m_aAnswers.emplace_back(std::nullopt);
}

INT_PTR ScriptedRotationParamsDialog::RunRotationParamsDialog(CDialogRotationParams& dialog)
{
    m_aShown.push_back(dialog);
    if (m_aAnswers.empty())
    {
        ++m_nUnscripted;
        std::fprintf(stderr, "unscripted rotation parameters dialog: cancelled\n");
        return IDCANCEL;
    }
    const std::optional<CDialogRotationParams> answer = m_aAnswers.front();
    m_aAnswers.pop_front();
    if (!answer)
        return IDCANCEL;
    dialog = *answer;
    return IDOK;
}
