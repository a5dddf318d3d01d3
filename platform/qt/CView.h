#pragma once
// The framework's view: a window that shows its document and takes part in
// command routing. The document tells it of changes through OnUpdate.

#include "platform/core/Types.h"
#include "platform/qt/CCmdTarget.h"

#include <QWidget>

class CDocument;
class CFrameWnd;

class CView : public QWidget, public CCmdTarget
{
    Q_OBJECT

public:
    explicit CView(QWidget* pParent = nullptr);
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const;

    // Once the view shows its first document.
    virtual void OnInitialUpdate();
    // The document changed: the view is drawn again.
    virtual void OnUpdate(CView* pSender, INT_PTR lHint, void* pHint);

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
