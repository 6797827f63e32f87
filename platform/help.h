// The program's help: a file of numbered topics ("mirvane.hlp") and a viewer
// window that opens a topic by its number.
#pragma once

#include "services.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

class QListWidget;
class QTextBrowser;

struct HelpTopic {
    QString title;
    QString html;
};

// The help file format: UTF-8 text. "@topic N Title" starts topic N; inside a
// topic a blank line ends a paragraph, "## " starts a subheading, "- " a list
// item, and [[N|text]] links to topic N. Lines starting with ';' before the
// first topic are comments.
QMap<int, HelpTopic> parseHelpFile(const QString& text);

class THelpViewer : public QWidget {
    Q_OBJECT
public:
    THelpViewer();
    void setTopics(const QMap<int, HelpTopic>& topics);
    void showMessage(const QString& title, const QString& text);
    void openTopic(int topic);
    int currentTopic() const { return m_current; }
    QString currentText() const;

private:
    QMap<int, HelpTopic> m_topics;
    QListWidget* m_contents = nullptr;
    QTextBrowser* m_page = nullptr;
    int m_current = 0;
};

// Opens topics of a help file in the viewer window, raised above whatever
// window is active. The file name is resolved when the service is created.
class ViewerHelp final : public HelpService {
public:
    explicit ViewerHelp(const QString& fileName);
    ~ViewerHelp() override;
    void showTopic(int topic) override;
    THelpViewer* viewer() const { return m_viewer; }

private:
    QString m_path;
    QPointer<THelpViewer> m_viewer;
};
