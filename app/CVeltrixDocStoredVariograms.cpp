// The commands that store experimental variograms and restore them. Either
// counts as a change of the project however its dialog ends: its buttons
// change the records at once.
#include "app/CVeltrixDoc.h"
#include "dialogs/analysis/CRestoreExperimentalVariogramDialog.h"
#include "dialogs/analysis/CSaveExperimentalVariogramDialog.h"
#include "platform/core/UserAction.h"

void CVeltrixDoc::OnVariogramsSaveExperimental()
{
    RunUserAction("CVeltrixDoc::OnVariogramsSaveExperimental()",
                  "called by VARIOGRAMS / SAVE EXPERIMENTAL VARIOGRAMS",
                  []
                  {
                      CSaveExperimentalVariogramDialog dialog;
                      dialog.DoModal();
                  });
    SetModifiedFlag(TRUE);
}

void CVeltrixDoc::OnVariogramsLoadExperimental()
{
    RunUserAction("CVeltrixDoc::OnVariogramsLoadExperimental()",
                  "called by VARIOGRAMS / LOAD EXPERIMENTAL VARIOGRAMS",
                  []
                  {
                      CRestoreExperimentalVariogramDialog dialog;
                      dialog.DoModal();
                  });
    SetModifiedFlag(TRUE);
}
