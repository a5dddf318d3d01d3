#pragma once
// The document's word to the windows that the project changed: a project
// loaded, renewed or cleared, its data, settings or results, the graph it
// shows, a command or a run ended. The main window brings its commands and
// graph lists up to date on it; nothing polls the project.

#include <QObject>

class ProjectNotifier : public QObject
{
    Q_OBJECT

public:
    void Notify() { emit ProjectChanged(); }

signals:
    void ProjectChanged();
};
