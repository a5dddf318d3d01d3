#include "data/base_classes/VelUserFlatFile.h"

#include "data/base_classes/CsvFileReader.h"
#include "data/base_classes/CsvFileWriter.h"
#include "platform/core/CArchive.h"
#include "platform/core/ShellExecute.h"

#include <algorithm>

namespace
{
// The archive image: a tag, the form's version and the byte length of what
// follows, so that a later form can add fields that this one skips.
constexpr DWORD kArchiveTag = 0x44465556; // "VUFD"
constexpr WORD kArchiveVersion = 1;
// A column's smallest image: an empty name, a type code and a missing value.
constexpr size_t kMinColumnBytes = 1 + 4 + 8;

bool IsUsableDelimiter(char c)
{
    return c != '\0' && c != '"' && c != '\n' && c != '\r';
}

bool IsKnownColumnType(LONG nType)
{
    return nType >= kFlatFilePlaceholder && nType <= kFlatFileDouble;
}

CArchiveException BadDescription(const CArchive& ar)
{
    return CArchiveException(CArchiveException::badSchema, ar.GetFileName());
}

const char* const kNotOpenForReading = "The file is not open for reading.";
const char* const kNotOpenForWriting = "The file is not open for writing.";
} // namespace

VelUserFlatFile::VelUserFlatFile() = default;

// A copy takes the file's description, never its open reader or writer.
// NOLINTNEXTLINE(bugprone-copy-constructor-init)
VelUserFlatFile::VelUserFlatFile(const VelUserFlatFile& file) : FlatFileReader(), FlatFileWriter()
{
    copyDescription(file);
}

VelUserFlatFile& VelUserFlatFile::operator=(const VelUserFlatFile& file)
{
    if (this != &file)
    {
        close();
        copyDescription(file);
    }
    return *this;
}

VelUserFlatFile::~VelUserFlatFile() = default;

void VelUserFlatFile::copyDescription(const VelUserFlatFile& file)
{
    m_aColumns = file.m_aColumns;
    m_strFullPath = file.m_strFullPath;
    m_nFileType = file.m_nFileType;
    m_chDelimiter = file.m_chDelimiter;
    m_bHeaderRow = file.m_bHeaderRow;
}

void VelUserFlatFile::setMembers(const std::string names[], const LONG types[], const double missing[],
                                 LONG count)
{
    std::vector<FlatFileColumn> columns;
    columns.reserve(static_cast<size_t>(std::max<LONG>(count, 0)));
    for (LONG i = 0; i < count; ++i)
        columns.push_back(FlatFileColumn{names[i], types[i], missing[i]});
    m_aColumns = std::move(columns);
}

void VelUserFlatFile::setMembers(const std::string& strFullPath, LONG nFileType, char chDelimiter,
                                 bool bHeaderRow)
{
    m_strFullPath = strFullPath;
    m_nFileType = nFileType;
    m_chDelimiter = IsUsableDelimiter(chDelimiter) ? chDelimiter : ',';
    m_bHeaderRow = bHeaderRow;
}

void VelUserFlatFile::setFullPath(const std::string& strFullPath)
{
    m_strFullPath = strFullPath;
}

std::string VelUserFlatFile::getFileName() const
{
    // Documents made on Windows carry backslashes.
    const size_t slash = m_strFullPath.find_last_of("/\\");
    return slash == std::string::npos ? m_strFullPath : m_strFullPath.substr(slash + 1);
}

bool VelUserFlatFile::inError() const
{
    return FlatFileReader::inError() || writeFailed();
}

std::string VelUserFlatFile::getError() const
{
    return FlatFileReader::inError() ? readError().text() : writeError().text();
}

bool VelUserFlatFile::openForReading()
{
    close();
    m_readError.clear();
    m_writeError.clear();
    auto reader = std::make_unique<CsvFileReader>(m_strFullPath.c_str(), m_chDelimiter);
    if (!reader->isOpen())
    {
        m_readError = reader->readError();
        return false;
    }
    if (m_bHeaderRow)
        reader->readLine();
    m_pReader = std::move(reader);
    return true;
}

bool VelUserFlatFile::openForWriting()
{
    close();
    m_readError.clear();
    m_writeError.clear();
    auto writer = std::make_unique<CsvFileWriter>(m_strFullPath.c_str(), m_chDelimiter);
    if (!writer->isOpen())
    {
        m_writeError = writer->writeError();
        return false;
    }
    if (m_bHeaderRow)
    {
        for (const FlatFileColumn& column : m_aColumns)
            writer->putString(column.strName.c_str());
        writer->writeLine();
    }
    m_pWriter = std::move(writer);
    return true;
}

bool VelUserFlatFile::close()
{
    m_pReader.reset();
    if (!m_pWriter)
        return true;
    const bool written = m_pWriter->close();
    m_writeError = m_pWriter->writeError();
    m_pWriter.reset();
    return written;
}

void VelUserFlatFile::discard()
{
    if (m_pWriter)
        m_pWriter->discard();
    m_pWriter.reset();
    m_pReader.reset();
}

void VelUserFlatFile::edit()
{
    close();
    if (!m_strFullPath.empty())
        ShellExecuteOpen(m_strFullPath);
}

