#pragma once
// One progress window on the screen, made by the installed UserInteraction. It is
// created, used and destroyed on the GUI thread only; destroying it closes it.
// A new window is hidden, with an empty title and text, range 0..100 and position 0.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <functional>

// The framework's dialog templates of the progress windows.
constexpr UINT IDD_PROGRESS_BAR = 144;  // a progress control and a text line
constexpr UINT IDD_PROGRESS_TEXT = 145; // a text line only

// Whether a progress window has a Cancel button: only a run that stops on
// Escape offers one. Escape itself reaches every window either way.
enum class ProgressCancel
{
    NotOffered,
    Offered,
};

struct ProgressWindowSetup
{
    UINT nIDTemplate = IDD_PROGRESS_BAR;
    ProgressCancel cancel = ProgressCancel::NotOffered;
    // Escape pressed in the window (key-down or character) or its Cancel button
    // clicked; the window stays open.
    std::function<void()> onEscape;
    // When set, called on the GUI thread about every 200 ms while events are pumped.
    std::function<void()> onRefresh;
};

class ProgressWindow
{
public:
    virtual ~ProgressWindow() = default;

    // The title, text, range and position reach the screen together, at the
    // latest when events are next pumped, so that a run may set them at every step.
    virtual void SetTitle(const CString& strTitle) = 0;
    virtual void SetText(const CString& strText) = 0;
    // Ignored by the text-only window.
    virtual void SetRange(int nLower, int nUpper) = 0;
    virtual void SetPos(int nPos) = 0;
    // Puts what was set on the screen now, as one frame: for a new step, which
    // may run without pumping.
    virtual void PaintNow() {}
    // Shown windows are modal: no other command can start while one is open.
    virtual void Show(bool bShow) = 0;
    // Whether the shown window has been painted on the screen since it was shown;
    // a screen may take a while to show a new window.
    virtual bool IsOnScreen() const { return true; }
};
