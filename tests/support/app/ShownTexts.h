#pragma once
// The texts the program showed its user while a test walked through it: the
// titles, labels, buttons, group boxes, tabs, list entries and table headers
// of its windows, and the texts of its messages, status bar and file dialogs.
// A text the README quotes is shown when one of them holds it.

#include "platform/core/CString.h"
#include "platform/qt/QtFileDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QTabBar>
#include <QTableWidget>
#include <QWidget>

// A control's text as the window shows it: without the mnemonic marks ("&&"
// shows one "&"), and with a run of spaces as one.
inline QString ShownText(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown.simplified();
}

class ShownTexts
{
public:
    void Add(const QString& text)
    {
        if (!text.trimmed().isEmpty())
            m_texts << ShownText(text);
    }
    void Add(const CString& text) { Add(QString::fromUtf8(text.GetString())); }
    // The entries of a file dialog's type list, as the dialog lists them.
    void AddFileTypes(const CString& strFilter)
    {
        for (const QString& entry : QtNameFilters(strFilter))
            Add(entry);
    }

    // A window with every control it holds.
    void Harvest(const QWidget& window)
    {
        Add(window.windowTitle());
        for (const QLabel* pLabel : window.findChildren<QLabel*>())
            Add(pLabel->text());
        for (const QAbstractButton* pButton : window.findChildren<QAbstractButton*>())
            Add(pButton->text());
        for (const QGroupBox* pGroup : window.findChildren<QGroupBox*>())
            Add(pGroup->title());
        for (const QComboBox* pList : window.findChildren<QComboBox*>())
            for (int i = 0; i < pList->count(); ++i)
                Add(pList->itemText(i));
        for (const QTabBar* pTabs : window.findChildren<QTabBar*>())
            for (int i = 0; i < pTabs->count(); ++i)
                Add(pTabs->tabText(i));
        for (const QTableWidget* pTable : window.findChildren<QTableWidget*>())
            for (int i = 0; i < pTable->columnCount(); ++i)
                if (const QTableWidgetItem* pHeader = pTable->horizontalHeaderItem(i))
                    Add(pHeader->text());
    }
    // Every window open at the moment, the main window among them.
    void HarvestOpenWindows()
    {
        for (const QWidget* pWindow : QApplication::topLevelWidgets())
            if (pWindow->isVisible())
                Harvest(*pWindow);
    }

    // Whether a text the README quotes is shown: in it "..." stands for any
    // text (a shortened path) and a lone N for a number.
    bool Shows(const QString& quoted) const
    {
        QString pattern = QRegularExpression::escape(quoted.simplified());
        pattern.replace(QStringLiteral("\\.\\.\\."), QStringLiteral(".*"));
        static const QRegularExpression number(QStringLiteral("\\bN\\b"));
        pattern.replace(number, QStringLiteral("[0-9][0-9.,]*"));
        const QRegularExpression shown(pattern);
        for (const QString& text : m_texts)
            if (shown.match(text).hasMatch())
                return true;
        return false;
    }

private:
    QStringList m_texts;
};

// The texts a README passage quotes: "in quotation marks", and **in bold**
// where the bold text is no "Menu > Command" path; line breaks read as spaces.
inline QStringList QuotedTexts(const QString& passage)
{
    const QString text = passage.simplified();
    QStringList quoted;
    static const QRegularExpression inQuotes(QStringLiteral(R"re("([^"]+)")re"));
    for (const QRegularExpressionMatch& match : inQuotes.globalMatch(text))
        quoted << match.captured(1);
    static const QRegularExpression inBold(QStringLiteral(R"(\*\*([^*]+)\*\*)"));
    for (const QRegularExpressionMatch& match : inBold.globalMatch(text))
        if (!match.captured(1).contains(QStringLiteral(" > ")))
            quoted << match.captured(1);
    return quoted;
}
