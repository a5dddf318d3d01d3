// The font dialog driven through its controls: it opens on the LOGFONT given,
// a face that is not installed included, and OK gives back what the user left
// as it was, byte for byte.
#include "platform/qt/CFontDialog.h"

#include "platform/core/CFont.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "support/ModalDriver.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>

#include <cstring>
#include <functional>

namespace
{
// A face no machine has installed.
constexpr const char* kMissingFace = "Veltrix Test Face 7";

// A font as a project made elsewhere stores it: an uncommon weight, a face
// not installed here, and bytes after the face's terminator.
LOGFONT StoredFont()
{
    LOGFONT lf;
    lf.lfHeight = -14;
    lf.lfWidth = 3;
    lf.lfEscapement = 900;
    lf.lfWeight = 600;
    lf.lfItalic = 1;
    lf.lfUnderline = 1;
    lf.lfCharSet = 204;
    lf.lfOutPrecision = 3;
    lf.lfQuality = 5;
    lf.lfPitchAndFamily = 49;
    SetFaceName(lf, kMissingFace);
    lf.lfFaceName[30] = 'x';
    return lf;
}

template <class Control> Control& Item(const QWidget& dialog, int nID)
{
    auto* pControl = qobject_cast<Control*>(FindControl(dialog, nID));
    EXPECT_NE(pControl, nullptr) << nID;
    return *pControl;
}

bool SameBytes(const LOGFONT& a, const LOGFONT& b)
{
    return std::memcmp(&a, &b, sizeof(LOGFONT)) == 0;
}

// Runs the dialog: the user's steps, then OK.
INT_PTR RunDialog(CFontDialog& dialog, const std::function<void(CFontDialog&)>& user)
{
    ModalDriver driver;
    driver.Then<CFontDialog>(
        [&user](CFontDialog& shown)
        {
            user(shown);
            shown.accept();
        });
    const INT_PTR nResult = dialog.DoModal();
    EXPECT_TRUE(driver.AllStepsRan());
    return nResult;
}
} // namespace

TEST(FontDialog, OpensOnTheStoredFaceSizeStyleEffectsAndColour)
{
    ASSERT_FALSE(QFontDatabase::families().contains(QString::fromUtf8(kMissingFace)));
    const LOGFONT stored = StoredFont();
    CFontDialog shown(&stored, CF_EFFECTS | CF_SCREENFONTS);
    shown.m_cf.rgbColors = RGB(0, 0, 128);
    ModalDriver driver;
    driver.Then<CFontDialog>(
        [](CFontDialog& window)
        {
            EXPECT_EQ(Item<QComboBox>(window, CFontDialog::IDC_FACE).currentText(), kMissingFace);
            EXPECT_EQ(Item<QComboBox>(window, CFontDialog::IDC_STYLE).currentText(), "Bold Italic");
            EXPECT_EQ(Item<QComboBox>(window, CFontDialog::IDC_SIZE).currentText(), "14");
            EXPECT_TRUE(Item<QCheckBox>(window, CFontDialog::IDC_UNDERLINE).isChecked());
            EXPECT_FALSE(Item<QCheckBox>(window, CFontDialog::IDC_STRIKEOUT).isChecked());
            EXPECT_EQ(Item<QComboBox>(window, CFontDialog::IDC_COLOUR).currentText(), "Navy");
            window.reject();
        });
    EXPECT_EQ(shown.DoModal(), IDCANCEL);
    EXPECT_TRUE(driver.AllStepsRan());
    LOGFONT after;
    shown.GetCurrentFont(&after);
    EXPECT_TRUE(SameBytes(after, stored));
}

TEST(FontDialog, OkKeepsWhatTheUserLeftAndTakesWhatTheUserChanged)
{
    const LOGFONT stored = StoredFont();
    struct Case
    {
        const char* pszName;
        std::function<void(CFontDialog&)> user;
        std::function<void(LOGFONT&)> expected; // applied to the stored font
    };
    const QString installed = QFontDatabase::families().value(0);
    ASSERT_FALSE(installed.isEmpty());
    const Case cases[] = {
        {"nothing changed", [](CFontDialog&) {}, [](LOGFONT&) {}},
        {"size", [](CFontDialog& d) { Item<QComboBox>(d, CFontDialog::IDC_SIZE).setEditText("20"); },
         [](LOGFONT& lf) { lf.lfHeight = -20; }},
        {"style", [](CFontDialog& d) { Item<QComboBox>(d, CFontDialog::IDC_STYLE).setCurrentIndex(0); },
         [](LOGFONT& lf)
         {
             lf.lfWeight = FW_NORMAL;
             lf.lfItalic = 0;
         }},
        {"face",
         [&installed](CFontDialog& d)
         {
             QComboBox& face = Item<QComboBox>(d, CFontDialog::IDC_FACE);
             face.setCurrentIndex(face.findText(installed));
         },
         [&installed](LOGFONT& lf) { SetFaceName(lf, installed.toUtf8().constData()); }},
        {"effects",
         [](CFontDialog& d)
         {
             Item<QCheckBox>(d, CFontDialog::IDC_UNDERLINE).setChecked(false);
             Item<QCheckBox>(d, CFontDialog::IDC_STRIKEOUT).setChecked(true);
         },
         [](LOGFONT& lf)
         {
             lf.lfUnderline = 0;
             lf.lfStrikeOut = 1;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        CFontDialog dialog(&stored, CF_EFFECTS | CF_SCREENFONTS);
        dialog.m_cf.rgbColors = RGB(10, 20, 30);
        EXPECT_EQ(RunDialog(dialog, c.user), IDOK);
        LOGFONT expected = stored;
        c.expected(expected);
        LOGFONT chosen;
        dialog.GetCurrentFont(&chosen);
        EXPECT_TRUE(SameBytes(chosen, expected))
            << chosen.lfFaceName << " " << chosen.lfHeight << " " << chosen.lfWeight;
        // A colour not among the standard ones stays as it was.
        EXPECT_EQ(dialog.GetColor(), RGB(10, 20, 30));
    }
}
