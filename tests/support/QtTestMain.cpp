// Main of the UI tests: a QApplication on the offscreen platform unless another
// one is asked for, and the globals reset before every test.
#include "support/GlobalsResetListener.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new GlobalsResetListener); // gtest owns it
    return RUN_ALL_TESTS();
}