template <class Result, class Call> Result VelUserFlatFile::fromReader(Call call, Result fallback)
{
    if (!m_pReader)
    {
        m_readError.set(kNotOpenForReading);
        return fallback;
    }
    Result result = call(*m_pReader);
    m_readError = m_pReader->readError();
    return result;
}

template <class Call> void VelUserFlatFile::toWriter(Call call)
{
    if (!m_pWriter)
    {
        m_writeError.set(kNotOpenForWriting);
        return;
    }
    call(*m_pWriter);
    m_writeError = m_pWriter->writeError();
}

bool VelUserFlatFile::readLine()
{
    return fromReader([](CsvFileReader& r) { return r.readLine(); }, false);
}

bool VelUserFlatFile::isDouble()
{
    return fromReader([](CsvFileReader& r) { return r.isDouble(); }, false);
}

double VelUserFlatFile::getDouble(double dflt)
{
    return fromReader([dflt](CsvFileReader& r) { return r.getDouble(dflt); }, dflt);
}

bool VelUserFlatFile::isLong()
{
    return fromReader([](CsvFileReader& r) { return r.isLong(); }, false);
}

LONG VelUserFlatFile::getLong(LONG dflt)
{
    return fromReader([dflt](CsvFileReader& r) { return r.getLong(dflt); }, dflt);
}

const char* VelUserFlatFile::getString()
{
    return fromReader([](CsvFileReader& r) { return r.getString(); }, "");
}

int VelUserFlatFile::countColumns()
{
    return m_pReader ? m_pReader->countColumns() : 0;
}

LONG VelUserFlatFile::lineNumber() const
{
    return m_pReader ? m_pReader->lineNumber() : 0;
}

void VelUserFlatFile::writeLine()
{
    toWriter([](CsvFileWriter& w) { w.writeLine(); });
}

void VelUserFlatFile::putDouble(double dValue)
{
    toWriter([dValue](CsvFileWriter& w) { w.putDouble(dValue); });
}

void VelUserFlatFile::putLong(LONG nValue)
{
    toWriter([nValue](CsvFileWriter& w) { w.putLong(nValue); });
}

void VelUserFlatFile::putString(const char* pszValue)
{
    toWriter([pszValue](CsvFileWriter& w) { w.putString(pszValue); });
}

void VelUserFlatFile::writeRows(std::string_view rows)
{
    toWriter([rows](CsvFileWriter& w) { w.writeRows(rows); });
}

BOOL VelUserFlatFile::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        storeArchive(ar);
    else
        loadArchive(ar);
    return TRUE;
}

void VelUserFlatFile::storeArchive(CArchive& ar) const
{
    std::vector<BYTE> payload;
    CArchive body(payload);
    body << CString(m_strFullPath) << static_cast<int>(m_nFileType) << static_cast<BYTE>(m_chDelimiter)
         << static_cast<BYTE>(m_bHeaderRow ? 1 : 0);
    body.WriteIntCount(static_cast<INT_PTR>(m_aColumns.size()));
    for (const FlatFileColumn& column : m_aColumns)
        body << CString(column.strName) << static_cast<int>(column.nType) << column.dMissing;
    ar << kArchiveTag << kArchiveVersion << static_cast<DWORD>(payload.size());
    ar.Write(payload.data(), payload.size());
}

// Reads the whole image before anything changes, so a damaged one leaves the
// description as it was.
void VelUserFlatFile::loadArchive(CArchive& ar)
{
    DWORD tag = 0;
    WORD version = 0;
    DWORD length = 0;
    ar >> tag >> version >> length;
    if (tag != kArchiveTag || version < 1)
        throw BadDescription(ar);
    ar.CheckCount(length, 1);
    std::vector<BYTE> payload(length);
    ar.Read(payload.data(), payload.size());

    CArchive body(payload.data(), payload.size());
    body.SetFileName(ar.GetFileName());
    CString path;
    int fileType = 0;
    BYTE delimiter = 0;
    BYTE headerRow = 0;
    body >> path >> fileType >> delimiter >> headerRow;
    const size_t count = body.ReadIntCount(kMinColumnBytes);
    std::vector<FlatFileColumn> columns(count);
    for (FlatFileColumn& column : columns)
    {
        CString name;
        int type = 0;
        body >> name >> type >> column.dMissing;
        if (!IsKnownColumnType(type))
            throw BadDescription(ar);
        column.strName = name.str();
        column.nType = type;
    }
    if (!IsUsableDelimiter(static_cast<char>(delimiter)) || headerRow > 1)
        throw BadDescription(ar);

    close();
    m_aColumns = std::move(columns);
    setMembers(path.str(), fileType, static_cast<char>(delimiter), headerRow != 0);
}

std::string VelUserFlatFile::getStream() const
{
    std::vector<BYTE> bytes;
    CArchive ar(bytes);
    storeArchive(ar);
    return std::string(bytes.begin(), bytes.end());
}

bool VelUserFlatFile::setStream(const std::string& strStream)
{
    CArchive ar(reinterpret_cast<const BYTE*>(strStream.data()), strStream.size());
    try
    {
        loadArchive(ar);
    }
    catch (const CArchiveException&)
    {
        return false;
    }
    return true;
}
