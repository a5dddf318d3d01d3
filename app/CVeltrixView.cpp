#include "app/CVeltrixView.h"

#include "app/CVeltrixDoc.h"

#include <QPainter>

CVeltrixView::CVeltrixView(QWidget* pParent) : CView(pParent)
{
    setObjectName(QStringLiteral("CVeltrixView"));
}

CVeltrixDoc* CVeltrixView::GetDocument() const
{
    return static_cast<CVeltrixDoc*>(CView::GetDocument());
}

void CVeltrixView::ShowProjectGraphDialogs()
{
    // The view has no graph tool windows yet; each is shown here when its
    // flag was loaded set.
}

void CVeltrixView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}
