#include "support/TestGlobals.h"

int main(int argc, char** argv)
{
    return RunTestsResettingGlobals(argc, argv);
}
