#include "platform/qt/CFontDialog.h"

#include "platform/core/CFont.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/QtColor.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
struct NamedColour
{
    const char* pszName;
    COLORREF cr;
};

// The text colours the font dialog offers.
constexpr NamedColour kStandardColours[] = {
    {"Black", RGB(0, 0, 0)},       {"Maroon", RGB(128, 0, 0)},    {"Green", RGB(0, 128, 0)},
    {"Olive", RGB(128, 128, 0)},   {"Navy", RGB(0, 0, 128)},      {"Purple", RGB(128, 0, 128)},
    {"Teal", RGB(0, 128, 128)},    {"Gray", RGB(128, 128, 128)},  {"Silver", RGB(192, 192, 192)},
    {"Red", RGB(255, 0, 0)},       {"Lime", RGB(0, 255, 0)},      {"Yellow", RGB(255, 255, 0)},
    {"Blue", RGB(0, 0, 255)},      {"Fuchsia", RGB(255, 0, 255)}, {"Aqua", RGB(0, 255, 255)},
    {"White", RGB(255, 255, 255)},
};

QFont ToDialogFont(const LOGFONT& lf)
{
    QFont font(QString::fromUtf8(lf.lfFaceName, static_cast<qsizetype>(strnlen(lf.lfFaceName, LF_FACESIZE))));
    font.setPointSize(std::max(1, std::abs(lf.lfHeight)));
    if (lf.lfWeight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp<LONG>(lf.lfWeight, 1, 1000)));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    return font;
}
} // namespace

CFontDialog::CFontDialog(const LOGFONT* plfInitial, DWORD dwFlags, QWidget* pParentWnd) : QDialog(pParentWnd)
{
    if (plfInitial)
        m_lf = *plfInitial;
    m_cf.Flags = dwFlags;
    setWindowTitle(QStringLiteral("Font"));
}

void CFontDialog::BuildControls()
{
    auto* pLayout = new QVBoxLayout(this);
    m_pFontChooser = new QFontDialog(this);
    m_pFontChooser->setWindowFlags(Qt::Widget);
    m_pFontChooser->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    m_pFontChooser->setCurrentFont(ToDialogFont(m_lf));
    pLayout->addWidget(m_pFontChooser);
    if (m_cf.Flags & CF_EFFECTS)
    {
        m_pColourChooser = new QComboBox(this);
        int nCurrent = -1;
        for (const NamedColour& colour : kStandardColours)
        {
            if (colour.cr == m_cf.rgbColors)
                nCurrent = m_pColourChooser->count();
            m_pColourChooser->addItem(QString::fromUtf8(colour.pszName), static_cast<uint>(colour.cr));
        }
        if (nCurrent < 0)
        {
            nCurrent = m_pColourChooser->count();
            m_pColourChooser->addItem(QStringLiteral("Custom"), static_cast<uint>(m_cf.rgbColors));
        }
        m_pColourChooser->setCurrentIndex(nCurrent);
        auto* pColourRow = new QHBoxLayout;
        pColourRow->addWidget(new QLabel(QStringLiteral("Color:"), this));
        pColourRow->addWidget(m_pColourChooser, 1);
        pLayout->addLayout(pColourRow);
    }
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    pLayout->addWidget(pButtons);
}

INT_PTR CFontDialog::DoModal()
{
    if (!m_pFontChooser)
        BuildControls();
    if (exec() != QDialog::Accepted)
        return IDCANCEL;
    TakeChoice();
    return IDOK;
}

void CFontDialog::TakeChoice()
{
    const QFont font = m_pFontChooser->currentFont();
    const LONG nPoints = std::max(1, font.pointSize());
    m_lf.lfHeight = m_lf.lfHeight < 0 ? -nPoints : nPoints;
    m_lf.lfWeight = static_cast<LONG>(font.weight());
    m_lf.lfItalic = font.italic() ? 1 : 0;
    if (m_cf.Flags & CF_EFFECTS)
    {
        m_lf.lfUnderline = font.underline() ? 1 : 0;
        m_lf.lfStrikeOut = font.strikeOut() ? 1 : 0;
        m_cf.rgbColors = static_cast<COLORREF>(m_pColourChooser->currentData().toUInt());
    }
    SetFaceName(m_lf, font.family().toUtf8().constData());
}
