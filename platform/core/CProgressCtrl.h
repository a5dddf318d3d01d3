#pragma once
// The framework's progress control inside a progress window: a range, a step and
// a position. Changes show in the owner's window and pump pending events.

class ProgressDialog;

class CProgressCtrl
{
public:
    explicit CProgressCtrl(const ProgressDialog& owner);

    // The position is kept inside the new range.
    void SetRange(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper) const;
    // Each returns the previous value. The position is kept inside the range.
    int SetPos(int nPos);
    int GetPos() const { return m_nPos; }
    int SetStep(int nStep);
    // Moves by one step; past either end the position starts over from the other.
    int StepIt();

private:
    void ShowPos();

    const ProgressDialog& m_owner;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nStep = 10;
    int m_nPos = 0;
};
