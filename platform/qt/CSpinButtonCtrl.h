#pragma once
// The framework's up-down control beside a buddy edit: each step of its arrows
// (a click or an arrow key) first tells the owner (the delta-position
// notification), then writes the new position, wrapping within the range, into
// the buddy as integer text; that fires the buddy's change notification.

#include <QSpinBox>

#include <functional>

class QHBoxLayout;
class QLineEdit;

class CSpinButtonCtrl : public QSpinBox
{
    Q_OBJECT

public:
    CSpinButtonCtrl(QWidget* pParent, int nID);
    // An up-down beside pBuddy whose steps first call fnDeltaPos.
    CSpinButtonCtrl(QWidget* pParent, int nID, QLineEdit* pBuddy, std::function<void(int nDelta)> fnDeltaPos);

    void SetBuddy(QLineEdit* pBuddy) { m_pBuddy = pBuddy; }
    // A new layout row holding the buddy and, right beside it, the up-down.
    QHBoxLayout* BuddyRow();
    void SetRange(int nLower, int nUpper);
    int GetPos() const { return m_nPos; }

    // Called with +1 or -1 before the new position is written.
    std::function<void(int nDelta)> m_fnDeltaPos;

private:
    void Step(int nDelta);

    QLineEdit* m_pBuddy = nullptr;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
};
