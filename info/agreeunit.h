// The rules window, shown before every casting: the Book's rules drawn in its
// picture and a button that closes it.
#pragma once

#include "platform/form.h"

class QLabel;
class TSpeedButton;

class TAgreeBox : public TForm {
    Q_OBJECT
public:
    TAgreeBox(Services& services, QWidget* parent);

    QLabel* Image1;
    TSpeedButton* CloseButton;

public slots:
    void FormShow();
    void CloseButtonClick();

protected:
    void formShow() override;
    void formKeyPress(int character) override;
};
