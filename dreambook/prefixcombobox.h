// An editable combo box with the window toolkit's prefix completion: after
// each typed character it selects the first item, in list order, that begins
// with the text in the box (letter case ignored) and shows the typed
// characters as typed followed by the rest of the item, highlighted. A text
// that begins no item stays as typed with no item selected; any other edit
// (Backspace, Delete, cut, paste) keeps the text and clears the selection
// until the next completion. Choosing from the drop-down list selects the
// item. The selected item is currentIndex(), -1 for none. Whenever the box
// gets the focus its whole text is highlighted, so that typing replaces it.
#pragma once

#include <QComboBox>

class PrefixComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit PrefixComboBox(QWidget* parent = nullptr);

    // The text the box shows before anything is typed or chosen.
    void setPrompt(const QString& prompt);

    // Fixed height of the rows of the drop-down list.
    void setItemHeight(int pixels);
    int itemHeight() const { return m_itemHeight; }

signals:
    // Each typed character (13 for Enter, 8 for Backspace) before the box
    // handles it. Enter goes no further than this signal.
    void characterTyped(int character);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void textEdited();
    void complete();
    void selectItem(int index, const QString& shown, int highlightFrom);
    void forgetItem();
    QStringList items() const;

    QString m_prompt;
    int m_itemHeight = 0;
    bool m_typing = false;
};
