#include "app/CVeltrixDoc.h"
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/QtUserInteraction.h"
#include "support/TempDir.h"
#include "support/app/RichProject.h"
#include "support/platform/FakeDesktopOpener.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Scripted message boxes, and the desktop's opener as the program runs it.
class DesktopOpenerInteraction : public ScriptedInteraction
{
public:
    ShellOpenResult OpenWithShell(const CString& strPath) override
    {
        return m_desktop.OpenWithShell(strPath);
    }

private:
    QtUserInteraction m_desktop;
};
} // namespace

TEST(CompositesViewEdit, OpenerThatCannotOpenTheTableLeadsToTheNoticeNamingIt)
{
    TempDir dir;
    BuildRichProject();
    g_projectSettings.m_strWorkingDirectory = dir.Path().string();
    const CString table = dir.File("veltrix_data.csv");
    const CString noProgram =
        "No program is associated with this kind of file. The composites were written to " + table +
        "; edit it and press OK to read it back.";
    struct Case
    {
        int nExitStatus;
        CString strNotice;
    };
    const Case cases[] = {{0, "Return to Veltrix."}, {3, noProgram}, {4, noProgram}};
    for (const Case& c : cases)
    {
        InstallUserInteraction(std::make_unique<DesktopOpenerInteraction>());
        const FakeDesktopOpener opener(c.nExitStatus);
        CVeltrixDoc doc;

        doc.OnViewEditComposites();

        EXPECT_EQ(opener.AskedFile(), table.str()) << c.nExitStatus;
        const auto& messages = ScriptedInteraction::Installed().Messages();
        ASSERT_EQ(messages.size(), 1u) << c.nExitStatus;
        EXPECT_EQ(messages[0].strText, c.strNotice) << c.nExitStatus;
        // The table was left as written: the composites stay.
        EXPECT_EQ(g_compositeSet.m_nNbComposites, 3) << c.nExitStatus;
    }
}
