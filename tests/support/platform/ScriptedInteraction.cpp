#include "support/platform/ScriptedInteraction.h"

#include "platform/core/MessageBox.h"
#include "support/ScriptedHandler.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

struct ScriptedInteraction::WindowSlot
{
    ProgressRecord record;
    ProgressWindowSetup setup; // emptied when the window closes
};

// The window handed to the caller; it writes what it is told into its slot, which
// the interaction keeps after the window is gone.
class ScriptedInteraction::RecordingWindow : public ProgressWindow
{
public:
    explicit RecordingWindow(std::shared_ptr<WindowSlot> pSlot) : m_pSlot(std::move(pSlot)) {}

    ~RecordingWindow() override
    {
        Record().bOpen = false;
        Record().bVisible = false;
        Log("close");
        m_pSlot->setup = {};
    }

    void SetTitle(const CString& strTitle) override
    {
        if (Changed(Record().strTitle, strTitle))
            Log("title " + strTitle);
    }

    void SetText(const CString& strText) override
    {
        if (Changed(Record().strText, strText))
            Log("text " + strText);
    }

    void SetRange(int nLower, int nUpper) override
    {
        const bool bLowerChanged = Changed(Record().nLower, nLower);
        if (Changed(Record().nUpper, nUpper) || bLowerChanged)
            Log("range " + std::to_string(nLower) + " " + std::to_string(nUpper));
    }

    void SetPos(int nPos) override
    {
        if (Changed(Record().nPos, nPos))
            Log("pos " + std::to_string(nPos));
    }

    void Show(bool bShow) override
    {
        if (Changed(Record().bVisible, bShow))
            Log(bShow ? "show" : "hide");
    }

private:
    // A call that changes nothing is not logged.
    template <typename T> static bool Changed(T& field, const T& value)
    {
        if (field == value)
            return false;
        field = value;
        return true;
    }

    ProgressRecord& Record() { return m_pSlot->record; }
    void Log(const CString& strEntry) { Record().aLog.push_back(strEntry); }

    std::shared_ptr<WindowSlot> m_pSlot;
};

ScriptedInteraction::ScriptedInteraction(std::chrono::milliseconds pumpInterval)
    : m_pumpInterval(pumpInterval)
{
}

ScriptedInteraction::~ScriptedInteraction() = default;

ScriptedInteraction& ScriptedInteraction::Install()
{
    return InstallScripted<ScriptedInteraction>(&InstallUserInteraction);
}

ScriptedInteraction& ScriptedInteraction::InstallRarelyPumping()
{
    auto pInteraction = std::make_unique<ScriptedInteraction>(std::chrono::hours(1));
    ScriptedInteraction& scripted = *pInteraction;
    InstallUserInteraction(std::move(pInteraction));
    return scripted;
}

ScriptedInteraction& ScriptedInteraction::Installed()
{
    return InstalledScripted<ScriptedInteraction>(&GetUserInteraction(), "user interaction");
}

void ScriptedInteraction::QueueAnswer(int nAnswer)
{
    m_aAnswers.push_back(nAnswer);
}

void ScriptedInteraction::QueueFileName(const CString& strPath)
{
    if (strPath.IsEmpty())
        throw std::logic_error("queue a cancelled file dialog with QueueFileCancel");
    m_aFileNames.push_back(strPath);
}

void ScriptedInteraction::QueueFileCancel()
{
    m_aFileNames.emplace_back();
}

void ScriptedInteraction::SetShellOpenAction(std::function<void(const CString&)> action)
{
    m_shellOpenAction = std::move(action);
}

void ScriptedInteraction::SetMessageAction(std::function<void(const CString&)> action)
{
    m_messageAction = std::move(action);
}

void ScriptedInteraction::SetProgressWindowAction(std::function<void()> action)
{
    m_progressWindowAction = std::move(action);
}

void ScriptedInteraction::QueueShellResult(ShellOpenResult result)
{
    m_aShellResults.push_back(result);
}

bool ScriptedInteraction::PressEscape()
{
    for (auto it = m_aProgress.rbegin(); it != m_aProgress.rend(); ++it)
    {
        if (!(*it)->record.bOpen)
            continue;
        const std::function<void()> onEscape = (*it)->setup.onEscape;
        if (onEscape)
            onEscape();
        return true;
    }
    return false;
}

