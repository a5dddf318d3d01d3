#include "data/BlockModelNotSetUp.h"

#include "platform/core/MessageBox.h"

void ShowBlockModelNotSetUp()
{
    AfxMessageBox("The block model has not been set up.  This is needed for screening with Envelopes\n\n"
                  "The Block Model can be set through the Kriging Settings dialog.",
                  MB_OK | MB_ICONSTOP);
}
