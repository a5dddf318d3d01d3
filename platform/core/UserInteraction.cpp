#include "platform/core/UserInteraction.h"

#include "platform/core/HeadlessInteraction.h"

#include <atomic>
#include <optional>
#include <thread>

namespace
{
std::unique_ptr<UserInteraction> s_pInteraction;
std::atomic<std::thread::id> s_guiThread{std::this_thread::get_id()};
std::atomic<bool> s_bEscapePending{false};

// All three are touched by the GUI thread only.
std::optional<std::chrono::steady_clock::time_point> s_lastPump;
bool s_bPumping = false;
// Set when a window was not on the screen by the end of its wait: the display
// does not show our windows (a hidden or locked screen), and waiting for each
// window of a run would only add up. A window found on the screen clears it.
bool s_bScreenShowsNothing = false;
} // namespace

std::unique_ptr<UserInteraction> InstallUserInteraction(std::unique_ptr<UserInteraction> pInteraction)
{
    s_pInteraction.swap(pInteraction);
    s_guiThread = std::this_thread::get_id();
    s_lastPump.reset();
    s_bEscapePending = false;
    s_bScreenShowsNothing = false;
    return pInteraction;
}

UserInteraction& GetUserInteraction()
{
    if (s_pInteraction)
        return *s_pInteraction;
    static HeadlessInteraction s_headless;
    return s_headless;
}

bool IsGuiThread()
{
    return std::this_thread::get_id() == s_guiThread;
}

void PumpPendingEvents(bool bForce)
{
    // Events pumped from inside a pump would re-enter the handler that pumped.
    if (!IsGuiThread() || s_bPumping)
        return;
    UserInteraction& interaction = GetUserInteraction();
    const auto now = std::chrono::steady_clock::now();
    if (!bForce && s_lastPump && now - *s_lastPump < interaction.PumpInterval())
        return;
    s_lastPump = now;
    struct PumpingFlag
    {
        PumpingFlag() { s_bPumping = true; }
        ~PumpingFlag() { s_bPumping = false; }
    } pumping;
    interaction.PumpEvents();
}

void ShowOnScreen(ProgressWindow& window)
{
    window.Show(true);
    const auto deadline = std::chrono::steady_clock::now() + kFirstPaintWait;
    PumpPendingEvents(true);
    // A pump from inside a pump does nothing: there is nothing to wait for.
    if (!IsGuiThread() || s_bPumping)
        return;
    if (s_bScreenShowsNothing)
    {
        s_bScreenShowsNothing = !window.IsOnScreen();
        return;
    }
    while (!window.IsOnScreen())
    {
        if (std::chrono::steady_clock::now() >= deadline)
        {
            s_bScreenShowsNothing = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        PumpPendingEvents(true);
    }
}

void NoteEscapeKey()
{
    s_bEscapePending = true;
}

bool TakeEscapeKey()
{
    PumpPendingEvents();
    return s_bEscapePending.exchange(false);
}
