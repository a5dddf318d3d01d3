#include "dialogs/estimation/LayoutEditorBase.h"

#include "dialogs/estimation/LayoutDialogControls.h"
#include "platform/qt/CDataDialog.h"

#include <QComboBox>
#include <QPlainTextEdit>

void LayoutEditorBase::FindLayoutControls()
{
    m_pFieldCombo = qobject_cast<QComboBox*>(m_window.GetDlgItem(IDC_LAYOUT_FIELD_COMBO));
    m_pDisplay = qobject_cast<QPlainTextEdit*>(m_window.GetDlgItem(IDC_LAYOUT_DISPLAY));
}

void LayoutEditorBase::TakeDisplaySelection()
{
    GetSelectionColumns(*m_pDisplay, m_nSelStart, m_nSelEnd);
}

int LayoutEditorBase::CurrentField() const
{
    return m_pFieldCombo->currentIndex();
}
