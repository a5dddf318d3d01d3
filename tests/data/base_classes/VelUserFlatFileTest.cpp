#include "data/base_classes/VelUserFlatFile.h"

#include "data/base_classes/UserFlatFileFactory.h"
#include "platform/core/CArchive.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const std::string kNames[] = {"Name", "X Coordinate", "Au"};
const LONG kTypes[] = {kFlatFileText, kFlatFileDouble, kFlatFileDouble};
const double kMissing[] = {-999999999.0, -999999999.0, -999.0};

std::unique_ptr<VelUserFlatFile> CompositeDescription()
{
    return UserFlatFileFactory(kNames, kTypes, kMissing, 3);
}

std::vector<BYTE> Store(VelUserFlatFile& file)
{
    std::vector<BYTE> bytes;
    CArchive ar(bytes);
    file.Serialize(ar);
    return bytes;
}

void Load(VelUserFlatFile& file, const std::vector<BYTE>& bytes)
{
    CArchive ar(bytes.data(), bytes.size());
    file.Serialize(ar);
    EXPECT_EQ(ar.BytesLeft(), 0u);
}

void ExpectSameDescription(const VelUserFlatFile& a, const VelUserFlatFile& b)
{
    EXPECT_EQ(a.getColumns(), b.getColumns());
    EXPECT_EQ(a.getFullPath(), b.getFullPath());
    EXPECT_EQ(a.getFileType(), b.getFileType());
    EXPECT_EQ(a.getDelimiter(), b.getDelimiter());
    EXPECT_EQ(a.hasHeaderRow(), b.hasHeaderRow());
}

void AppendLittleEndian(std::vector<BYTE>& bytes, std::uint64_t value, int nBytes)
{
    for (int i = 0; i < nBytes; ++i)
        bytes.push_back(static_cast<BYTE>(value >> (8 * i)));
}
} // namespace

TEST(UserFlatFileFactory, CopiesTheColumnsItIsGiven)
{
    std::string names[] = {"Name", "Au"};
    LONG types[] = {kFlatFileText, kFlatFileDouble};
    double missing[] = {-1.0, -2.0};
    const auto file = UserFlatFileFactory(names, types, missing, 2);
    names[0] = "changed";
    types[1] = kFlatFileLong;
    missing[1] = 5.0;
    const std::vector<FlatFileColumn> expected = {{"Name", kFlatFileText, -1.0},
                                                  {"Au", kFlatFileDouble, -2.0}};
    EXPECT_EQ(file->getColumns(), expected);
    EXPECT_TRUE(file->getFullPath().empty());
    EXPECT_EQ(file->getDelimiter(), ',');
    EXPECT_TRUE(file->hasHeaderRow());
}

TEST(UserFlatFileFactory, ExKeepsTheChosenFileWithTheNewColumns)
{
    auto file = CompositeDescription();
    file->setMembers("/data/holes.cmp", kFlatFileDelimitedText, ';', false);
    const VelUserFlatFile* before = file.get();
    const std::string names[] = {"Name"};
    const LONG types[] = {kFlatFileText};
    const double missing[] = {0.0};
    file = UserFlatFileFactoryEx(std::move(file), names, types, missing, 1);
    EXPECT_EQ(file.get(), before);
    EXPECT_EQ(file->getColumns(), (std::vector<FlatFileColumn>{{"Name", kFlatFileText, 0.0}}));
    EXPECT_EQ(file->getFullPath(), "/data/holes.cmp");
    EXPECT_EQ(file->getDelimiter(), ';');
    EXPECT_FALSE(file->hasHeaderRow());

    const auto fresh = UserFlatFileFactoryEx(nullptr, names, types, missing, 1);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->getFullPath().empty());
}

