#pragma once
// The "Simulation Settings" sheet. Unlike the other settings sheets it works on
// the live settings record: its pages are filled from the record when the sheet
// opens and the record is written from them on OK. What takes effect earlier
// and survives Cancel: the node-value limits taken from the data when they were
// never set, the variogram models (written whenever their page is left, and
// the count of components that a run reads with them) and the distribution
// composites, which the first page loads and empties at once.

#include "dialogs/estimation/SimulationSourceCopy.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/qt/CPropertySheet.h"

#include <memory>

class CSimulationEllipsoidPage;
class CSimulationGeneralSettingsPage;
class CSimulationGridPage;
class CSimulationLimitsPage;
class CSimulationPostProcessingPage;
class CSimulationSettings;
class CSimulationVariablePage;
class CVariogramsPage;

class CSimulationPropertySheet : public CPropertySheet
{
    Q_OBJECT
public:
    explicit CSimulationPropertySheet(const char* pszCaption, QWidget* pParentWnd = nullptr,
                                      UINT iSelectPage = 0);
    ~CSimulationPropertySheet() override;

    // The record to edit; creates the pages on it.
    void SetSimulationSettings(CSimulationSettings* pSettings);
    // Fills the pages from the record, then runs the sheet.
    INT_PTR DoModal() override;
    // Runs the sheet; on OK writes the pages into the record and gives true.
    bool RunAndApply();

    // The index of the variable that the Variable page shows, and its missing value.
    int CurrentVariable() const;
    double MissingValueOf(int nVariable) const;

    // The project's variables in project order, given before the sheet is shown.
    CArray<CString> m_aVariableNames;

    std::unique_ptr<CSimulationGeneralSettingsPage> m_pGeneralPage;
    std::unique_ptr<CSimulationVariablePage> m_pVariablePage;
    std::unique_ptr<CSimulationGridPage> m_pGridPage;
    std::unique_ptr<CVariogramsPage> m_pVariogramsPage;
    std::unique_ptr<CSimulationLimitsPage> m_pLimitsPage;
    std::unique_ptr<CSimulationEllipsoidPage> m_pEllipsoidPage;
    std::unique_ptr<CSimulationPostProcessingPage> m_pPostProcessingPage;

    CSimulationSettings* m_pSettings = nullptr;

    // What the two envelope pages edit, written into the record on OK.
    SimulationSourceCopy m_screening;
    SimulationSourceCopy m_limits;

private:
    void CreatePages();
    void FillPages();
    void FillGeneralPage();
    void ApplyPages();
    // Node limits never set take the range of the variable's loaded values.
    void FillUnsetNodeLimits(int nVariable);
};
