// The coin-casting window: six steps each throw three coins and fix one line
// of the hexagram, bottom line first; the seventh opens the Book.
#pragma once

#include "platform/form.h"

#include <array>
#include <cstdint>

class ClickArea;
class DividerBar;
class QLabel;
class TSpeedButton;

class TMirvaneBox : public TForm {
    Q_OBJECT
public:
    TMirvaneBox(Services& services, QWidget* parent);

    // The step the next click performs: 1 to 6 throw that line, 7 opens the
    // Book.
    int throwCounter() const { return m_throwCounter; }

    // Throws three coins, shows their faces and captions and returns the line
    // they make.
    int Ran();

    // From back to front.
    QLabel* Image1;
    QLabel* Ier2;
    QLabel* Ier1;
    QLabel* Monet2;
    QLabel* Mon1Label;
    QLabel* Mon2Label;
    QLabel* Mon3Label;
    QLabel* Image12;
    QLabel* Image22;
    QLabel* Image32;
    QLabel* Image42;
    QLabel* Image52;
    QLabel* Image62;
    QLabel* Image11;
    QLabel* Image21;
    QLabel* Image31;
    QLabel* Image41;
    QLabel* Image51;
    QLabel* Image61;
    QLabel* Mon1;
    QLabel* Mon2;
    QLabel* Mon3;
    QLabel* Monet1;
    QLabel* Monet3;
    TSpeedButton* TellBtn;
    QLabel* Ier;
    QLabel* LabelUp1;
    QLabel* LabelUp2;
    QLabel* LabelDown1;
    QLabel* LabelDown2;
    ClickArea* Image2;
    DividerBar* RxSplitter1;

public slots:
    void FormShow();
    void FormActivate();
    void TellBtnClick();

protected:
    void formShow() override;
    void formKeyPress(int character) override;

private:
    void createLettering();
    void createCoins();
    void createLines();
    void createCommands();
    QLabel* picture(const char* name, int left, int top, int width, int height,
                    const char* art = nullptr);
    QLabel* label(const char* name, int left, int top, const QString& text, bool underline);

    void throwLine(int line);
    void openBook();
    // The solid (value 0) or broken (value 1) picture of a line slot, 1 to 6.
    QLabel* linePicture(int line, int value) const;

    std::uint8_t m_throwCounter = 1;
    std::array<QLabel*, 3> m_coins{};
    std::array<QLabel*, 3> m_coinLabels{};
    // Per line slot 1 to 6 (index less one): the solid and the broken picture.
    std::array<std::array<QLabel*, 2>, 6> m_lines{};
};