TEST(UserFlatFileFactory, RefusesANegativeCountOrMissingArrays)
{
    EXPECT_THROW(UserFlatFileFactory(kNames, kTypes, kMissing, -1), CInvalidArgException);
    EXPECT_THROW(UserFlatFileFactory(nullptr, kTypes, kMissing, 1), CInvalidArgException);
    EXPECT_NO_THROW(UserFlatFileFactory(nullptr, nullptr, nullptr, 0));
}

TEST(VelUserFlatFileArchive, RoundTripKeepsTheWholeDescription)
{
    auto file = CompositeDescription();
    file->setMembers("C:\\data\\holes.cmp", kFlatFileDelimitedText, '\t', false);
    auto loaded = UserFlatFileFactory(nullptr, nullptr, nullptr, 0);
    Load(*loaded, Store(*file));
    ExpectSameDescription(*loaded, *file);
    EXPECT_EQ(loaded->getFileName(), "holes.cmp");
}

TEST(VelUserFlatFileArchive, ImageIsTaggedVersionedAndSized)
{
    auto file = UserFlatFileFactory(nullptr, nullptr, nullptr, 0);
    file->setMembers("a", kFlatFileDelimitedText, ',', true);
    // payload: path "a" (2), file type (4), delimiter (1), header flag (1), column count (4)
    std::vector<BYTE> expected;
    AppendLittleEndian(expected, 0x44465556, 4);
    AppendLittleEndian(expected, 1, 2);
    AppendLittleEndian(expected, 12, 4);
    expected.insert(expected.end(), {1, 'a', 1, 0, 0, 0, ',', 1, 0, 0, 0, 0});
    EXPECT_EQ(Store(*file), expected);
}

TEST(VelUserFlatFileArchive, LaterFormWithExtraFieldsStillLoads)
{
    auto file = CompositeDescription();
    std::vector<BYTE> bytes = Store(*file);
    // A later form appends fields and says so in its version and length.
    bytes[4] = 2;
    bytes[6] = static_cast<BYTE>(bytes[6] + 3);
    bytes.insert(bytes.end(), {7, 7, 7});
    auto loaded = UserFlatFileFactory(nullptr, nullptr, nullptr, 0);
    Load(*loaded, bytes);
    ExpectSameDescription(*loaded, *file);
}

struct DamageCase
{
    const char* what;
    size_t offset; // byte to change, or the size to cut to when value < 0
    int value;
};

class VelUserFlatFileDamage : public testing::TestWithParam<DamageCase>
{
};

TEST_P(VelUserFlatFileDamage, DamagedImageThrowsAndChangesNothing)
{
    auto source = CompositeDescription();
    std::vector<BYTE> bytes = Store(*source);
    if (GetParam().value < 0)
        bytes.resize(GetParam().offset);
    else
        bytes[GetParam().offset] = static_cast<BYTE>(GetParam().value);

    auto target = CompositeDescription();
    target->setMembers("/kept.csv", kFlatFileDelimitedText, ';', false);
    const VelUserFlatFile before(*target);
    CArchive ar(bytes.data(), bytes.size());
    EXPECT_THROW(target->Serialize(ar), CArchiveException) << GetParam().what;
    ExpectSameDescription(*target, before);
    EXPECT_FALSE(target->setStream(std::string(bytes.begin(), bytes.end())));
    ExpectSameDescription(*target, before);
}

// Image: tag 0-3, version 4-5, length 6-9, path (1 byte: empty) 10, type 11-14,
// delimiter 15, header 16, count 17-20, first column name length 21.
INSTANTIATE_TEST_SUITE_P(Images, VelUserFlatFileDamage,
                         testing::Values(DamageCase{"wrong tag", 0, 'X'}, DamageCase{"version 0", 4, 0},
                                         DamageCase{"length beyond the file", 9, 0x7F},
                                         DamageCase{"cut in the payload", 30, -1},
                                         DamageCase{"quote as delimiter", 15, '"'},
                                         DamageCase{"column count too large", 20, 0x10},
                                         DamageCase{"negative column count", 20, 0x80}));

