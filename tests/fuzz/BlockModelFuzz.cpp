// The block model archive (block-file layout and grid) from any bytes; a grid
// that loads is usable.
#include "data/BlockModel.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PrepareFuzzRun();
    CheckArchiveRoundTrip<BlockModel>(data, size, 0,
                                      [](BlockModel& model, CArchive& ar, LONG)
                                      {
                                          model.Serialize(ar);
                                          if (ar.IsLoading() && !BlockModel::IsUsableGrid(model))
                                              FuzzFinding("a loaded block grid is not usable");
                                      });
    return 0;
}
