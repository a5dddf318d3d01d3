#pragma once
// The error state of a flat-file reader or writer: a flag and its text.

#include <string>

class FlatFileError
{
public:
    bool isSet() const { return m_nError != 0; }
    const std::string& text() const { return m_strText; }
    void set(const std::string& strText)
    {
        m_nError = 1;
        m_strText = strText;
    }
    void clear()
    {
        m_nError = 0;
        m_strText.clear();
    }

private:
    int m_nError = 0;
    std::string m_strText;
};
