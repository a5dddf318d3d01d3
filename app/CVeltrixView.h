#pragma once
// The view of the project: the window in which the current graph is drawn.

#include "platform/qt/CView.h"

class CVeltrixDoc;

class CVeltrixView : public CView
{
    Q_OBJECT

public:
    explicit CVeltrixView(QWidget* pParent = nullptr);

    CVeltrixDoc* GetDocument() const;

    // After a project was loaded: shows again the graph tool windows that were
    // open when it was saved.
    void ShowProjectGraphDialogs();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};
