#include "platform/qt/DialogControls.h"

#include "platform/core/MessageBox.h"
#include "platform/qt/QtText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextEdit>

namespace
{
template <class Control, class... Args> Control* Make(QWidget* pParent, int nID, Args&&... args)
{
    auto* pControl = new Control(std::forward<Args>(args)..., pParent); // owned by pParent
    if (nID != IDC_STATIC)
        pControl->setObjectName(ControlName(nID));
    return pControl;
}
} // namespace

QString ControlName(int nID)
{
    return QStringLiteral("id%1").arg(nID);
}

QWidget* FindControl(const QWidget& root, int nID)
{
    return root.findChild<QWidget*>(ControlName(nID));
}

int EditWidthFor(const QLineEdit& edit, const QString& text)
{
    // The edit's own margin beside its text on either side, and the cursor.
    constexpr int kInnerMargin = 2;
    constexpr int kCursor = 1;
    const QMargins textMargins = edit.textMargins();
    const QMargins contents = edit.contentsMargins();
    const int nWidth = edit.fontMetrics().horizontalAdvance(text) + 2 * kInnerMargin + kCursor +
                       textMargins.left() + textMargins.right() + contents.left() + contents.right();
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    return edit.style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(nWidth, edit.fontMetrics().height()), &edit)
        .width();
}

void FitEditToText(QLineEdit& edit)
{
    const int nWidth = EditWidthFor(edit, edit.text());
    if (nWidth > edit.minimumWidth())
        edit.setMinimumWidth(nWidth);
}

void FitSectionsToTitles(QHeaderView& header)
{
    for (int i = 0; i < header.count(); ++i)
        if (const int nHint = header.sectionSizeHint(i); header.sectionSize(i) < nHint)
            header.resizeSection(i, nHint);
}

QLineEdit* MakeEdit(QWidget* pParent, int nID)
{
    return Make<QLineEdit>(pParent, nID);
}

QLabel* MakeStatic(QWidget* pParent, int nID, const char* pszText)
{
    return Make<QLabel>(pParent, nID, QString::fromUtf8(pszText));
}

QPushButton* MakeButton(QWidget* pParent, int nID, const char* pszText)
{
    return Make<QPushButton>(pParent, nID, QString::fromUtf8(pszText));
}

QCheckBox* MakeCheckBox(QWidget* pParent, int nID, const char* pszText)
{
    return Make<QCheckBox>(pParent, nID, QString::fromUtf8(pszText));
}

QRadioButton* MakeRadioButton(QWidget* pParent, QButtonGroup& group, int nID, const char* pszText)
{
    auto* pButton = Make<QRadioButton>(pParent, nID, QString::fromUtf8(pszText));
    group.addButton(pButton, nID);
    return pButton;
}

QComboBox* MakeComboBox(QWidget* pParent, int nID, bool bEditable)
{
    auto* pCombo = Make<QComboBox>(pParent, nID);
    pCombo->setEditable(bEditable);
    return pCombo;
}

QComboBox* MakeComboBox(QWidget* pParent, int nID, std::initializer_list<const char*> entries)
{
    QComboBox* pCombo = MakeComboBox(pParent, nID);
    for (const char* pszEntry : entries)
        pCombo->addItem(QString::fromUtf8(pszEntry));
    return pCombo;
}

QListWidget* MakeListBox(QWidget* pParent, int nID)
{
    return Make<QListWidget>(pParent, nID);
}

QGroupBox* MakeGroupBox(QWidget* pParent, const char* pszTitle)
{
    return Make<QGroupBox>(pParent, IDC_STATIC, QString::fromUtf8(pszTitle));
}

QPushButton* MakeOkButton(QDialog& dialog)
{
    QPushButton* pOk = MakeButton(&dialog, IDOK, "OK");
    pOk->setDefault(true);
    QObject::connect(pOk, &QPushButton::clicked, &dialog, &QDialog::accept);
    return pOk;
}

QPushButton* MakeCancelButton(QDialog& dialog)
{
    QPushButton* pCancel = MakeButton(&dialog, IDCANCEL, "Cancel");
    QObject::connect(pCancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return pCancel;
}

void OnEditLeft(QWidget& root, int nID, std::function<void()> onLeft)
{
    auto* pEdit = qobject_cast<QLineEdit*>(FindControl(root, nID));
    if (!pEdit)
        return;
    QObject::connect(pEdit, &QLineEdit::editingFinished, pEdit,
                     [pEdit, onLeft = std::move(onLeft)]
                     {
                         static bool s_bHandling = false;
                         // A window that closes takes the focus from its edit too.
                         if (s_bHandling || !pEdit->isVisible() || pEdit->window()->isHidden())
                             return;
                         s_bHandling = true;
                         struct Reset
                         {
                             ~Reset() { s_bHandling = false; }
                         } reset;
                         onLeft();
                     });
}

void SetControlText(QWidget& control, const CString& strText)
{
    const QString text = ToQString(strText);
    if (auto* pEdit = qobject_cast<QLineEdit*>(&control))
    {
        // The same text again leaves the caret where the user is typing.
        if (pEdit->text() != text)
            pEdit->setText(text);
    }
    else if (auto* pPlain = qobject_cast<QPlainTextEdit*>(&control))
        pPlain->setPlainText(text);
    else if (auto* pRich = qobject_cast<QTextEdit*>(&control))
        pRich->setPlainText(text);
    else if (auto* pLabel = qobject_cast<QLabel*>(&control))
        pLabel->setText(text);
    else if (auto* pButton = qobject_cast<QAbstractButton*>(&control))
        pButton->setText(text);
    else if (auto* pGroup = qobject_cast<QGroupBox*>(&control))
        pGroup->setTitle(text);
    else if (auto* pCombo = qobject_cast<QComboBox*>(&control); pCombo && pCombo->isEditable())
        pCombo->setEditText(text);
    else
        control.setWindowTitle(text);
}

CString GetControlText(const QWidget& control)
{
    if (auto* pEdit = qobject_cast<const QLineEdit*>(&control))
        return FromQString(pEdit->text());
    if (auto* pPlain = qobject_cast<const QPlainTextEdit*>(&control))
        return FromQString(pPlain->toPlainText());
    if (auto* pRich = qobject_cast<const QTextEdit*>(&control))
        return FromQString(pRich->toPlainText());
    if (auto* pLabel = qobject_cast<const QLabel*>(&control))
        return FromQString(pLabel->text());
    if (auto* pButton = qobject_cast<const QAbstractButton*>(&control))
        return FromQString(pButton->text());
    if (auto* pGroup = qobject_cast<const QGroupBox*>(&control))
        return FromQString(pGroup->title());
    if (auto* pCombo = qobject_cast<const QComboBox*>(&control))
        return FromQString(pCombo->currentText());
    return FromQString(control.windowTitle());
}
