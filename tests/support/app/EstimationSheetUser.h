#pragma once
// The kriging and simulation sheets and the modelling window as a geologist
// works them in the main-window tests: pages shown through their tabs, rows of
// X, Y and Z typed, structures added, a search and a grid typed, a model stored
// by name; and what the runs leave: number lines, the stored settings' bytes.

#include "data/KrigeSettings.h"
#include "dialogs/analysis/CGraphModellingDialog.h"
#include "dialogs/analysis/CVariogramsPage.h"
#include "dialogs/estimation/CGridExtentsPage.h"
#include "dialogs/estimation/CKrigingPropertySheet.h"
#include "dialogs/estimation/CSimulationEllipsoidPage.h"
#include "dialogs/estimation/CSimulationGeneralSettingsPage.h"
#include "dialogs/estimation/CSimulationPropertySheet.h"
#include "dialogs/estimation/KrigingSheetUser.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/CSimulationWrapper.h"
#include "support/DialogUser.h"
#include "support/ModalDriver.h"
#include "support/PressLater.h"
#include "support/SheetUser.h"
#include "support/StoreModelAs.h"
#include "support/core/ArchiveTestHelpers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTabBar>

#include <array>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The numbers of each line of a text file.
inline std::vector<std::vector<double>> NumberLines(const CString& strPath)
{
    std::vector<std::vector<double>> lines;
    std::ifstream in(strPath.GetString());
    std::string strLine;
    while (std::getline(in, strLine))
    {
        std::istringstream fields(strLine);
        std::vector<double> numbers;
        for (double d = 0.0; fields >> d;)
            numbers.push_back(d);
        lines.push_back(numbers);
    }
    return lines;
}

inline std::vector<BYTE> KrigingBytes()
{
    return StoredBytes([](CArchive& ar) { g_krigeSettings.Serialize(ar, kCurrentDocumentVersion); });
}

inline std::vector<BYTE> SimulationBytes()
{
    return StoredBytes([](CArchive& ar)
                       { g_simulationWrapper.m_pSettings->Serialize(ar, kCurrentDocumentVersion); });
}

// A property sheet's page shown through its tab, as a click on the tab shows it.
inline CPropertyPage& ShowTab(CPropertySheet& sheet, const char* pszCaption)
{
    auto* pTabs = sheet.findChild<QTabBar*>();
    for (int i = 0; i < pTabs->count(); ++i)
        if (pTabs->tabText(i) == pszCaption)
            pTabs->setCurrentIndex(i);
    // A page built on its first showing has its controls shown by the event loop.
    QCoreApplication::processEvents();
    return *sheet.GetActivePage();
}

// The kriging sheet's page shown, its controls shown by the event loop.
inline bool ShowPage(const KrigingSheetUser& user, CPropertyPage& page)
{
    const bool bShown = user.ShowPage(page);
    QCoreApplication::processEvents();
    return bShown;
}

// The X, Y and Z texts of a row of a grid page.
using AxisTexts = std::array<const char*, 3>;

// Types rows of a grid page into the edits that follow each row's X edit, each left.
inline void TypeRows(QWidget& page, std::initializer_list<std::pair<int, AxisTexts>> rows)
{
    for (const auto& [nFirstID, texts] : rows)
        for (int nAxis = 0; nAxis < 3; ++nAxis)
            TypeAndLeave(page, nFirstID + nAxis, texts[nAxis]);
}

// A structure typed on the shown Variograms page and added to the shown model.
struct Structure
{
    int nType; // in the order of the type list: nugget, linear, spherical...
    const char* pszSill;
    AxisTexts ranges = {"0", "0", "0"};
    const char* pszAzimuth = "0";
};
inline void AddStructure(const SheetUser& user, QWidget& page, const Structure& structure)
{
    using Models = CVariogramsPage;
    user.Find<QComboBox>(Models::IDC_TYPE).setCurrentIndex(structure.nType);
    TypeAndLeave(page, Models::IDC_SILL, structure.pszSill);
    TypeAndLeave(page, Models::IDC_LONGEST, structure.ranges[0]);
    TypeAndLeave(page, Models::IDC_INTERMEDIATE, structure.ranges[1]);
    TypeAndLeave(page, Models::IDC_SHORTEST, structure.ranges[2]);
    TypeAndLeave(page, Models::IDC_AZIMUTH, structure.pszAzimuth);
    user.Click(Models::IDC_ADD);
}

