#pragma once
// Drives a modal window from inside its own event loop, as a user would: each
// step runs once a modal window of its type is open. A window still open a while
// after the last step is closed, so that a test that went wrong fails instead
// of waiting for ever.

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <map>
#include <memory>

// The result a window closed by the driver's guard ends with.
constexpr int kClosedByGuard = -77;

class ModalDriver
{
public:
    ModalDriver() : m_pState(std::make_shared<State>())
    {
        auto* pTimer = new QTimer(qApp); // deleted by the state's end below
        m_pState->pTimer = pTimer;
        std::weak_ptr<State> weak = m_pState;
        QObject::connect(pTimer, &QTimer::timeout, pTimer,
                         [weak]
                         {
                             if (auto pState = weak.lock())
                                 pState->Tick();
                         });
        pTimer->start(5);
    }
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;
    ~ModalDriver() { m_pState->pTimer->deleteLater(); }

    // The next step: runs on the open modal window of type Window.
    template <class Window> ModalDriver& Then(std::function<void(Window&)> step)
    {
        m_pState->steps.push_back(
            [step](QWidget* pModal)
            {
                auto* pWindow = dynamic_cast<Window*>(pModal);
                if (!pWindow)
                    return false;
                step(*pWindow);
                return true;
            });
        return *this;
    }

    bool AllStepsRan() const { return m_pState->steps.empty(); }

private:
    struct State : std::enable_shared_from_this<State>
    {
        std::deque<std::function<bool(QWidget*)>> steps;
        QTimer* pTimer = nullptr;
        int nIdleTicks = 0;
        std::map<const QWidget*, int> levels; // the loop level each window was first acted on at

        void Tick()
        {
            QWidget* pModal = QApplication::activeModalWidget();
            if (!pModal)
                return;
            // A dialog closed by the last step may still be unwinding its own
            // event loop while the window under it is already the active one:
            // a window is acted on again only from its own loop, not before the
            // nested one has returned to the code that opened it.
            const int nLevel = QThread::currentThread()->loopLevel();
            const auto seen = levels.find(pModal);
            const bool bUnwinding = seen != levels.end() && nLevel > seen->second;
            if (!steps.empty() && !bUnwinding)
            {
                // A step may open a nested modal window; the step after it acts there.
                auto step = steps.front();
                steps.pop_front();
                if (step(pModal))
                {
                    // A window made later at the same address is another window.
                    if (levels.emplace(pModal, nLevel).second)
                        QObject::connect(pModal, &QObject::destroyed, pTimer,
                                         [weak = weak_from_this(), pModal]
                                         {
                                             if (auto pState = weak.lock())
                                                 pState->levels.erase(pModal);
                                         });
                    nIdleTicks = 0;
                    return;
                }
                steps.push_front(step);
            }
            if (++nIdleTicks > 400)
                if (auto* pDialog = qobject_cast<QDialog*>(pModal))
                    pDialog->done(kClosedByGuard);
        }
    };

    std::shared_ptr<State> m_pState;
};
