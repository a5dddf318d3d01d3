#include "platform/qt/CView.h"

#include "platform/qt/CDocument.h"
#include "platform/qt/CFrameWnd.h"

CView::CView(QWidget* pParent) : QWidget(pParent) {}

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

CFrameWnd* CView::GetParentFrame() const
{
    return qobject_cast<CFrameWnd*>(window());
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, INT_PTR, void*)
{
    update();
}
