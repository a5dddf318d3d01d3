#pragma once
// A scripted interaction that, after every pump, hands the title of the latest
// progress window to the test, so that the test acts at a step of a run (presses
// Escape, damages a file) once, at the first title it waits for.

#include "support/platform/ScriptedInteraction.h"

#include <functional>
#include <memory>
#include <string>

class WatchedInteraction : public ScriptedInteraction
{
public:
    using Watch = std::function<bool(const std::string& strTitle, WatchedInteraction& self)>;
    explicit WatchedInteraction(Watch watch) : m_watch(std::move(watch)) {}
    void PumpEvents() override
    {
        ScriptedInteraction::PumpEvents();
        if (!m_bDone && ProgressWindowCount() > 0)
            m_bDone = m_watch(ProgressWindowRecord(ProgressWindowCount() - 1).strTitle.str(), *this);
    }

private:
    Watch m_watch;
    bool m_bDone = false;
};

// Installs a watched interaction whose watch acts (and returns true) at the first
// title that starts with strStep.
inline WatchedInteraction& WatchStep(const std::string& strStep, std::function<void(WatchedInteraction&)> act)
{
    auto interaction = std::make_unique<WatchedInteraction>(
        [strStep, act](const std::string& strTitle, WatchedInteraction& self)
        {
            if (!strTitle.starts_with(strStep))
                return false;
            act(self);
            return true;
        });
    WatchedInteraction& watched = *interaction;
    InstallUserInteraction(std::move(interaction));
    return watched;
}
