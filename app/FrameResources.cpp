#include "app/FrameResources.h"

#include "platform/qt/CFrameWnd.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QTextStream>

#include <map>
#include <stdexcept>

// Outside any namespace, as the resource's initialiser requires.
static void InitFrameResources()
{
    Q_INIT_RESOURCE(Veltrix);
}

namespace
{
// The fields of each data line of a resource text; comments and blank lines left out.
std::vector<QStringList> ResourceLines(const char* pszName)
{
    InitFrameResources();
    QFile file(QStringLiteral(":/veltrix/") + QString::fromUtf8(pszName));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(std::string("missing resource ") + pszName);
    std::vector<QStringList> lines;
    QTextStream stream(&file);
    while (!stream.atEnd())
    {
        const QString line = stream.readLine();
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines.push_back(line.split(QLatin1Char('|')));
    }
    return lines;
}

struct CommandStrings
{
    QString prompt;
    QString toolTip;
};

std::map<UINT, CommandStrings> LoadStringTable()
{
    std::map<UINT, CommandStrings> table;
    for (const QStringList& fields : ResourceLines("strings.txt"))
        if (fields.size() == 3)
            table[fields[0].toUInt()] = {fields[1], fields[2]};
    return table;
}

QList<QKeySequence> Shortcuts(const QString& field)
{
    QList<QKeySequence> shortcuts;
    for (const QString& key : field.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        shortcuts << QKeySequence(key);
    return shortcuts;
}
} // namespace

void LoadMainMenu(CFrameWnd& frame)
{
    const std::map<UINT, CommandStrings> strings = LoadStringTable();
    QMenu* pMenu = nullptr;
    bool bRecentFiles = false;
    for (const QStringList& fields : ResourceLines("menu.txt"))
    {
        const QString& kind = fields[0];
        if (kind == QStringLiteral("MENU") && fields.size() == 2)
            pMenu = frame.AddMenu(fields[1]);
        else if (!pMenu)
            throw std::runtime_error("menu resource: an item before its menu");
        else if (kind == QStringLiteral("SEPARATOR"))
        {
            QAction* pSeparator = pMenu->addSeparator();
            // The recent files stand before the separator that follows their mark.
            if (bRecentFiles)
                frame.SetRecentFileMenu(pMenu, pSeparator);
            bRecentFiles = false;
        }
        else if (kind == QStringLiteral("RECENT"))
            bRecentFiles = true;
        else if (kind == QStringLiteral("ITEM") && fields.size() == 4)
        {
            const UINT nID = fields[1].toUInt();
            QAction* pAction = frame.CommandAction(nID, fields[3], QKeySequence());
            pAction->setShortcuts(Shortcuts(fields[2]));
            if (const auto found = strings.find(nID); found != strings.end())
            {
                pAction->setStatusTip(found->second.prompt);
                if (!found->second.toolTip.isEmpty())
                    pAction->setToolTip(found->second.toolTip);
            }
            pMenu->addAction(pAction);
        }
    }
}

QAction* LoadCommandAction(CFrameWnd& frame, UINT nID)
{
    if (QAction* pAction = frame.FindCommandAction(nID))
        return pAction;
    const std::map<UINT, CommandStrings> strings = LoadStringTable();
    const auto found = strings.find(nID);
    const CommandStrings texts = found != strings.end() ? found->second : CommandStrings{};
    QAction* pAction = frame.CommandAction(nID, texts.toolTip, QKeySequence());
    pAction->setStatusTip(texts.prompt);
    return pAction;
}

ToolBarResource LoadToolBarResource(int nResource)
{
    for (const QStringList& fields : ResourceLines("toolbars.txt"))
    {
        if (fields.size() != 4 || fields[0] != QStringLiteral("TOOLBAR") || fields[1].toInt() != nResource)
            continue;
        ToolBarResource bar{fields[2], {}};
        for (const QString& button : fields[3].split(QLatin1Char(',')))
            bar.aButtons.push_back(button.toUInt());
        return bar;
    }
    return {};
}
