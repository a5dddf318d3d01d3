#pragma once
// The repository README as its reader reads it: a section under its heading,
// a numbered step of that section, and the cells of a step's tables.

#include "support/TempDir.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <string>

// The section of the README under the heading given, up to the next heading of its level.
inline QString ReadmeSection(const QString& heading)
{
    const QString readme =
        QString::fromStdString(TempDir::Read(CString(std::string(VELTRIX_FIXTURES) + "/../../README.md")));
    const qsizetype nStart = readme.indexOf(QStringLiteral("\n## ") + heading + QLatin1Char('\n'));
    if (nStart < 0)
        return {};
    const qsizetype nEnd = readme.indexOf(QStringLiteral("\n## "), nStart + 1);
    return readme.mid(nStart, nEnd < 0 ? -1 : nEnd - nStart);
}

// Step n of a numbered list ("n. " at the start of a line), up to the next step; empty for none.
inline QString NumberedStep(const QString& text, int n)
{
    const QRegularExpression start(QStringLiteral("(?:^|\n)%1\\. ").arg(n));
    const QRegularExpressionMatch found = start.match(text);
    if (!found.hasMatch())
        return {};
    const QRegularExpression next(QStringLiteral("\n%1\\. ").arg(n + 1));
    const QRegularExpressionMatch end = next.match(text, found.capturedEnd());
    return text.mid(found.capturedEnd(), end.hasMatch() ? end.capturedStart() - found.capturedEnd() : -1);
}

// The cells of a Markdown table row ("| a | b |"), trimmed; empty for a line that is no row.
inline QStringList TableCells(const QString& line)
{
    const QString row = line.trimmed();
    if (!row.startsWith(QLatin1Char('|')) || !row.endsWith(QLatin1Char('|')) || row.size() < 2)
        return {};
    QStringList cells = row.mid(1, row.size() - 2).split(QLatin1Char('|'));
    for (QString& cell : cells)
        cell = cell.trimmed().remove(QLatin1Char('`'));
    return cells;
}

// The cell of a text's tables in the row whose first cell is strRow and the
// column headed strColumn, without code marks; null when no table holds one.
inline QString TableCell(const QString& text, const QString& strRow, const QString& strColumn)
{
    QStringList header;
    for (const QString& line : text.split(QLatin1Char('\n')))
    {
        const QStringList cells = TableCells(line);
        if (cells.isEmpty())
        {
            header.clear();
            continue;
        }
        if (header.isEmpty())
        {
            header = cells;
            continue;
        }
        const qsizetype nColumn = header.indexOf(strColumn);
        if (cells.first() == strRow && nColumn > 0 && nColumn < cells.size())
            return cells[nColumn];
    }
    return {};
}
