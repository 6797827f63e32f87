// The main window: the toolbar of commands, the background picture with the
// casting button, the sound switch, and the run-long shared lists.
#pragma once

#include "journal/journalfile.h"
#include "platform/linelist.h"
#include "platform/services.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class TSpeedButton;

class TMainBox : public QWidget {
    Q_OBJECT
public:
    explicit TMainBox(Services& services);

    Services& services() const { return m_services; }
    const QString& startDirectory() const { return m_startDirectory; }

    // The shared lists: standard and commentary interpretations, the journal.
    LineList TellBox;
    LineList TellBox1;
    LineList LogBox;

    // Appends a journal entry and writes the journal to "Log.txt" in the start
    // directory at once, so that no casting is lost if the program dies.
    void appendJournalEntry(const QString& stampLine, const QString& numberLine);

    // True while the sound switch is on: music plays and cues sound.
    bool soundOn() const;
    void playCue(const QString& fileName);
    void openAddress(const QString& address);

    TSpeedButton* BookButton;
    TSpeedButton* LogButton;
    TSpeedButton* SonnButton;
    TSpeedButton* GorosButton;
    TSpeedButton* HelpButton;
    TSpeedButton* AboutButton;
    TSpeedButton* SpeedButton1;
    TSpeedButton* ExitButton;
    TSpeedButton* BookBut;
    QWidget* ToolBar1;
    QLabel* Image1;
    QLabel* Animator2;
    QCheckBox* MusBox;

public slots:
    void FormShow();
    void BookButtonClick();
    void LogButtonClick();
    void SonnButtonClick();
    void GorosButtonClick();
    void HelpButtonClick();
    void AboutButtonClick();
    void SpeedButton1Click();
    void ExitButtonClick();
    void MusBoxClick();
    void MediaPlayerNotify();

public:
    // The close query: music released, start directory current again, journal
    // written. Answers whether the window may close.
    bool FormCloseQuery();
    void FormClose();
    // The close query's steps for the desktop session ending.
    void sessionEnding();
    // Enables the commands whose windows exist.
    void setEnabledCommands();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void createToolBar();
    void createPicture();
    void createSoundSwitch();
    TSpeedButton* addToolButton(const char* name, const char* picture, const QString& hint, int x);
    void loadList(LineList& list, const QString& fileName);
    void releaseMusic();
    void guard(const std::function<void()>& handler);

    Services& m_services;
    QString m_startDirectory;
    JournalFile m_journal;
    bool m_shown = false;
    bool m_closing = false;
    bool m_saveFailed = false;
};
