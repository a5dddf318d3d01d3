#include "data/base_classes/CsvFileWriter.h"

#include "data/base_classes/CsvFileReader.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

TEST(CsvFileWriter, WritesRowsWithQuotingOnlyWhereNeeded)
{
    TempDir folder;
    const std::string path = folder.File("out.csv").str();
    {
        CsvFileWriter writer(path.c_str());
        ASSERT_TRUE(writer.isOpen());
        for (const char* name : {"Name", "X", "Au, g/t"})
            writer.putString(name);
        writer.writeLine();
        writer.putString("DH \"6\"");
        writer.putDouble(100.5);
        writer.putLong(-12);
        writer.writeLine();
        writer.putString("two\nlines");
        writer.putDouble(-999999999.0);
        writer.putDouble(0.1);
        // no writeLine: closing completes the row
    }
    EXPECT_EQ(TempDir::Read(path), "Name,X,\"Au, g/t\"\n"
                                   "\"DH \"\"6\"\"\",100.5,-12\n"
                                   "\"two\nlines\",-999999999,0.1\n");
}

TEST(CsvFileWriter, SemicolonSeparatorQuotesSemicolonsNotCommas)
{
    TempDir folder;
    const std::string path = folder.File("out.csv").str();
    {
        CsvFileWriter writer(path.c_str(), ';');
        writer.putString("a,b");
        writer.putString("c;d");
        writer.writeLine();
    }
    EXPECT_EQ(TempDir::Read(path), "a,b;\"c;d\"\n");
}

TEST(CsvFileWriter, WhatItWritesReadsBackExactly)
{
    const std::vector<std::string> names = {"", "plain", "with,comma", "\"quoted\"", "new\nline", " padded "};
    const std::vector<double> numbers = {
        0.1, -0.0, 1e-300, 123456.789, -999.0, 2.0 / 3.0, 1.7976931348623157e308};
    TempDir folder;
    const std::string path = folder.File("round.csv").str();
    {
        CsvFileWriter writer(path.c_str());
        for (const std::string& name : names)
        {
            writer.putString(name.c_str());
            for (double number : numbers)
                writer.putDouble(number);
            writer.writeLine();
        }
        EXPECT_TRUE(writer.close());
    }
    CsvFileReader reader(path.c_str());
    for (const std::string& name : names)
    {
        ASSERT_TRUE(reader.readLine()) << name;
        EXPECT_EQ(reader.getString(), name);
        for (double number : numbers)
        {
            ASSERT_TRUE(reader.isDouble());
            const double back = reader.getDouble(0.0);
            EXPECT_EQ(back, number);
            EXPECT_EQ(std::signbit(back), std::signbit(number));
        }
    }
    EXPECT_FALSE(reader.readLine());
}

TEST(CsvFileWriter, RowOfOneEmptyCellIsNotLost)
{
    TempDir folder;
    const std::string path = folder.File("single.csv").str();
    {
        CsvFileWriter writer(path.c_str());
        for (const char* name : {"Name", "", "last"})
        {
            writer.putString(name);
            writer.writeLine();
        }
    }
    CsvFileReader reader(path.c_str());
    for (const char* name : {"Name", "", "last"})
    {
        ASSERT_TRUE(reader.readLine());
        EXPECT_STREQ(reader.getString(), name);
    }
}

TEST(CsvFileWriter, FileThatCannotBeCreatedIsAnError)
{
    TempDir folder;
    const std::string path = folder.File("no/such/folder/out.csv").str();
    CsvFileWriter writer(path.c_str());
    EXPECT_FALSE(writer.isOpen());
    EXPECT_TRUE(writer.writeFailed());
    EXPECT_EQ(writer.writeError().text(), "Error Opening File " + path);
    writer.putString("x");
    writer.writeLine();
    EXPECT_FALSE(writer.close());
}

TEST(CsvFileWriter, ADiscardedOrUnwoundWriterLeavesTheFormerFile)
{
    TempDir folder;
    const CString path = folder.Write("out.csv", "former\n");
    {
        CsvFileWriter writer(path.GetString());
        writer.putString("half");
        writer.writeLine();
        writer.discard();
    }
    EXPECT_THROW(
        {
            CsvFileWriter writer(path.GetString());
            writer.putString("half");
            writer.writeLine();
            throw std::runtime_error("run failed");
        },
        std::runtime_error);
    EXPECT_EQ(TempDir::Read(path), "former\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"out.csv"});

    {
        CsvFileWriter writer(path.GetString());
        writer.putString("whole");
    }
    EXPECT_EQ(TempDir::Read(path), "whole\n");
}

// A writer given a descriptor writes from where the file's offset stands and
// leaves the descriptor open for its owner, who reads the rows back from the
// offsets the writer noted.
TEST(CsvFileWriter, WritesToADescriptorThatStaysTheCallers)
{
    TempDir folder;
    const CString path = folder.File("rows.csv");
    const int fd = ::open(path.GetString(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "before\n", 7), 7);
    std::uint64_t nSecondRow = 0;
    {
        CsvFileWriter writer(fd, "realization 1", ';');
        ASSERT_TRUE(writer.isOpen());
        writer.putString("a;b");
        writer.putDouble(0.5);
        writer.writeLine();
        nSecondRow = writer.bytesWritten();
        writer.putLong(-3);
        EXPECT_TRUE(writer.close());
    }
    ASSERT_EQ(::write(fd, "after\n", 6), 6);
    char text[64] = {};
    const ssize_t nRead = ::pread(fd, text, sizeof text, 0);
    ::close(fd);
    EXPECT_EQ(std::string(text, static_cast<size_t>(std::max<ssize_t>(nRead, 0))),
              "before\n\"a;b\";0.5\n-3\nafter\n");
    EXPECT_EQ(nSecondRow, 10u);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"rows.csv"});
}

TEST(CsvFileWriter, ADescriptorThatCannotBeWrittenIsAnErrorNamingTheFile)
{
    struct Case
    {
        const char* pszName;
        const char* pszFile;
        int nFlags;
        const char* pszError;
    };
    const Case cases[] = {
        {"no descriptor", nullptr, 0, "Error Opening File realization 2"},
        {"open for reading only", "/dev/zero", O_RDONLY, "Error Opening File realization 2"},
        {"a full disk", "/dev/full", O_WRONLY, "Error Writing File realization 2"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        const int fd = c.pszFile ? ::open(c.pszFile, c.nFlags | O_CLOEXEC) : -1;
        ASSERT_EQ(fd >= 0, c.pszFile != nullptr);
        {
            CsvFileWriter writer(fd, "realization 2");
            writer.putString("x");
            writer.writeLine();
            EXPECT_FALSE(writer.close());
            EXPECT_EQ(writer.writeError().text(), c.pszError);
        }
        // The descriptor is still the caller's to close.
        if (fd >= 0)
        {
            EXPECT_EQ(::close(fd), 0);
        }
    }
}
