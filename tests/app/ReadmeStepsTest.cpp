// The README's first-project steps name menu commands as the menus show them,
// in bold ("**Variograms > Calculate Variograms**"): each must be a command of
// the main window's menu, so that a renamed command or a mistyped step fails
// here rather than misleading a reader.
#include "app/CMainFrame.h"
#include "app/Resource.h"
#include "platform/qt/FrameworkIds.h"
#include "support/app/ReadmeText.h"
#include "support/app/RunningMainWindow.h"
#include "support/app/ShownTexts.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The "Menu > Command" paths written in bold in a text, the line breaks of
// the text's wrapping read as spaces.
QStringList BoldMenuPaths(const QString& text)
{
    static const QRegularExpression path(QStringLiteral(R"(\*\*([^*]+?) > ([^*]+?)\*\*)"));
    QStringList paths;
    for (const QRegularExpressionMatch& match : path.globalMatch(text))
        paths << match.captured(1).simplified() + QStringLiteral(" > ") + match.captured(2).simplified();
    return paths;
}

// The command of the menu bar at "Menu > Command", as the menus show both; null for none.
const QAction* MenuCommand(const QMenuBar& bar, const QString& strPath)
{
    const QStringList parts = strPath.split(QStringLiteral(" > "));
    if (parts.size() != 2)
        return nullptr;
    for (const QAction* pMenu : bar.actions())
        if (pMenu->menu() && ShownText(pMenu->text()) == parts[0])
            for (const QAction* pItem : pMenu->menu()->actions())
                if (!pItem->isSeparator() && ShownText(pItem->text()) == parts[1])
                    return pItem;
    return nullptr;
}

class ReadmeSteps : public RunningMainWindow
{
};
} // namespace

TEST_F(ReadmeSteps, EveryCommandOfTheFirstProjectIsInTheMenu)
{
    const QStringList paths = BoldMenuPaths(ReadmeSection(QStringLiteral("First project")));
    std::vector<const QAction*> named;
    for (const QString& strPath : paths)
    {
        const QAction* pCommand = MenuCommand(*Frame().menuBar(), strPath);
        EXPECT_NE(pCommand, nullptr) << "the README names " << strPath.toStdString()
                                     << ", which the menu lacks";
        named.push_back(pCommand);
    }
    // The main road, from a new project to the saved one, is all there.
    for (UINT nID : {ID_FILE_NEW, ID_IMPORT_COMPOSITES, ID_SETTINGS_PROJECT, ID_VARIOGRAMS_CREATEPAIRS,
                     ID_VIEW_MODELLING, ID_SETTINGS_HISTOGRAM, ID_HISTOGRAMS_CALCULATE,
                     ID_SETTINGS_CORRELOGRAM, ID_CORRELOGRAMS_CALCULATE, ID_KRIGE_SETTINGS, ID_KRIGE_RUN,
                     ID_SIMULATION_SETTINGS, ID_SIMULATION_RUN, ID_FILE_SAVE_AS})
    {
        const QAction* pCommand = Frame().FindCommandAction(nID);
        ASSERT_NE(pCommand, nullptr) << nID;
        EXPECT_NE(std::find(named.begin(), named.end(), pCommand), named.end())
            << "no step names " << ShownText(pCommand->text()).toStdString();
    }
}

// The reading itself: a step is found only under its own menu and by its whole
// shown text, however the README wraps it.
TEST_F(ReadmeSteps, PathsAreFoundOnlyAsTheMenusShowThem)
{
    struct Case
    {
        const char* pszText;
        const char* pszPath;
        bool bInMenu;
    };
    const Case cases[] = {
        {"1. **Variograms > Calculate Variograms** draws", "Variograms > Calculate Variograms", true},
        {"then\n   **Scattergrams > Calculate\n   Scattergrams** draws",
         "Scattergrams > Calculate Scattergrams", true},
        {"**Composites > Import...** opens", "Composites > Import...", true},
        {"**Variograms > Calculate Variogram** draws", "Variograms > Calculate Variogram", false},
        {"**Composites > Import** opens", "Composites > Import", false},
        {"**Histograms > Krige** runs", "Histograms > Krige", false},
        {"**Kriging > &Krige** runs", "Kriging > &Krige", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszText);
        const QStringList paths = BoldMenuPaths(QString::fromUtf8(c.pszText));
        ASSERT_EQ(paths, QStringList{QString::fromUtf8(c.pszPath)});
        EXPECT_EQ(MenuCommand(*Frame().menuBar(), paths[0]) != nullptr, c.bInMenu);
    }
    EXPECT_TRUE(BoldMenuPaths(QStringLiteral("File > New, **bold** and *File > Open*")).isEmpty());
}
