// The result window: records the casting in the journal, names the hexagram
// and lets its interpretation rise slowly through the scrolling panel.
#pragma once

#include "platform/form.h"

#include <QStringList>

class QCheckBox;
class QLabel;
class QTextEdit;
class TSecretPanel;
class TSpeedButton;

class TResBox : public TForm {
    Q_OBJECT
public:
    TResBox(Services& services, QWidget* parent);

    // Step intervals of the panel: moving, and practically standing still.
    static constexpr int MovingInterval = 70;
    static constexpr int PausedInterval = 3500;

    QLabel* Image1;
    QLabel* HexLabel;
    TSecretPanel* SecretPanel;
    QTextEdit* ResEdit;
    TSpeedButton* PrnButton;
    QCheckBox* ShutBox;
    QLabel* Label1;

    // The display lines of ResEdit: its text as the edit wraps it at its
    // inner width in its own font.
    QStringList editLines() const;

public slots:
    void FormShow();
    void ShutBoxClick();
    void SecretPanelClick();
    void PrnButtonClick();

protected:
    void formShow() override {
        centreOnScreen();
        FormShow();
    }

private:
    void createControls();
    void createPanel();
    void createEdit();
    void createPrintButton();
    void recordCasting(const QString& stampLine, int hexagram);
    void clearText();
    void showInterpretation(int hexagram);
};
