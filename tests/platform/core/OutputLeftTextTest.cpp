// The sentence that tells how a run ended with its output file.
#include "platform/core/RunEndText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

// Only a file that stands at the path was left as it was; where none stands,
// the run wrote none. Without a name, only a refused run may owe it to the name.
TEST(OutputLeftText, SaysWhatHappenedToTheFile)
{
    TempDir dir;
    const CString strFormer = dir.Write("exp.csv", "former\n");
    const CString strNew = dir.File("exp_new.csv");
    EXPECT_EQ(OutputLeftText("Composite export", "stopped", strFormer),
              "Composite export stopped: " + strFormer + " was left as it was.");
    EXPECT_EQ(OutputLeftText("Composite export", "stopped", strNew),
              "Composite export stopped: no file was written to " + strNew + ".");
    EXPECT_EQ(OutputLeftText("Kriging", "not run", strNew),
              "Kriging not run: no file was written to " + strNew + ".");
    EXPECT_EQ(OutputLeftText("Kriging", "not run", ""), "Kriging not run: no output file was chosen.");
    EXPECT_EQ(OutputLeftText("Kriging", "failed", ""), "Kriging failed: no file was written.");
    EXPECT_EQ(OutputLeftText("Simulation", "cancelled", ""), "Simulation cancelled: no file was written.");
}
