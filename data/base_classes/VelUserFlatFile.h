#pragma once
// The description of a tabular data file: its columns (name, type code,
// missing value), the file chosen for it and how that file is delimited. Once
// opened for reading or writing it is also the reader or writer of that file.
// It archives itself in the project document in a tagged, versioned form.

#include "data/base_classes/FlatFileReader.h"
#include "data/base_classes/FlatFileWriter.h"
#include "platform/core/Types.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CArchive;
class CsvFileReader;
class CsvFileWriter;

// Column type codes of a description.
enum FlatFileColumnType : LONG
{
    kFlatFilePlaceholder = 0,
    kFlatFileText = 1,
    kFlatFileLong = 2,
    kFlatFileDouble = 3,
};

// File kinds a description can name; delimited text is the only one.
constexpr LONG kFlatFileDelimitedText = 1;

struct FlatFileColumn
{
    std::string strName;
    LONG nType = kFlatFilePlaceholder;
    double dMissing = 0.0;

    bool operator==(const FlatFileColumn&) const = default;
};

class VelUserFlatFile : public FlatFileReader, public FlatFileWriter
{
public:
    VelUserFlatFile();
    // Copies the description; the copy is not open.
    VelUserFlatFile(const VelUserFlatFile& file);
    VelUserFlatFile& operator=(const VelUserFlatFile& file);
    ~VelUserFlatFile() override;

    // Reading, once openForReading has succeeded.
    bool readLine() override;
    bool isDouble() override;
    double getDouble(double dflt) override;
    bool isLong() override;
    LONG getLong(LONG dflt) override;
    const char* getString() override;
    int countColumns() override;
    LONG lineNumber() const override;

    // Writing, once openForWriting has succeeded.
    void writeLine() override;
    void putDouble(double dValue) override;
    void putLong(LONG nValue) override;
    void putString(const char* pszValue) override;
    // Rows already ended, built by CsvRowText with getDelimiter().
    void writeRows(std::string_view rows);

    // The description's archive image as a string, and back; false when the
    // text is no description, which then leaves this one unchanged.
    std::string getStream() const;
    bool setStream(const std::string& strStream);
    BOOL Serialize(CArchive& ar);

    // The columns; the arrays are copied.
    void setMembers(const std::string names[], const LONG types[], const double missing[], LONG count);
    // The file and its form.
    void setMembers(const std::string& strFullPath, LONG nFileType, char chDelimiter, bool bHeaderRow);
    void setFullPath(const std::string& strFullPath);
    // The file's name without its folder.
    std::string getFileName() const;
    LONG getFileType() const { return m_nFileType; }
    void setFileType(LONG nFileType) { m_nFileType = nFileType; }
    const std::string& getFullPath() const { return m_strFullPath; }
    // Shows the file to the user in the program associated with it.
    void edit();
    // The error of the last open, read or write.
    bool inError() const;
    std::string getError() const;
    // A header row of the column names is skipped on reading and written on
    // writing when the description says the file has one.
    bool openForWriting();
    bool openForReading();
    // Completes a file being written and puts it in place of the former one;
    // false when a write failed, and then the former file is kept.
    bool close();
    // Drops a file being written (a cancelled or failed run): the former file
    // stays as it was.
    void discard();

    const std::vector<FlatFileColumn>& getColumns() const { return m_aColumns; }
    char getDelimiter() const { return m_chDelimiter; }
    bool hasHeaderRow() const { return m_bHeaderRow; }
    bool isOpenForReading() const { return m_pReader != nullptr; }
    bool isOpenForWriting() const { return m_pWriter != nullptr; }

private:
    void copyDescription(const VelUserFlatFile& file);
    void storeArchive(CArchive& ar) const;
    void loadArchive(CArchive& ar);
    template <class Result, class Call> Result fromReader(Call call, Result fallback);
    template <class Call> void toWriter(Call call);

    std::vector<FlatFileColumn> m_aColumns;
    std::string m_strFullPath;
    LONG m_nFileType = kFlatFileDelimitedText;
    char m_chDelimiter = ',';
    bool m_bHeaderRow = true;
    std::unique_ptr<CsvFileReader> m_pReader;
    std::unique_ptr<CsvFileWriter> m_pWriter;
};
