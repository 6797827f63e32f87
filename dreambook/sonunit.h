// The dream book: the user picks or types a dream subject and reads its
// interpretation from "sleep.dat"; along the bottom, what dreams of the
// current day of the month foretell.
#pragma once

#include "platform/form.h"
#include "platform/linelist.h"
#include "platform/soundswitch.h"

class PrefixComboBox;
class TSpeedButton;

class TSonBox : public TForm {
    Q_OBJECT
public:
    // Loads "sleep.dat" from the current directory while it is created.
    TSonBox(Services& services, SoundSwitch& sound, QWidget* parent);

    // The interpretations, line k for subject k.
    const LineList& interpretations() const { return SonResBox; }

    // A character typed in the subject box.
    void SonItemBoxKeyPress(int character);

public slots:
    void SonItemBoxChange();
    void SonBtnClick();
    void HelpButClick();

private:
    void FormCreate();
    void createSubjectBox();
    void createButtons();
    void createNoteLine();

    SoundSwitch& m_sound;
    LineList SonResBox;

    QLabel* Image1 = nullptr;
    PrefixComboBox* SonItemBox = nullptr;
    TSpeedButton* SonBtn = nullptr;
    TSpeedButton* HelpBut = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* SonLabel = nullptr;
};
