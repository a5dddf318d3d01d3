// Editing the composites as a table in the program associated with
// comma-separated files.
#include "data/CompositeSet.h"
#include "data/InputDataType.h"
#include "data/ProjectSettings.h"
#include "data/base_classes/CsvFileReader.h"
#include "data/base_classes/CsvFileWriter.h"
#include "platform/core/FileOpen.h"
#include "platform/core/MessageBox.h"
#include "platform/core/RunEndText.h"
#include "platform/core/ShellExecute.h"
#include "platform/core/TraceScope.h"

#include <filesystem>
#include <vector>

namespace
{
constexpr char kEditingTableName[] = "veltrix_data.csv";
constexpr char kEditingTableSeparator = ',';

CString EditingTablePath(const CString& folder)
{
    if (folder.IsEmpty())
        return kEditingTableName;
    return CString((std::filesystem::path(folder.str()) / kEditingTableName).string());
}

// Without a program that shows the table the user edits it with one of their
// own choice, so they need to know where it is.
CString NotOpenedNotice(ShellOpenResult result, const CString& path)
{
    CString strWhere;
    strWhere.Format("The composites were written to %s; edit it and press OK to read it back.",
                    path.GetString());
    return OpenFailureText(result, strWhere);
}

// The associated program is not waited for, nor the desktop's opener beyond
// its short answer, for it may run that program until it closes: the user says
// when the editing is done.
void LetTheUserEdit(const CString& path)
{
    const ShellOpenResult result = ShellExecuteOpen(path);
    if (IsOpenStarted(result))
        AfxMessageBox("Return to Veltrix.", MB_ICONINFORMATION);
    else if (IsOpenFailure(result))
        AfxMessageBox(NotOpenedNotice(result, path), MB_ICONINFORMATION);
}
} // namespace

bool CompositeSet::ViewComposites(ProjectSettings& settings)
{
    TraceScope trace("CompositeSet::ViewComposites()");
    const CString path = EditingTablePath(settings.m_strWorkingDirectory);
    {
        CsvFileWriter writer(path.GetString(), kEditingTableSeparator);
        for (const std::string& name : FileColumnNames(settings.m_nInputDataType))
            writer.putString(name.c_str());
        writer.writeLine();
        const bool b2D = settings.m_nInputDataType == kInputData2D;
        for (LONG i = 0; i < m_nNbComposites; ++i)
        {
            const Composite& composite = m_aComposites[i];
            writer.putString(composite.m_strName.GetString());
            writer.putDouble(composite.m_pos.m_dX);
            writer.putDouble(composite.m_pos.m_dY);
            if (!b2D)
                writer.putDouble(composite.m_pos.m_dZ);
            for (LONG j = 0; j < m_nNbAssays; ++j)
                writer.putDouble(composite.m_aValues[j]);
            writer.writeLine();
        }
        // A table not completely written would replace the composites with part of them.
        if (!writer.close())
        {
            AfxMessageBox(CString(writer.writeError().text()), MB_ICONSTOP);
            return false;
        }
    }
    std::vector<unsigned char> written;
    ReadWholeFile(path, written);

    LetTheUserEdit(path);

    // The table is read back only when its contents changed.
    std::vector<unsigned char> edited;
    if (!ReadWholeFile(path, edited) || edited == written)
        return false;
    if (AfxMessageBox("The data of the Composites changed.\nThis will remove all existing Composites and "
                      "Statistical Data. Continue?",
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    CsvFileReader reader(path.GetString(), kEditingTableSeparator);
    reader.readLine();
    if (LoadComposites(kReplaceComposites, false, reader, AssayCells::storedProducts, settings) == 1)
    {
        SetLoadedProjectState(settings);
        return true;
    }
    AfxMessageBox("The edited table could not be read. The Composites were not changed.", MB_ICONEXCLAMATION);
    return false;
}
