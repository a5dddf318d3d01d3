#pragma once
// Looks at a shown window as a user would on a screen of a given size: every
// control lies inside its parent and the window inside the screen, no text is
// cut (labels, buttons and check boxes as wide as their size hints, edits as
// wide as their text, combos as wide as their current entry, list headers as
// wide as their titles) and no tool-bar control is pushed into the overflow
// menu. Each fault found is one line naming the control.

#include "platform/qt/DialogControls.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>

#include <string>
#include <vector>

class FitChecker
{
public:
    explicit FitChecker(const QRect& screen) : m_screen(screen) {}

    std::vector<std::string> Check(QWidget& window)
    {
        m_faults.clear();
        if (QLayout* pLayout = window.layout())
            pLayout->activate();
        QApplication::processEvents();
        if (window.width() > m_screen.width() || window.height() > m_screen.height())
            Fault(window, "is larger than the screen");
        Visit(window, window);
        return m_faults;
    }

private:
    static QString Name(const QWidget& widget)
    {
        const QString text = widget.property("text").toString();
        return QString::fromLatin1(widget.metaObject()->className()) + " " + widget.objectName() +
               (text.isEmpty() ? QString() : " \"" + text + "\"");
    }
    void Fault(const QWidget& widget, const char* pszWhat)
    {
        m_faults.push_back((Name(widget) + " " + QString::fromLatin1(pszWhat)).toStdString());
    }

    void Visit(QWidget& window, QWidget& widget)
    {
        for (QObject* pChild : widget.children())
        {
            auto* pWidget = qobject_cast<QWidget*>(pChild);
            if (!pWidget || pWidget->isWindow() || !pWidget->isVisibleTo(&window))
                continue;
            if (!widget.rect().contains(pWidget->geometry()))
                Fault(*pWidget, "is clipped by its parent");
            CheckText(*pWidget);
            // The insides of composite controls are theirs to arrange.
            if (!qobject_cast<QAbstractScrollArea*>(pWidget) && !qobject_cast<QComboBox*>(pWidget) &&
                !qobject_cast<QAbstractSpinBox*>(pWidget) && !qobject_cast<QLineEdit*>(pWidget))
                Visit(window, *pWidget);
            if (auto* pTable = qobject_cast<QTableView*>(pWidget))
                CheckHeader(*pTable->horizontalHeader());
            if (auto* pTree = qobject_cast<QTreeView*>(pWidget))
                CheckHeader(*pTree->header());
        }
        if (auto* pBar = qobject_cast<QToolBar*>(&widget))
            for (QAction* pAction : pBar->actions())
                if (QWidget* pControl = pBar->widgetForAction(pAction); pControl && !pControl->isVisible())
                    Fault(*pControl, "is in the tool bar's overflow menu");
    }

    void CheckText(QWidget& widget)
    {
        if (auto* pLabel = qobject_cast<QLabel*>(&widget))
        {
            if (pLabel->text().isEmpty())
                return;
            if (pLabel->wordWrap() ? pLabel->heightForWidth(pLabel->width()) > pLabel->height()
                                   : pLabel->width() < pLabel->sizeHint().width())
                Fault(widget, "cuts its text");
        }
        else if (auto* pButton = qobject_cast<QAbstractButton*>(&widget))
        {
            if (!pButton->text().isEmpty() && pButton->width() < pButton->sizeHint().width())
                Fault(widget, "cuts its text");
        }
        else if (auto* pEdit = qobject_cast<QLineEdit*>(&widget))
        {
            if (EditWidthFor(*pEdit, pEdit->displayText()) > pEdit->width())
                Fault(widget, "cuts its text");
        }
        else if (auto* pCombo = qobject_cast<QComboBox*>(&widget))
        {
            QStyleOptionComboBox option;
            option.initFrom(pCombo);
            option.editable = pCombo->isEditable();
            option.currentText = pCombo->currentText();
            const QRect field = pCombo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                QStyle::SC_ComboBoxEditField, pCombo);
            if (pCombo->fontMetrics().horizontalAdvance(pCombo->currentText()) > field.width())
                Fault(widget, "cuts its current entry");
        }
        else if (auto* pGroup = qobject_cast<QGroupBox*>(&widget))
        {
            if (pGroup->width() < pGroup->fontMetrics().horizontalAdvance(pGroup->title()))
                Fault(widget, "cuts its title");
        }
    }

    void CheckHeader(QHeaderView& header)
    {
        if (header.isHidden())
            return;
        const int nMargin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        for (int i = 0; i < header.count(); ++i)
        {
            if (header.isSectionHidden(i))
                continue;
            const QString title = header.model()->headerData(i, header.orientation()).toString();
            if (header.sectionSize(i) < header.fontMetrics().horizontalAdvance(title) + nMargin)
                m_faults.push_back("header section \"" + title.toStdString() + "\" of " +
                                   header.parentWidget()->objectName().toStdString() + " cuts its title");
        }
    }

    QRect m_screen;
    std::vector<std::string> m_faults;
};
