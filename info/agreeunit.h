// The rules window, shown before every casting: the Book's rules drawn in its
// picture and a button that closes it.
#pragma once

#include "platform/form.h"
#include "platform/soundswitch.h"

class TSpeedButton;

class TAgreeBox : public TForm {
    Q_OBJECT
public:
    TAgreeBox(Services& services, SoundSwitch& sound, QWidget* parent);

public slots:
    void FormShow();
    void CloseButtonClick();

protected:
    void onShown() override;
    void onKeyTyped(int character) override;

private:
    SoundSwitch& m_sound;
    QLabel* Image1 = nullptr;
    TSpeedButton* CloseButton = nullptr;
};
