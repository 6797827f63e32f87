// The main window: the toolbar of commands, the background picture with the
// casting button and the sound switch. It loads the shared lists at start and
// writes the journal back at the end of the run.
#pragma once

#include "platform/guard.h"
#include "platform/services.h"

#include <QWidget>

class LineList;
class QCheckBox;
class QLabel;
class TRxGIFAnimator;
class TSpeedButton;
struct RunState;

class TMainBox : public QWidget {
    Q_OBJECT
public:
    // Loads the interpretations and the journal of `state` and drives its
    // sound switch; opens the other windows of the program.
    TMainBox(Services& services, RunState& state);
    ~TMainBox() override;

    const QString& startDirectory() const { return m_startDirectory; }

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
    void setTabOrderFromSwitch();
    TSpeedButton* addToolButton(const char* name, const char* picture, const QString& hint, int x);
    void loadList(LineList& list, const QString& fileName);
    bool openMusic();
    void silenceForGood();
    // The music refused after it was opened: reported, the sound off for good.
    [[noreturn]] void musicFailed(const QString& text);
    void releaseMusic();

    Services& m_services;
    const Guard guard;
    RunState& m_state;
    QString m_startDirectory;
    bool m_shown = false;
    bool m_closing = false;
    bool m_saveFailed = false;

    TSpeedButton* BookButton = nullptr;
    TSpeedButton* LogButton = nullptr;
    TSpeedButton* SonnButton = nullptr;
    TSpeedButton* GorosButton = nullptr;
    TSpeedButton* HelpButton = nullptr;
    TSpeedButton* AboutButton = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TSpeedButton* ExitButton = nullptr;
    TSpeedButton* BookBut = nullptr;
    QWidget* ToolBar1 = nullptr;
    QLabel* Image1 = nullptr;
    TRxGIFAnimator* Animator2 = nullptr;
    QCheckBox* MusBox = nullptr;
};
