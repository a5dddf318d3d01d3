#include "platform/core/MessageBox.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
struct ButtonCase
{
    UINT nType;
    std::vector<int> buttons;
    int nDefault;
    int nEscape;
};

const ButtonCase kButtonCases[] = {
    {MB_OK | MB_ICONINFORMATION, {IDOK}, IDOK, IDOK},
    {MB_OKCANCEL, {IDOK, IDCANCEL}, IDOK, IDCANCEL},
    {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, {IDABORT, IDRETRY, IDIGNORE}, IDIGNORE, IDABORT},
    {MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, {IDYES, IDNO, IDCANCEL}, IDNO, IDCANCEL},
    {MB_YESNO | MB_ICONSTOP, {IDYES, IDNO}, IDYES, IDNO},
    {MB_YESNO | MB_DEFBUTTON3, {IDYES, IDNO}, IDYES, IDNO}, // no third button: the first
    {MB_RETRYCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2, {IDRETRY, IDCANCEL}, IDCANCEL, IDCANCEL},
};
} // namespace

TEST(MessageBoxButtons, EachTypeHasItsButtonsDefaultAndEscapeAnswer)
{
    for (const ButtonCase& c : kButtonCases)
    {
        SCOPED_TRACE(c.nType);
        EXPECT_EQ(MessageBoxButtons(c.nType), c.buttons);
        EXPECT_EQ(MessageBoxDefaultAnswer(c.nType), c.nDefault);
        EXPECT_EQ(MessageBoxEscapeAnswer(c.nType), c.nEscape);
    }
}

TEST(AfxMessageBox, ScriptedAnswersComeBackInOrderAndTextsAreRecorded)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    scripted.QueueAnswer(IDNO);
    scripted.QueueAnswer(IDCANCEL);

    EXPECT_EQ(AfxMessageBox("Do you want to filter data?", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(AfxMessageBox("12 Composites Loaded", MB_ICONINFORMATION), IDOK); // a notice takes no answer
    EXPECT_EQ(AfxMessageBox("Save changes?", MB_YESNOCANCEL), IDCANCEL);

    const auto& messages = scripted.Messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].strText, "Do you want to filter data?");
    EXPECT_EQ(messages[0].nType, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(messages[1].strText, "12 Composites Loaded");
    EXPECT_EQ(messages[1].nAnswer, IDOK);
    EXPECT_EQ(messages[2].nAnswer, IDCANCEL);
    EXPECT_EQ(scripted.UnscriptedCount(), 0);
    EXPECT_EQ(scripted.PendingCount(), 0u);
}

TEST(AfxMessageBox, UnscriptedQuestionGetsItsDefaultButtonAndIsCounted)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    EXPECT_EQ(AfxMessageBox("Continue?", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(scripted.UnscriptedCount(), 1);
    ASSERT_EQ(scripted.Messages().size(), 1u);
    EXPECT_FALSE(scripted.Messages()[0].bScripted);
}

TEST(AfxMessageBox, AnswerThatIsNoButtonOfTheBoxIsAScriptError)
{
    ScriptedInteraction::Installed().QueueAnswer(IDCANCEL);
    EXPECT_THROW(AfxMessageBox("Continue?", MB_YESNO), std::logic_error);
}
