// The result window: records the casting in the journal, names the hexagram
// and lets its interpretation rise slowly through the scrolling panel.
#pragma once

#include "platform/form.h"
#include "platform/soundswitch.h"

#include <QStringList>

class Journal;
class QCheckBox;
class QTextEdit;
class TSecretPanel;
class TSpeedButton;
struct Casting;
struct Interpretations;

class TResBox : public TForm {
    Q_OBJECT
public:
    // Reads the trigram numbers of `CurrentCasting` and the interpretations,
    // appends one entry to the journal `LogBox` at every showing.
    TResBox(Services& services, SoundSwitch& sound, const Interpretations& texts, Journal& LogBox,
            const Casting& CurrentCasting, QWidget* parent);

    // Step intervals of the panel: moving, and practically standing still.
    static constexpr int MovingInterval = 70;
    static constexpr int PausedInterval = 3500;

    // The display lines of ResEdit: its text as the edit wraps it at its
    // inner width in its own font.
    QStringList editLines() const;

public slots:
    void FormShow();
    void ShutBoxClick();
    void SecretPanelClick();
    void PrnButtonClick();

protected:
    void onShown() override;

private:
    void createControls();
    void createPanel();
    void createEdit();
    void createPrintButton();
    void recordCasting(const QString& stampLine, int hexagram);
    void clearText();
    void showInterpretation(int hexagram);
    // The seven paragraphs of the printout: the name, both headings and both
    // interpretations, with an empty line before each heading.
    QStringList printedLines() const;

    SoundSwitch& m_sound;
    const Interpretations& m_texts;
    Journal& LogBox;
    const Casting& CurrentCasting;

    QLabel* Image1 = nullptr;
    QLabel* HexLabel = nullptr;
    TSecretPanel* SecretPanel = nullptr;
    QTextEdit* ResEdit = nullptr;
    TSpeedButton* PrnButton = nullptr;
    QCheckBox* ShutBox = nullptr;
    QLabel* Label1 = nullptr;
};