void ScriptedInteraction::PressEscapeAtPump(int nPump)
{
    m_aEscapePumps.push_back(m_nPumps + nPump);
}

void ScriptedInteraction::RefreshWindows()
{
    for (size_t i = 0; i < m_aProgress.size(); ++i)
    {
        const std::function<void()> onRefresh = m_aProgress[i]->setup.onRefresh;
        if (onRefresh)
            onRefresh();
    }
}

const ScriptedInteraction::ProgressRecord& ScriptedInteraction::ProgressWindowRecord(size_t nIndex) const
{
    return m_aProgress.at(nIndex)->record;
}

std::vector<CString> ScriptedInteraction::ProgressTitles(size_t nIndex) const
{
    std::vector<CString> titles;
    for (const CString& entry : ProgressWindowRecord(nIndex).aLog)
        if (entry.Left(6) == "title ")
            titles.push_back(entry.Mid(6));
    return titles;
}

size_t ScriptedInteraction::PendingCount() const
{
    return m_aAnswers.size() + m_aFileNames.size() + m_aShellResults.size();
}

int ScriptedInteraction::ShowMessageBox(const CString& strText, UINT nType)
{
    if (m_messageAction)
        m_messageAction(strText);
    const std::vector<int> buttons = MessageBoxButtons(nType);
    // A notice has nothing to choose: only questions take answers from the queue.
    MessageRecord message{strText, nType, MessageBoxDefaultAnswer(nType),
                          buttons.size() == 1 || !m_aAnswers.empty()};
    if (buttons.size() > 1 && message.bScripted)
    {
        message.nAnswer = m_aAnswers.front();
        m_aAnswers.pop_front();
        if (std::find(buttons.begin(), buttons.end(), message.nAnswer) == buttons.end())
            throw std::logic_error("scripted answer " + std::to_string(message.nAnswer) +
                                   " is not a button of the message box \"" + strText.str() + "\"");
    }
    else if (!message.bScripted)
        NoteUnscripted("question", strText);
    m_aMessages.push_back(message);
    return message.nAnswer;
}

bool ScriptedInteraction::RunFileDialog(const FileDialogRequest& request, CString& strPath)
{
    FileDialogRecord record{request, CString(), !m_aFileNames.empty()};
    if (record.bScripted)
    {
        record.strPath = m_aFileNames.front();
        m_aFileNames.pop_front();
    }
    else
        NoteUnscripted("file dialog", request.strTitle);
    m_aFileDialogs.push_back(record);
    strPath = record.strPath;
    return !strPath.IsEmpty();
}

ShellOpenResult ScriptedInteraction::OpenWithShell(const CString& strPath)
{
    m_aShellOpens.push_back(strPath);
    ShellOpenResult result = ShellOpenResult::Started;
    if (!m_aShellResults.empty())
    {
        result = m_aShellResults.front();
        m_aShellResults.pop_front();
    }
    if (IsOpenStarted(result) && m_shellOpenAction)
        m_shellOpenAction(strPath);
    return result;
}

std::unique_ptr<ProgressWindow> ScriptedInteraction::CreateProgressWindow(const ProgressWindowSetup& setup)
{
    auto pSlot = std::make_shared<WindowSlot>();
    pSlot->record.nIDTemplate = setup.nIDTemplate;
    pSlot->setup = setup;
    m_aProgress.push_back(pSlot);
    if (m_progressWindowAction)
        m_progressWindowAction();
    return std::make_unique<RecordingWindow>(pSlot);
}

void ScriptedInteraction::PumpEvents()
{
    ++m_nPumps;
    if (std::find(m_aEscapePumps.begin(), m_aEscapePumps.end(), m_nPumps) != m_aEscapePumps.end())
        PressEscape();
    RefreshWindows();
}

void ScriptedInteraction::ShowWaitCursor(bool bShow)
{
    if (bShow)
    {
        ++m_nWaitCursors;
        ++m_nWaitCursorsShown;
    }
    else if (m_nWaitCursors > 0)
        --m_nWaitCursors;
}

void ScriptedInteraction::NoteUnscripted(const char* pszWhat, const CString& strText)
{
    ++m_nUnscripted;
    std::fprintf(stderr, "ScriptedInteraction: unscripted %s \"%s\" got its default\n", pszWhat,
                 strText.GetString());
}
