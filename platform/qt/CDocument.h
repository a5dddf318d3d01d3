#pragma once
// The framework's document: a path, a title, a modified flag and the views that
// show it. Opening reads the whole file and hands it to Serialize; saving lets
// Serialize store into memory and writes the file beside the target first, so
// that a failed save leaves the old file intact. Failures are reported to the
// user with the framework's messages.

#include "platform/core/CString.h"
#include "platform/qt/CCmdTarget.h"

#include <vector>

class CArchive;
class CException;
class CSingleDocTemplate;
class CView;

class CDocument : public CCmdTarget
{
public:
    CDocument();
    ~CDocument() override;

    // Empties the path and the modified flag. FALSE stops the new document.
    virtual BOOL OnNewDocument();
    // Loads the file through Serialize; FALSE, after the user was told, when it
    // is missing, is no regular file, or cannot be read or loaded. An empty
    // file opens without loading anything.
    virtual BOOL OnOpenDocument(const char* pszPathName);
    // Stores the document into the file; FALSE, after the user was told, when
    // it cannot be stored or written.
    virtual BOOL OnSaveDocument(const char* pszPathName);
    virtual void DeleteContents();
    // A load that failed part way, before the user is told: the windows repaint
    // while the message is up, so the half-read document must be gone by then.
    // Empties the document.
    virtual void OnLoadFailed();
    virtual void Serialize(CArchive& ar);

    // When modified, asks whether to save first; FALSE when the user cancelled
    // or the save failed, so that what was to replace the document stops.
    virtual BOOL SaveModified();
    // Save, or Save As for a document without a path or whose file its owner
    // may not write.
    BOOL DoFileSave();
    // Saves under the path, or under a name the user chooses when it is null;
    // with bReplace the document takes that path.
    BOOL DoSave(const char* pszPathName, BOOL bReplace = TRUE);

    // Also brings the modified mark of the frames' titles up to date.
    void SetModifiedFlag(BOOL bModified = TRUE);
    BOOL IsModified() const { return m_bModified ? TRUE : FALSE; }
    const CString& GetPathName() const { return m_strPathName; }
    // The document takes the path and its file name as title; with bAddToMRU the
    // path goes to the top of the recent-file list.
    virtual void SetPathName(const char* pszPathName, BOOL bAddToMRU = TRUE);
    void ClearPathName();
    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const char* pszTitle);

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    const std::vector<CView*>& GetViews() const { return m_apViews; }
    CView* GetFirstView() const { return m_apViews.empty() ? nullptr : m_apViews.front(); }
    // Tells every view but the sender that the document changed.
    void UpdateAllViews(CView* pSender, INT_PTR lHint = 0, void* pHint = nullptr);

    CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    void OnFileSave();
    void OnFileSaveAs();

private:
    friend class CSingleDocTemplate;
    void ReportSaveLoadException(const char* pszPathName, const CException* pException, BOOL bSaving) const;

    CString m_strPathName;
    CString m_strTitle;
    bool m_bModified = false;
    std::vector<CView*> m_apViews;
    CSingleDocTemplate* m_pDocTemplate = nullptr;
};
