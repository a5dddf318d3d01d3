#pragma once
// The "Rotation Parameters" dialog without a window, for tests: each dialog
// takes the next scripted answer and records what it was filled with.
// ResetTestGlobals installs a fresh one before each test; a test reaches it with
// ScriptedRotationParamsDialog::Installed().
//
// A dialog without a queued answer is cancelled, recorded as unscripted and
// written to stderr, so a test that cares asserts UnscriptedCount() == 0. An
// answer with an angle the dialog would refuse throws std::logic_error when it
// is queued: the script is wrong.

#include "data/CDialogRotationParams.h"
#include "data/RotationParamsDialogHandler.h"

#include <deque>
#include <optional>
#include <vector>

class ScriptedRotationParamsDialog : public RotationParamsDialogHandler
{
public:
    // Installs a fresh scripted dialog (empty script, nothing recorded).
    static ScriptedRotationParamsDialog& Install();
    // The installed one; throws std::logic_error when another kind is installed.
    static ScriptedRotationParamsDialog& Installed();

    // The next dialog ends with OK, its members set to those of edited.
    void QueueOK(const CDialogRotationParams& edited);
    // The next dialog ends with Cancel.
    void QueueCancel();

    // The members each dialog was filled with when it opened, in order.
    const std::vector<CDialogRotationParams>& Shown() const { return m_aShown; }
    int UnscriptedCount() const { return m_nUnscripted; }
    size_t PendingCount() const { return m_aAnswers.size(); }

    INT_PTR RunRotationParamsDialog(CDialogRotationParams& dialog) override;

private:
    // An empty answer cancels.
    std::deque<std::optional<CDialogRotationParams>> m_aAnswers;
    std::vector<CDialogRotationParams> m_aShown;
    int m_nUnscripted = 0;
};