TEST(VelUserFlatFileArchive, StreamIsTheArchiveImage)
{
    auto file = CompositeDescription();
    file->setFullPath("/x/y.csv");
    const std::string stream = file->getStream();
    const std::vector<BYTE> bytes = Store(*file);
    EXPECT_EQ(stream, std::string(bytes.begin(), bytes.end()));
    auto other = UserFlatFileFactory(nullptr, nullptr, nullptr, 0);
    EXPECT_TRUE(other->setStream(stream));
    ExpectSameDescription(*other, *file);
}

TEST(VelUserFlatFile, WritesHeaderAndRowsThenReadsThemBack)
{
    TempDir folder;
    auto file = CompositeDescription();
    file->setFullPath(folder.File("holes.csv").str());
    ASSERT_TRUE(file->openForWriting());
    file->putString("DH-1");
    file->putDouble(10.5);
    file->putDouble(0.25);
    file->writeLine();
    EXPECT_TRUE(file->close());
    EXPECT_EQ(TempDir::Read(folder.File("holes.csv").str()), "Name,X Coordinate,Au\nDH-1,10.5,0.25\n");

    ASSERT_TRUE(file->openForReading());
    ASSERT_TRUE(file->readLine());
    EXPECT_EQ(file->countColumns(), 3);
    EXPECT_STREQ(file->getString(), "DH-1");
    EXPECT_TRUE(file->isDouble());
    EXPECT_EQ(file->getDouble(-999.0), 10.5);
    EXPECT_EQ(file->getDouble(-999.0), 0.25);
    EXPECT_FALSE(file->readLine());
    EXPECT_FALSE(file->inError());
    file->close();
}

TEST(VelUserFlatFile, WithoutHeaderRowTheFirstLineIsData)
{
    TempDir folder;
    auto file = CompositeDescription();
    file->setMembers(folder.Write("bare.csv", "DH-1;1;2\n").str(), kFlatFileDelimitedText, ';', false);
    ASSERT_TRUE(file->openForReading());
    ASSERT_TRUE(file->readLine());
    EXPECT_STREQ(file->getString(), "DH-1");
    EXPECT_EQ(file->getLong(0), 1);
}

TEST(VelUserFlatFile, FileThatCannotBeOpenedGivesFalseAndItsError)
{
    TempDir folder;
    auto file = CompositeDescription();
    const std::string path = folder.File("absent.csv").str();
    file->setFullPath(path);
    EXPECT_FALSE(file->openForReading());
    EXPECT_TRUE(file->inError());
    EXPECT_EQ(file->getError(), "Error Opening File " + path);
    EXPECT_FALSE(file->isOpenForReading());

    file->setFullPath(folder.File("missing/folder/out.csv").str());
    EXPECT_FALSE(file->openForWriting());
    EXPECT_TRUE(file->inError());
    EXPECT_FALSE(file->isOpenForWriting());
}

TEST(VelUserFlatFile, ReadingOrWritingWhileClosedIsAnError)
{
    auto file = CompositeDescription();
    EXPECT_FALSE(file->readLine());
    EXPECT_TRUE(static_cast<FlatFileReader&>(*file).inError());
    EXPECT_EQ(file->getDouble(-1.0), -1.0);
    EXPECT_EQ(file->countColumns(), 0);
    file->putDouble(1.0);
    EXPECT_TRUE(file->writeFailed());
    EXPECT_TRUE(file->inError());
}

TEST(VelUserFlatFile, CopyTakesTheDescriptionNotTheOpenFile)
{
    TempDir folder;
    auto file = CompositeDescription();
    file->setFullPath(folder.Write("in.csv", "Name,X,Au\nDH-1,1,2\n").str());
    ASSERT_TRUE(file->openForReading());
    const VelUserFlatFile copy(*file);
    ExpectSameDescription(copy, *file);
    EXPECT_FALSE(copy.isOpenForReading());
    EXPECT_TRUE(file->readLine());
}
