#include "data/CompositeSetStatusText.h"

#include "platform/core/CountedText.h"

CString CompositeExportFinishedText(LONG nWritten, const CString& strFile)
{
    CString strText;
    strText.Format("Composite export finished: %s written to %s",
                   CountedText(nWritten, "composite").GetString(), strFile.GetString());
    return strText;
}

CString CompositeImportStoppedText()
{
    return "Composite import stopped: the composites were left as they were.";
}

CString VariogramRunFinishedText(std::uint64_t nPairs, LONG nComposites)
{
    CString strText;
    strText.Format("Variogram calculation finished: %s of %s processed",
                   CountedText(static_cast<long long>(nPairs), "pair").GetString(),
                   CountedText(nComposites, "composite").GetString());
    return strText;
}