// A regular search of these radii; the sample counts follow the radii's ids
// on the kriging page (maximum, minimum), and the ids on the simulation page.
struct SearchTexts
{
    AxisTexts radii;
    const char* pszMaxSamples;
    const char* pszMinSamples;
};
inline void TypeKrigingSearch(const KrigingSheetUser& user, CKrigingPropertySheet& sheet,
                              const SearchTexts& search)
{
    using Search = CKrigeEllipsoidPage;
    ASSERT_TRUE(ShowPage(user, sheet.m_ellipsoidPage));
    user.Click(Search::IDC_REGULARSEARCH_RADIO);
    TypeRows(sheet.m_ellipsoidPage, {{Search::IDC_MAJOR_EDIT, search.radii}});
    user.TypeAndLeave(Search::IDC_GLOBALMAXSAMPLES_EDIT, search.pszMaxSamples);
    user.TypeAndLeave(Search::IDC_GLOBALMINSAMPLES_EDIT, search.pszMinSamples);
}
inline void TypeSimulationSearch(const SheetUser& user, CSimulationPropertySheet& sheet,
                                 const SearchTexts& search, const char* pszMaxNodes)
{
    using Search = CSimulationEllipsoidPage;
    CPropertyPage& page = ShowTab(sheet, "Search");
    user.Click(Search::IDC_REGULAR_SEARCH_RADIO);
    TypeRows(page, {{Search::IDC_MAJOR_AXIS, search.radii}});
    user.Type(Search::IDC_MAX_CONTROL_POINTS, search.pszMaxSamples);
    user.Type(Search::IDC_MIN_CONTROL_POINTS, search.pszMinSamples);
    user.Type(Search::IDC_MAX_SIMULATED_NODES, pszMaxNodes);
}

// The Variable page: the assay kriged, its values from pszMin to pszMax taken.
inline void ChooseKrigedAssay(const KrigingSheetUser& user, CKrigingPropertySheet& sheet, int nAssay,
                              const char* pszMin = "0", const char* pszMax = "100")
{
    ASSERT_TRUE(ShowPage(user, sheet.m_variablePage));
    user.Select(CKrigeVariablePage::IDC_KRIGE_ASSAY_COMBO, nAssay);
    user.TypeAndLeave(CKrigeVariablePage::IDC_KRIGE_MINVALUE_EDIT, pszMin);
    user.TypeAndLeave(CKrigeVariablePage::IDC_KRIGE_MAXVALUE_EDIT, pszMax);
}

// The block grid: origin, block size, discretization, first and last centres.
inline void TypeBlockGrid(const KrigingSheetUser& user, CKrigingPropertySheet& sheet, const AxisTexts& origin,
                          const AxisTexts& size, const AxisTexts& discretization, const AxisTexts& start,
                          const AxisTexts& end)
{
    using Grid = CKrigeBlockGridPage;
    ASSERT_TRUE(ShowPage(user, sheet.m_blockGridPage));
    TypeRows(sheet.m_blockGridPage, {{Grid::IDC_BLOCK_ORIGINX, origin},
                                     {Grid::IDC_BLOCK_SIZEX, size},
                                     {Grid::IDC_BLOCK_DISCX, discretization},
                                     {Grid::IDC_START_COORDX, start},
                                     {Grid::IDC_END_COORDX, end}});
}

// The simulation's first page: nRealizations sequential Gaussian
// realizations under ordinary kriging, from the loaded data, with a given seed.
inline void TypeSimulationRun(const SheetUser& user, CSimulationPropertySheet& sheet, const char* pszSeed,
                              const char* pszRealizations)
{
    using General = CSimulationGeneralSettingsPage;
    ShowTab(sheet, "Simulation Settings");
    user.Click(General::IDC_SGS_RADIO);
    user.Click(General::IDC_SPECIFIC_SEED_RADIO);
    user.Type(General::IDC_SEED_EDIT, pszSeed);
    user.Click(General::IDC_LOADED_DATA_RADIO);
    user.Type(General::IDC_NUM_SIMULATIONS_EDIT, pszRealizations);
    user.Click(General::IDC_ORDINARY_KRIGING_RADIO);
}

// The simulation grid: origin, spacing, first and last nodes.
inline void TypeSimulationGrid(CSimulationPropertySheet& sheet, const AxisTexts& origin,
                               const AxisTexts& spacing, const AxisTexts& start, const AxisTexts& end)
{
    using Grid = CGridExtentsPage;
    CPropertyPage& page = ShowTab(sheet, "Simulation Grid");
    TypeRows(page, {{Grid::IDC_ORIGIN_X, origin},
                    {Grid::IDC_SPACING_X, spacing},
                    {Grid::IDC_START_X, start},
                    {Grid::IDC_END_X, end}});
}
