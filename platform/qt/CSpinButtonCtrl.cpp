#include "platform/qt/CSpinButtonCtrl.h"

#include "platform/core/NumberParse.h"
#include "platform/qt/DialogControls.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

CSpinButtonCtrl::CSpinButtonCtrl(QWidget* pParent, int nID) : QSpinBox(pParent)
{
    setObjectName(ControlName(nID));
    // Only the arrows show: the value rests at 0 and each step is taken back at once.
    setRange(-1, 1);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setFixedWidth(18);
    connect(this, &QSpinBox::valueChanged, this,
            [this](int nValue)
            {
                if (nValue == 0)
                    return;
                {
                    const QSignalBlocker blocker(this);
                    setValue(0);
                }
                Step(nValue);
            });
}

CSpinButtonCtrl::CSpinButtonCtrl(QWidget* pParent, int nID, QLineEdit* pBuddy,
                                 std::function<void(int nDelta)> fnDeltaPos)
    : CSpinButtonCtrl(pParent, nID)
{
    m_pBuddy = pBuddy;
    m_fnDeltaPos = std::move(fnDeltaPos);
}

QHBoxLayout* CSpinButtonCtrl::BuddyRow()
{
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(0);
    if (m_pBuddy)
        pRow->addWidget(m_pBuddy);
    pRow->addWidget(this);
    return pRow;
}

void CSpinButtonCtrl::SetRange(int nLower, int nUpper)
{
    m_nLower = nLower;
    m_nUpper = nUpper;
    m_nPos = std::clamp(m_nPos, m_nLower, m_nUpper);
}

void CSpinButtonCtrl::Step(int nDelta)
{
    // The position starts from the buddy's number when it holds one in range.
    LONG nShown = 0;
    if (m_pBuddy && ParseLong(m_pBuddy->text().toStdString(), nShown) && nShown >= m_nLower &&
        nShown <= m_nUpper)
        m_nPos = static_cast<int>(nShown);
    if (m_fnDeltaPos)
        m_fnDeltaPos(nDelta);
    m_nPos += nDelta;
    if (m_nPos > m_nUpper)
        m_nPos = m_nLower;
    else if (m_nPos < m_nLower)
        m_nPos = m_nUpper;
    if (m_pBuddy)
        m_pBuddy->setText(QString::number(m_nPos));
}
