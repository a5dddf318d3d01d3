#pragma once
// One point of a normal-score table: a location, a value and a weight, the
// weight becoming the point's normal score once the table computes them.

#include "data/DPoint3D.h"

class CControlPt
{
public:
    CControlPt() = default;
    CControlPt(const CControlPt&) = default;
    CControlPt& operator=(const CControlPt&) = default;
    virtual ~CControlPt() = default;

    double GetValue() const { return m_dValue; }
    double GetWeight() const { return m_dWeight; }
    void SetValue(double dValue) { m_dValue = dValue; }
    void SetWeight(double dWeight) { m_dWeight = dWeight; }
    void SetLocation(const DPoint3D& ptLocation) { m_ptLocation = ptLocation; }

    DPoint3D m_ptLocation;
    double m_dValue = 0.0;
    double m_dWeight = 0.0;
};
