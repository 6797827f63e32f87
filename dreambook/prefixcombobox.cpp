#include "prefixcombobox.h"

#include "dreamdata.h"
#include "platform/form.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

// Rows of the drop-down list at the box's item height.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(const PrefixComboBox* box, QObject* parent)
        : QStyledItemDelegate(parent), m_box(box) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (m_box->itemHeight() > 0)
            size.setHeight(m_box->itemHeight());
        return size;
    }

private:
    const PrefixComboBox* m_box;
};

bool isPrintable(int character) {
    return character >= 32 && QChar(character).isPrint();
}

} // namespace

PrefixComboBox::PrefixComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // The completion is this box's own: Qt's completer, the insertion of typed
    // texts as new items and the matching of a finished text against the items
    // would each select or add items behind the user's back.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(true);
    disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);
    setItemDelegate(new FixedHeightDelegate(this, this));
    connect(lineEdit(), &QLineEdit::textEdited, this, &PrefixComboBox::textEdited);
}

void PrefixComboBox::setPrompt(const QString& prompt) {
    m_prompt = prompt;
    setCurrentIndex(-1);
    setEditText(prompt);
}

void PrefixComboBox::setItemHeight(int pixels) {
    m_itemHeight = pixels;
}

void PrefixComboBox::keyPressEvent(QKeyEvent* event) {
    const int character = typedCharacter(event);
    if (character != 0)
        emit characterTyped(character);
    if (character == TForm::KeyEnter) {
        event->accept();
        return;
    }
    m_typing = event->key() != Qt::Key_Backspace && event->key() != Qt::Key_Delete &&
               isPrintable(character);
    QComboBox::keyPressEvent(event);
    m_typing = false;
}

void PrefixComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    if (!m_prompt.isEmpty() && lineEdit()->text() == m_prompt)
        lineEdit()->selectAll();
}

void PrefixComboBox::textEdited() {
    if (m_typing)
        complete();
    else
        forgetItem();
}

QStringList PrefixComboBox::items() const {
    QStringList texts;
    texts.reserve(count());
    for (int i = 0; i < count(); ++i)
        texts << itemText(i);
    return texts;
}

void PrefixComboBox::complete() {
    const QString typed = lineEdit()->text();
    const int index = FirstStartingWith(items(), typed);
    if (index < 0) {
        forgetItem();
        return;
    }
    selectItem(index, typed + itemText(index).mid(typed.size()), int(typed.size()));
}

// Selects the item and shows `shown` with the part from `highlightFrom` on
// highlighted. Selecting puts the item's own text into the box; the typed
// characters are put back as they were typed.
void PrefixComboBox::selectItem(int index, const QString& shown, int highlightFrom) {
    QLineEdit* edit = lineEdit();
    setCurrentIndex(index);
    if (edit->text() != shown)
        edit->setText(shown);
    edit->setSelection(highlightFrom, int(shown.size()) - highlightFrom);
}

// No item selected; the text and the cursor stay as they are.
void PrefixComboBox::forgetItem() {
    if (currentIndex() < 0)
        return;
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    setCurrentIndex(-1);
    edit->setText(text);
    edit->setCursorPosition(cursor);
}
