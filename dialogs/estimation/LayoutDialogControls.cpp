#include "dialogs/estimation/LayoutDialogControls.h"

#include "dialogs/estimation/ColumnLayoutText.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace
{
QPlainTextEdit* MakeLayoutDisplay(QDialog& dialog, const std::function<void()>& onSelection)
{
    auto* pDisplay = new QPlainTextEdit(&dialog); // owned by the dialog
    pDisplay->setObjectName(ControlName(IDC_LAYOUT_DISPLAY));
    pDisplay->setReadOnly(true);
    pDisplay->setLineWrapMode(QPlainTextEdit::NoWrap);
    pDisplay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pDisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(10);
    pDisplay->setFont(font);
    // Read at every change, where the framework read it when the display lost the
    // focus: what Select takes is the selection last made there either way.
    QObject::connect(pDisplay, &QPlainTextEdit::selectionChanged, pDisplay, onSelection);
    QObject::connect(pDisplay, &QPlainTextEdit::cursorPositionChanged, pDisplay, onSelection);
    return pDisplay;
}
} // namespace

void BuildLayoutDialog(QDialog& dialog, const char* pszRotateText, int nDecimalsID,
                       const LayoutDialogHandlers& handlers)
{
    dialog.setWindowTitle(QStringLiteral("File Format"));
    QComboBox* pFieldCombo = MakeComboBox(&dialog, IDC_LAYOUT_FIELD_COMBO);
    QPushButton* pSelect = MakeButton(&dialog, IDC_LAYOUT_SELECT_BUTTON, "&Select");

    auto* pLayout = new QGridLayout(&dialog);
    pLayout->addWidget(MakeStatic(&dialog, IDC_STATIC, "Field Name"), 0, 0);
    pLayout->addWidget(pFieldCombo, 0, 1);
    pLayout->addWidget(MakeStatic(&dialog, IDC_STATIC, "Position"), 1, 0);
    pLayout->addWidget(MakeEdit(&dialog, IDC_LAYOUT_POSITION_EDIT), 1, 1);
    pLayout->addWidget(MakeStatic(&dialog, IDC_STATIC, "Length"), 2, 0);
    pLayout->addWidget(MakeEdit(&dialog, IDC_LAYOUT_LENGTH_EDIT), 2, 1);
    pLayout->addWidget(pSelect, 2, 2);
    int nRow = 3;
    if (nDecimalsID != 0)
    {
        pLayout->addWidget(MakeStatic(&dialog, IDC_STATIC, "Decimals"), nRow, 0);
        pLayout->addWidget(MakeEdit(&dialog, nDecimalsID), nRow++, 1);
    }
    pLayout->addWidget(MakeCheckBox(&dialog, IDC_LAYOUT_ROTATE_CHECK, pszRotateText), nRow, 0, 1, 3);
    pLayout->addWidget(MakeLayoutDisplay(dialog, handlers.onDisplaySelection), nRow + 1, 0, 1, 4);
    auto* pButtons = new QVBoxLayout;
    pButtons->addWidget(MakeOkButton(dialog));
    pButtons->addWidget(MakeCancelButton(dialog));
    pButtons->addStretch(1);
    pLayout->addLayout(pButtons, 0, 3, nRow + 1, 1);
    pLayout->setColumnStretch(1, 1);
    dialog.resize(640, 420);

    QObject::connect(pSelect, &QPushButton::clicked, &dialog, handlers.onSelect);
    QObject::connect(pFieldCombo, &QComboBox::currentIndexChanged, &dialog, handlers.onFieldChange);
    OnEditLeft(dialog, IDC_LAYOUT_POSITION_EDIT, handlers.onPositionLeft);
    OnEditLeft(dialog, IDC_LAYOUT_LENGTH_EDIT, handlers.onLengthLeft);
}

void OnEditLeft(QWidget& dialog, int nID, std::function<void()> onLeft)
{
    if (auto* pEdit = qobject_cast<QLineEdit*>(FindControl(dialog, nID)))
        QObject::connect(pEdit, &QLineEdit::editingFinished, pEdit, std::move(onLeft));
}

void GetSelectionColumns(const QPlainTextEdit& display, int& nSelStart, int& nSelEnd)
{
    nSelStart = nSelEnd = 0;
    const QTextCursor cursor = display.textCursor();
    if (!cursor.hasSelection())
        return;
    // The document holds its line ends as one character each, as the plain text does.
    const QString text = display.toPlainText();
    const CString strText = FromQString(text);
    const auto Offset = [&](int nPosition) { return static_cast<int>(text.left(nPosition).toUtf8().size()); };
    nSelStart = ColumnInLine(strText, Offset(cursor.selectionStart()));
    nSelEnd = ColumnInLine(strText, Offset(cursor.selectionEnd()));
}
