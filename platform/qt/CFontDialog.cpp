#include "platform/qt/CFontDialog.h"

#include "platform/core/CFont.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

// The styles in the list's order: bit 0 italic, bit 1 bold.
constexpr const char* kStyles[] = {"Regular", "Italic", "Bold", "Bold Italic"};
constexpr int kItalicStyle = 1;
constexpr int kBoldStyle = 2;
// From this weight on a font counts as bold.
constexpr LONG kBoldFrom = 600;

constexpr const char* kSizes[] = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                  "20", "22", "24", "26", "28", "36", "48", "72"};
constexpr int kLargestSize = 999;

QString FaceOf(const LOGFONT& lf)
{
    return QString::fromUtf8(lf.lfFaceName, static_cast<qsizetype>(strnlen(lf.lfFaceName, LF_FACESIZE)));
}

int StyleOf(const LOGFONT& lf)
{
    return (lf.lfWeight >= kBoldFrom ? kBoldStyle : 0) | (lf.lfItalic ? kItalicStyle : 0);
}

QFont ToQFont(const LOGFONT& lf)
{
    QFont font(FaceOf(lf));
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
    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Font:"), 0, 0);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Font style:"), 0, 1);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Size:"), 0, 2);

    // A face that is not installed here stands in the edit alone, so that it
    // is kept unless another one is chosen.
    m_pFace = MakeComboBox(this, IDC_FACE, true);
    m_pFace->setInsertPolicy(QComboBox::NoInsert);
    m_pFace->addItems(QFontDatabase::families());
    const QString face = FaceOf(m_lf);
    m_pFace->setCurrentIndex(m_pFace->findText(face, Qt::MatchFixedString));
    m_pFace->setEditText(face);
    pLayout->addWidget(m_pFace, 1, 0);

    m_pStyle = MakeComboBox(this, IDC_STYLE);
    for (const char* pszStyle : kStyles)
        m_pStyle->addItem(QString::fromUtf8(pszStyle));
    m_pStyle->setCurrentIndex(StyleOf(m_lf));
    pLayout->addWidget(m_pStyle, 1, 1);

    m_pSize = MakeComboBox(this, IDC_SIZE, true);
    m_pSize->setInsertPolicy(QComboBox::NoInsert);
    m_pSize->setValidator(new QIntValidator(1, kLargestSize, m_pSize));
    for (const char* pszSize : kSizes)
        m_pSize->addItem(QString::fromUtf8(pszSize));
    const QString size = m_lf.lfHeight != 0 ? QString::number(std::abs(m_lf.lfHeight)) : QString();
    m_pSize->setCurrentIndex(m_pSize->findText(size));
    m_pSize->setEditText(size);
    pLayout->addWidget(m_pSize, 1, 2);

    if (m_cf.Flags & CF_EFFECTS)
        AddEffects(*pLayout, 2);
    QGroupBox* pSampleBox = MakeGroupBox(this, "Sample");
    auto* pSampleLayout = new QHBoxLayout(pSampleBox);
    m_pSample = MakeStatic(pSampleBox, IDC_STATIC, "AaBbYyZz");
    m_pSample->setAlignment(Qt::AlignCenter);
    // A large size is shown cut to the box rather than growing the dialog.
    m_pSample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pSample->setMinimumHeight(m_pSample->fontMetrics().height() * 3);
    pSampleLayout->addWidget(m_pSample);
    pLayout->addWidget(pSampleBox, 2, 1, 1, 2);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    pButtons->addWidget(MakeOkButton(*this));
    pButtons->addWidget(MakeCancelButton(*this));
    pLayout->addLayout(pButtons, 3, 0, 1, 3);

    for (QComboBox* pCombo : {m_pFace, m_pStyle, m_pSize})
        connect(pCombo, &QComboBox::currentTextChanged, this, &CFontDialog::ShowSample);
    ShowSample();
}

void CFontDialog::AddEffects(QGridLayout& layout, int nRow)
{
    QGroupBox* pEffects = MakeGroupBox(this, "Effects");
    auto* pEffectsLayout = new QGridLayout(pEffects);
    m_pStrikeOut = MakeCheckBox(pEffects, IDC_STRIKEOUT, "Strikeout");
    m_pStrikeOut->setChecked(m_lf.lfStrikeOut != 0);
    m_pUnderline = MakeCheckBox(pEffects, IDC_UNDERLINE, "Underline");
    m_pUnderline->setChecked(m_lf.lfUnderline != 0);
    pEffectsLayout->addWidget(m_pStrikeOut, 0, 0, 1, 2);
    pEffectsLayout->addWidget(m_pUnderline, 1, 0, 1, 2);
    for (QCheckBox* pCheck : {m_pStrikeOut, m_pUnderline})
        connect(pCheck, &QCheckBox::toggled, this, &CFontDialog::ShowSample);

    m_pColour = MakeComboBox(pEffects, IDC_COLOUR);
    int nCurrent = -1;
    for (const NamedColour& colour : kStandardColours)
    {
        if (colour.cr == m_cf.rgbColors)
            nCurrent = m_pColour->count();
        m_pColour->addItem(QString::fromUtf8(colour.pszName), static_cast<uint>(colour.cr));
    }
    if (nCurrent < 0)
    {
        nCurrent = m_pColour->count();
        m_pColour->addItem(QStringLiteral("Custom"), static_cast<uint>(m_cf.rgbColors));
    }
    m_pColour->setCurrentIndex(nCurrent);
    pEffectsLayout->addWidget(MakeStatic(pEffects, IDC_STATIC, "Color:"), 2, 0);
    pEffectsLayout->addWidget(m_pColour, 3, 0, 1, 2);
    layout.addWidget(pEffects, nRow, 0);
}

INT_PTR CFontDialog::DoModal()
{
    if (!m_pFace)
        BuildControls();
    if (exec() != QDialog::Accepted)
        return IDCANCEL;
    TakeChoice();
    return IDOK;
}

LOGFONT CFontDialog::ShownFont() const
{
    LOGFONT lf = m_lf;
    // Each part is taken only where the control differs from the font: what
    // the user left keeps its bytes (a weight between the styles, an empty size).
    const QString face = m_pFace->currentText().trimmed();
    if (!face.isEmpty() && face != FaceOf(m_lf))
        SetFaceName(lf, FromQString(face).GetString());
    if (const int nStyle = m_pStyle->currentIndex(); nStyle >= 0 && nStyle != StyleOf(m_lf))
    {
        lf.lfWeight = (nStyle & kBoldStyle) ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = (nStyle & kItalicStyle) ? 1 : 0;
    }
    bool bNumber = false;
    const LONG nPoints = m_pSize->currentText().toInt(&bNumber);
    if (bNumber && nPoints > 0 && nPoints != std::abs(m_lf.lfHeight))
        lf.lfHeight = m_lf.lfHeight < 0 ? -nPoints : nPoints;
    if (m_pStrikeOut && m_pStrikeOut->isChecked() != (m_lf.lfStrikeOut != 0))
        lf.lfStrikeOut = m_pStrikeOut->isChecked() ? 1 : 0;
    if (m_pUnderline && m_pUnderline->isChecked() != (m_lf.lfUnderline != 0))
        lf.lfUnderline = m_pUnderline->isChecked() ? 1 : 0;
    return lf;
}

void CFontDialog::ShowSample()
{
    if (m_pSample)
        m_pSample->setFont(ToQFont(ShownFont()));
}

void CFontDialog::TakeChoice()
{
    m_lf = ShownFont();
    if (m_pColour)
        m_cf.rgbColors = static_cast<COLORREF>(m_pColour->currentData().toUInt());
}
