#include "platform/qt/QtMessageBox.h"

#include "platform/core/MessageBox.h"
#include "platform/qt/QtText.h"

#include <QApplication>

namespace
{
struct AnswerButton
{
    int nAnswer;
    QMessageBox::StandardButton button;
};

constexpr AnswerButton kAnswerButtons[] = {
    {IDOK, QMessageBox::Ok},       {IDCANCEL, QMessageBox::Cancel}, {IDABORT, QMessageBox::Abort},
    {IDRETRY, QMessageBox::Retry}, {IDIGNORE, QMessageBox::Ignore}, {IDYES, QMessageBox::Yes},
    {IDNO, QMessageBox::No},
};
} // namespace

QMessageBox::StandardButtons StandardButtonsForType(UINT nType)
{
    QMessageBox::StandardButtons buttons;
    for (int nAnswer : MessageBoxButtons(nType))
        buttons |= StandardButtonForAnswer(nAnswer);
    return buttons;
}

QMessageBox::Icon IconForType(UINT nType)
{
    switch (nType & MB_ICONMASK)
    {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButton StandardButtonForAnswer(int nAnswer)
{
    for (const AnswerButton& entry : kAnswerButtons)
        if (entry.nAnswer == nAnswer)
            return entry.button;
    return QMessageBox::NoButton;
}

int AnswerForStandardButton(QMessageBox::StandardButton button, UINT nType)
{
    for (const AnswerButton& entry : kAnswerButtons)
        if (entry.button == button)
            return entry.nAnswer;
    return MessageBoxEscapeAnswer(nType);
}

int RunQtMessageBox(const CString& strText, UINT nType)
{
    QMessageBox box(IconForType(nType), QApplication::applicationName(), ToQString(strText),
                    StandardButtonsForType(nType), QApplication::activeWindow());
    // The program's texts are plain; a '<' in a file name must not turn them into markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(StandardButtonForAnswer(MessageBoxDefaultAnswer(nType)));
    box.exec();
    return AnswerForStandardButton(box.standardButton(box.clickedButton()), nType);
}
