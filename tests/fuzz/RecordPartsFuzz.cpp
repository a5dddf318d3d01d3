// The archives of the records inside the document's records, each on its own
// so that the fuzzer reaches their depths without building the whole around
// them: the first byte chooses the record, the second the document version
// (and a composite's assay count), the rest is the archive.
#include "data/AssayInfo.h"
#include "data/CParamsRotation.h"
#include "data/ColumnLayout.h"
#include "data/Composite.h"
#include "data/Direction.h"
#include "data/Ellipsoid.h"
#include "data/LoadDataItem.h"
#include "data/RelativeVariogramCell.h"
#include "data/Variogram.h"
#include "data/VariogramComponent.h"
#include "data/base_classes/VelUserFlatFile.h"
#include "fuzz/FuzzSupport.h"
#include "statistics/Correlation.h"

namespace
{
template <class Record, class Serialize>
void Check(const std::uint8_t* data, std::size_t size, LONG nVersion, Serialize&& serialize)
{
    CheckArchiveRoundTrip<Record>(data, size, nVersion, serialize);
}

void CheckPart(int nPart, const std::uint8_t* data, std::size_t size, LONG nVersion)
{
    switch (nPart)
    {
    case 0:
        return Check<AssayInfo>(data, size, nVersion,
                                [](AssayInfo& assay, CArchive& ar, LONG nVersion)
                                { assay.Serialize(ar, nVersion); });
    case 1:
        return Check<Direction>(data, size, nVersion,
                                [](Direction& direction, CArchive& ar, LONG nVersion)
                                { direction.Serialize(ar, nVersion); });
    case 2:
        return Check<Variogram>(data, size, nVersion,
                                [](Variogram& model, CArchive& ar, LONG) { model.Serialize(ar); });
    case 3:
        return Check<RelativeVariogramCell>(data, size, nVersion,
                                            [](RelativeVariogramCell& cell, CArchive& ar, LONG)
                                            { cell.Serialize(ar); });
    case 4:
        return Check<VariogramComponent>(data, size, nVersion,
                                         [](VariogramComponent& component, CArchive& ar, LONG)
                                         { component.Serialize(ar); });
    case 5:
        return Check<Ellipsoid>(data, size, nVersion,
                                [](Ellipsoid& ellipsoid, CArchive& ar, LONG) { ellipsoid.Serialize(ar); });
    case 6:
        return Check<CParamsRotation>(data, size, nVersion,
                                      [](CParamsRotation& rotation, CArchive& ar, LONG)
                                      { rotation.Serialize(ar); });
    case 7:
        return Check<ColumnLayout>(data, size, nVersion,
                                   [](ColumnLayout& layout, CArchive& ar, LONG) { layout.Serialize(ar); });
    case 8:
        return Check<ColumnLayout>(data, size, nVersion,
                                   [](ColumnLayout& layout, CArchive& ar, LONG)
                                   { layout.SerializeSeparateLists(ar); });
    case 9:
        return Check<VelUserFlatFile>(data, size, nVersion,
                                      [](VelUserFlatFile& description, CArchive& ar, LONG)
                                      { description.Serialize(ar); });
    case 10:
        return Check<Composite>(data, size, nVersion,
                                [](Composite& composite, CArchive& ar, LONG nVersion)
                                { composite.Serialize(ar, nVersion % 8); });
    case 11:
        return Check<LoadDataItem>(data, size, nVersion,
                                   [](LoadDataItem& item, CArchive& ar, LONG) { item.Serialize(ar); });
    default:
        return Check<Correlation>(data, size, nVersion,
                                  [](Correlation& correlation, CArchive& ar, LONG)
                                  { correlation.Serialize(ar); });
    }
}
} // namespace

// The number of parts the first byte chooses among.
constexpr int kParts = 13;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    PrepareFuzzRun();
    CheckPart(data[0] % kParts, data + 2, size - 2, FuzzDocumentVersion(data[1]));
    return 0;
}
