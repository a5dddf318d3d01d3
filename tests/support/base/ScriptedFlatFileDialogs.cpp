#include "support/base/ScriptedFlatFileDialogs.h"

#include "data/base_classes/VelUserFlatFile.h"
#include "support/ScriptedHandler.h"

ScriptedFlatFileDialogs& ScriptedFlatFileDialogs::Install()
{
    return InstallScripted<ScriptedFlatFileDialogs>(&InstallFlatFileDialogHandler);
}

ScriptedFlatFileDialogs& ScriptedFlatFileDialogs::Installed()
{
    return InstalledScripted<ScriptedFlatFileDialogs>(GetFlatFileDialogHandler(), "flat-file dialog handler");
}

void ScriptedFlatFileDialogs::ChooseFile(const std::string& strPath, char chDelimiter, bool bHeaderRow)
{
    m_aAnswers.push_back({true, FlatFileChoice{strPath, chDelimiter, bHeaderRow}});
}

void ScriptedFlatFileDialogs::Cancel()
{
    m_aAnswers.push_back({});
}

bool ScriptedFlatFileDialogs::RunImportDialog(const VelUserFlatFile& description, const std::string& strLabel,
                                              const std::string& strExtension, FlatFileChoice& choice)
{
    return NextAnswer(DialogKind::import, description, strLabel, strExtension, choice);
}

bool ScriptedFlatFileDialogs::RunExportDialog(const VelUserFlatFile& description, const std::string& strLabel,
                                              const std::string& strExtension, FlatFileChoice& choice)
{
    return NextAnswer(DialogKind::exportFile, description, strLabel, strExtension, choice);
}

bool ScriptedFlatFileDialogs::NextAnswer(DialogKind kind, const VelUserFlatFile& description,
                                         const std::string& strLabel, const std::string& strExtension,
                                         FlatFileChoice& choice)
{
    Request request{kind, strLabel, strExtension, {}, choice};
    for (const FlatFileColumn& column : description.getColumns())
        request.columnNames.push_back(column.strName);
    m_aRequests.push_back(std::move(request));
    if (m_aAnswers.empty())
        return false;
    const ScriptedAnswer answer = m_aAnswers.front();
    m_aAnswers.pop_front();
    if (answer.bChosen)
        choice = answer.choice;
    return answer.bChosen;
}
