// The dream book: the user picks or types a dream subject and reads its
// interpretation from "sleep.dat"; along the bottom, what dreams of the
// current day of the month foretell.
#pragma once

#include "platform/form.h"
#include "platform/linelist.h"

class PrefixComboBox;
class QLabel;
class TSpeedButton;

class TSonBox : public TForm {
    Q_OBJECT
public:
    TSonBox(Services& services, QWidget* parent);

    QLabel* Image1;
    PrefixComboBox* SonItemBox;
    TSpeedButton* SonBtn;
    TSpeedButton* HelpBut;
    QLabel* Label1;
    QLabel* SonLabel;
    // The interpretations, line k for subject k.
    LineList SonResBox;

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
};
