#include "platform/qt/CRecentFileList.h"

#include "platform/qt/QtText.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace
{
// Longest folder shown in the menu; a longer one loses its start, so that the
// folders nearest the file stay.
constexpr int kMaxFolderLength = 60;

CString EntryKey(const CString& strSection, const CString& strFormat, int nEntry)
{
    CString strEntry;
    strEntry.Format(strFormat, nEntry);
    return strSection + "/" + strEntry;
}
} // namespace

CRecentFileList::CRecentFileList(int nSize, const char* pszSection, const char* pszEntryFormat)
    : m_nSize(nSize), m_strSection(pszSection), m_strEntryFormat(pszEntryFormat)
{
}

void CRecentFileList::Add(const CString& strPathName)
{
    m_astrNames.erase(std::remove(m_astrNames.begin(), m_astrNames.end(), strPathName), m_astrNames.end());
    m_astrNames.insert(m_astrNames.begin(), strPathName);
    if (GetSize() > m_nSize)
        m_astrNames.resize(static_cast<size_t>(m_nSize));
    WriteList();
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetSize())
        return;
    m_astrNames.erase(m_astrNames.begin() + nIndex);
    WriteList();
}

void CRecentFileList::Remove(const CString& strPathName)
{
    const auto found = std::find(m_astrNames.begin(), m_astrNames.end(), strPathName);
    if (found != m_astrNames.end())
        Remove(static_cast<int>(found - m_astrNames.begin()));
}

CString CRecentFileList::GetMenuText(int nIndex) const
{
    // The name first and its whole folder after it: two projects of one name
    // in different folders differ where the eye starts reading.
    const QFileInfo file(ToQString((*this)[nIndex]));
    QString folder = QDir::toNativeSeparators(file.absolutePath());
    if (folder.size() > kMaxFolderLength)
        folder = QStringLiteral("...") + folder.right(kMaxFolderLength - 3);
    QString shown = QStringLiteral("%1  (%2)").arg(file.fileName(), folder);
    // An "&" of the name is shown, not taken as the item's mnemonic.
    shown.replace('&', "&&");
    return FromQString(QStringLiteral("&%1 ").arg(nIndex + 1) + shown);
}

void CRecentFileList::ReadList()
{
    const QSettings settings;
    m_astrNames.clear();
    for (int nEntry = 1; nEntry <= m_nSize; ++nEntry)
    {
        const QString name =
            settings.value(ToQString(EntryKey(m_strSection, m_strEntryFormat, nEntry))).toString();
        if (!name.isEmpty())
            m_astrNames.push_back(FromQString(name));
    }
}

void CRecentFileList::WriteList() const
{
    QSettings settings;
    for (int nEntry = 1; nEntry <= m_nSize; ++nEntry)
    {
        const QString key = ToQString(EntryKey(m_strSection, m_strEntryFormat, nEntry));
        if (nEntry <= GetSize())
            settings.setValue(key, ToQString((*this)[nEntry - 1]));
        else
            settings.remove(key);
    }
}
