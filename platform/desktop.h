// The real desktop services of the program.
#pragma once

#include "services.h"

class QtAnimator final : public WindowAnimator {
public:
    void showGrowing(QWidget* window, int milliseconds) override;
    void hideFading(QWidget* window, int milliseconds) override;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void errorBox(const QString& text) override;
    void error(const QString& text) override;
    void information(const QString& caption, const QString& text) override;
};

class DesktopShell final : public ShellOpener {
public:
    bool open(const QString& address) override;
};

class ThreadPauser final : public Pauser {
public:
    void pause(int milliseconds) override;
};

// Waits on the GUI thread for the given time while timers and painting go on
// and user input is held back until afterwards.
void waitExcludingInput(int milliseconds);
