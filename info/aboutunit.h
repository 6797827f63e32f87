// The About window: the product name and version over a garden picture, the
// support mail and the program's web site as links, and a button that
// closes it.
#pragma once

#include "platform/form.h"
#include "platform/soundswitch.h"

class QFrame;
class TLinkLabel;
class TShadowLabel;
class TSpeedButton;

class TAboutBox : public TForm {
    Q_OBJECT
public:
    TAboutBox(Services& services, SoundSwitch& sound, QWidget* parent);

public slots:
    void FormShow();
    void Label4Click();
    void Label5Click();
    void CloseButtonClick();

protected:
    void onShown() override;
    void onKeyTyped(int character) override;

private:
    void createLabels();
    void createLinks();

    SoundSwitch& m_sound;
    QLabel* Image2 = nullptr;
    QFrame* Bevel1 = nullptr;
    TShadowLabel* RxLabel6 = nullptr;
    TShadowLabel* RxLabel1 = nullptr;
    TShadowLabel* RxLabel3 = nullptr;
    TLinkLabel* Label4 = nullptr;
    TShadowLabel* RxLabel4 = nullptr;
    TLinkLabel* Label5 = nullptr;
    TLinkLabel* Label1 = nullptr;
    TSpeedButton* CloseButton = nullptr;
};
