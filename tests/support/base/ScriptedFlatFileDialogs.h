#pragma once
// A flat-file dialog handler without windows, for tests: each dialog takes the
// next scripted answer (a choice, or Cancel when none is left) and every dialog
// is recorded. ResetTestGlobals installs a fresh one before each test; a test
// reaches it with ScriptedFlatFileDialogs::Installed(), or starts afresh with
// ScriptedFlatFileDialogs::Install().

#include "data/base_classes/FlatFileDialogHandler.h"

#include <deque>
#include <string>
#include <vector>

class ScriptedFlatFileDialogs : public FlatFileDialogHandler
{
public:
    enum class DialogKind
    {
        import,
        exportFile,
    };

    struct Request
    {
        DialogKind kind;
        std::string strLabel;
        std::string strExtension;
        std::vector<std::string> columnNames;
        FlatFileChoice offered;
    };

    // Installs a fresh scripted handler (empty script, nothing recorded).
    static ScriptedFlatFileDialogs& Install();
    // The installed one; throws std::logic_error when another kind is installed.
    static ScriptedFlatFileDialogs& Installed();

    // The next dialog chooses this file (this form).
    void ChooseFile(const std::string& strPath, char chDelimiter = ',', bool bHeaderRow = true);
    // The next dialog is cancelled.
    void Cancel();

    bool RunImportDialog(const VelUserFlatFile& description, const std::string& strLabel,
                         const std::string& strExtension, FlatFileChoice& choice) override;
    bool RunExportDialog(const VelUserFlatFile& description, const std::string& strLabel,
                         const std::string& strExtension, FlatFileChoice& choice) override;

    const std::vector<Request>& Requests() const { return m_aRequests; }

private:
    struct ScriptedAnswer
    {
        bool bChosen = false;
        FlatFileChoice choice;
    };

    bool NextAnswer(DialogKind kind, const VelUserFlatFile& description, const std::string& strLabel,
                    const std::string& strExtension, FlatFileChoice& choice);

    std::deque<ScriptedAnswer> m_aAnswers;
    std::vector<Request> m_aRequests;
};
