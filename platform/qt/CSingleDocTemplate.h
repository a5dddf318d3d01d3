#pragma once
// The framework's single-document template: one document, one frame and one
// view, joined on first use and kept for the life of the program. New and Open
// reuse them: the document is asked to save first, then renewed or loaded.

#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "platform/qt/CCmdTarget.h"

#include <functional>
#include <memory>

class CDocument;
class CFrameWnd;
class CView;

class CSingleDocTemplate : public CCmdTarget
{
public:
    // The parts of the document string, separated by "\n" in it.
    enum DocStringIndex
    {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };

    using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
    using FrameFactory = std::function<std::unique_ptr<CFrameWnd>()>;
    // The view is made as a child of the frame, which owns it.
    using ViewFactory = std::function<CView*(CFrameWnd& frame)>;

    CSingleDocTemplate(UINT nIDResource, const char* pszDocString, DocumentFactory makeDocument,
                       FrameFactory makeFrame, ViewFactory makeView);
    ~CSingleDocTemplate() override;

    UINT GetResourceID() const { return m_nIDResource; }
    BOOL GetDocString(CString& rString, DocStringIndex index) const;
    // The document's extension without its dot ("vtd").
    CString GetDefaultExtension() const;
    // The file dialogs' filter: the document type, then all files.
    CString GetFileDialogFilter() const;

    // A new document without a path, or the document loaded from the path.
    // Null when the user cancelled, the load failed or the frame could not be
    // made; a document whose load failed keeps its path and modified flag.
    CDocument* OpenDocumentFile(const char* pszPathName);

    CDocument* GetDocument() const { return m_pDocument.get(); }
    CFrameWnd* GetFrame() const { return m_pFrame.get(); }
    // Destroys the frame (and its view), then the document.
    void CloseAll();

private:
    bool CreateFrame();

    UINT m_nIDResource;
    CString m_strDocString;
    DocumentFactory m_makeDocument;
    FrameFactory m_makeFrame;
    ViewFactory m_makeView;
    std::unique_ptr<CDocument> m_pDocument;
    std::unique_ptr<CFrameWnd> m_pFrame;
};
