#include "platform/core/MyStackWalker.h"

#include "platform/core/ExceptionHandler.h"

void MyStackWalker::WriteLine(const CString& strText)
{
    m_handler.m_strReport += strText;
    StackWalker::WriteLine(strText);
}
