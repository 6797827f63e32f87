// The program's help: a file of numbered topics ("mirvane.hlp") and a viewer
// window that opens a topic by its number.
#pragma once

#include "helpfile.h"
#include "services.h"

#include <QMap>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

class QListWidget;
class QTextBrowser;

// Where a window of `outer` size (frame included) goes to show beside the
// window whose frame is `asker`: right of it, else left of it, where it fits
// the screen `area` whole; otherwise over it, moved only as far as it must to
// stay on the screen. Without an asker it is centred on the screen.
QRect placeBeside(const QRect& area, QSize outer, const QRect& asker);

// The help window. Esc closes it; it keeps the size the user gives it.
class THelpViewer : public QWidget {
    Q_OBJECT
public:
    THelpViewer();
    void setTopics(const QMap<int, HelpTopic>& topics);
    void showMessage(const QString& title, const QString& text);
    void openTopic(int topic);
    int currentTopic() const { return m_current; }
    QString currentText() const;

    // Shows the window beside or over `asker` (none: centred on the screen),
    // its whole frame on the screen.
    void showBeside(QWidget* asker);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void place();
    // Measures the frame while the window is on screen; a window placed with
    // another frame than the one it turns out to have is placed anew.
    void learnFrame(bool replace);

    QMap<int, HelpTopic> m_topics;
    QListWidget* m_contents = nullptr;
    QTextBrowser* m_page = nullptr;
    int m_current = 0;
    QPointer<QWidget> m_asker;
    std::optional<QMargins> m_frame;
    std::optional<QMargins> m_placedWith;
};

// Opens topics of a help file in the viewer window, beside or over the window
// that asked for it. The file name is resolved when the service is created.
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
