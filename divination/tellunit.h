// The coin-casting window: six steps each throw three coins and fix one line
// of the hexagram, bottom line first; the seventh opens the Book.
#pragma once

#include "platform/form.h"
#include "platform/soundswitch.h"

#include <array>
#include <cstdint>
#include <functional>

struct Casting;
class ClickArea;
class DividerBar;
class QLabel;
class TSpeedButton;

class TMirvaneBox : public TForm {
    Q_OBJECT
public:
    // `CurrentCasting` receives the lines and, at the seventh click, the two
    // trigram numbers; `showResult` shows the result window modally and
    // returns when it has been closed.
    TMirvaneBox(Services& services, SoundSwitch& sound, Casting& CurrentCasting,
                std::function<void()> showResult, QWidget* parent);

    // The step the next click performs: 1 to 6 throw that line, 7 opens the
    // Book.
    int throwCounter() const { return m_throwCounter; }

    // Throws three coins, shows their faces and captions and returns the line
    // they make.
    int Ran();

public slots:
    void FormShow();
    void FormActivate();
    void TellBtnClick();

protected:
    void onShown() override;
    void onKeyTyped(int character) override;

private:
    void createLettering();
    void createCoins();
    void createLines();
    void createCommands();
    QLabel* picture(const char* name, int left, int top, int width, int height,
                    const char* art = nullptr);
    QLabel* label(const char* name, int left, int top, const QString& text, bool underline);

    void throwLine(int line);
    // The casting so far in words: the coins of the last throw and the lines
    // fixed, bottom line first. Screen readers hear it with the button.
    QString castingState() const;
    void describeCasting();
    void openBook();
    // The solid (value 0) or broken (value 1) picture of a line slot, 1 to 6.
    QLabel* linePicture(int line, int value) const;

    SoundSwitch& m_sound;
    Casting& CurrentCasting;
    std::function<void()> m_showResult;
    std::uint8_t m_throwCounter = 1;
    std::array<QLabel*, 3> m_coins{};
    std::array<QLabel*, 3> m_coinLabels{};
    // Per line slot 1 to 6 (index less one): the solid and the broken picture.
    std::array<std::array<QLabel*, 2>, 6> m_lines{};

    // From back to front.
    QLabel* Image1 = nullptr;
    QLabel* Ier2 = nullptr;
    QLabel* Ier1 = nullptr;
    QLabel* Monet2 = nullptr;
    QLabel* Mon1Label = nullptr;
    QLabel* Mon2Label = nullptr;
    QLabel* Mon3Label = nullptr;
    QLabel* Image12 = nullptr;
    QLabel* Image22 = nullptr;
    QLabel* Image32 = nullptr;
    QLabel* Image42 = nullptr;
    QLabel* Image52 = nullptr;
    QLabel* Image62 = nullptr;
    QLabel* Image11 = nullptr;
    QLabel* Image21 = nullptr;
    QLabel* Image31 = nullptr;
    QLabel* Image41 = nullptr;
    QLabel* Image51 = nullptr;
    QLabel* Image61 = nullptr;
    QLabel* Mon1 = nullptr;
    QLabel* Mon2 = nullptr;
    QLabel* Mon3 = nullptr;
    QLabel* Monet1 = nullptr;
    QLabel* Monet3 = nullptr;
    TSpeedButton* TellBtn = nullptr;
    QLabel* Ier = nullptr;
    QLabel* LabelUp1 = nullptr;
    QLabel* LabelUp2 = nullptr;
    QLabel* LabelDown1 = nullptr;
    QLabel* LabelDown2 = nullptr;
    ClickArea* Image2 = nullptr;
    DividerBar* RxSplitter1 = nullptr;
};
