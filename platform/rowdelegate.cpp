#include "rowdelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>

namespace {

// Laid-out texts kept at most; a list scrolled through further starts again.
constexpr qsizetype MaxKept = 1024;

// The line width a text is laid out in when its place does not depend on it.
constexpr int MaxWidth = 1 << 20;

// Whether the style draws the row as a background, a text on it and nothing
// else.
bool plainRow(const QStyleOptionViewItem& option) {
    return !option.text.isEmpty() &&
           !(option.features &
             (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)) &&
           !(option.state & (QStyle::State_HasFocus | QStyle::State_Editing));
}

// The room the style gives the text of a row with no text: the display area
// less the focus frame's margin on either side.
QRect textRoom(const QStyleOptionViewItem& bare, const QStyle* style, const QWidget* widget) {
    const QRect display = style->subElementRect(QStyle::SE_ItemViewItemText, &bare, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    return display.adjusted(margin, 0, -margin, 0);
}

QColor textColour(const QStyleOptionViewItem& option) {
    QPalette::ColorGroup group =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    return option.palette.color(
        group, option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
}

QTextOption textOptionOf(const QStyleOptionViewItem& option) {
    QTextOption text;
    text.setWrapMode(option.features & QStyleOptionViewItem::WrapText ? QTextOption::WordWrap
                                                                      : QTextOption::ManualWrap);
    text.setTextDirection(option.direction);
    text.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    return text;
}

// Whether a text laid out with `option` stands where it stands whatever the
// width of its line: left to right, from the left edge, broken only where the
// text itself breaks it.
bool widthFree(const QTextOption& option) {
    return option.wrapMode() == QTextOption::ManualWrap &&
           option.textDirection() == Qt::LeftToRight &&
           (option.alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) == Qt::AlignLeft;
}

} // namespace

bool TRowDelegate::Settings::operator==(const Settings& other) const {
    return font == other.font && option.wrapMode() == other.option.wrapMode() &&
           option.textDirection() == other.option.textDirection() &&
           option.alignment() == other.option.alignment() && width == other.width;
}

TRowDelegate::TRowDelegate(int rowHeight, QObject* parent)
    : QStyledItemDelegate(parent), m_rowHeight(rowHeight) {}

TRowDelegate::~TRowDelegate() = default;

qsizetype TRowDelegate::kept() const {
    return std::count_if(m_layouts.cbegin(), m_layouts.cend(),
                         [](const Kept& text) { return text.layout != nullptr; });
}

QSize TRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(m_rowHeight);
    return size;
}

void TRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const QWidget* widget = row.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    if (!plainRow(row)) {
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);
        return;
    }
    QStyleOptionViewItem bare = row;
    bare.text.clear();
    const QRect room = textRoom(bare, style, widget);
    const QTextLayout* layout = laidOut(row.text, row.font, textOptionOf(row), room.width());
    if (!layout) {
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);
        return;
    }
    // The background, the selection and whatever else the style draws
    // beneath the text, then the text where the style sets it: at the room's
    // left edge, its line centred in the room's height as a whole pixel box.
    style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, widget);
    const QRect box = QStyle::alignedRect(Qt::LayoutDirectionAuto, row.displayAlignment,
                                          layout->boundingRect().size().toSize(), room);
    painter->save();
    painter->setClipRect(row.rect);
    painter->setPen(textColour(row));
    layout->draw(painter, QPointF(room.x(), box.top()));
    painter->restore();
}

// The text laid out in one line as the style lays it out, or nullptr when the
// style would draw it in some other way: on more than one line, or cut off at
// the end of its room, `width` pixels wide.
const QTextLayout* TRowDelegate::laidOut(const QString& text, const QFont& font,
                                         const QTextOption& option, int width) const {
    // A layout that does not depend on the width serves any room it fits.
    const bool anyWidth = widthFree(option);
    const Settings settings{font, option, anyWidth ? -1 : width};
    if (!(settings == m_settings)) {
        m_layouts.clear();
        m_settings = settings;
    }
    auto found = m_layouts.constFind(text);
    if (found == m_layouts.cend()) {
        if (m_layouts.size() >= MaxKept)
            m_layouts.clear();
        found = m_layouts.insert(text, layOut(text, settings, anyWidth ? MaxWidth : width));
    }
    return found->layout && found->width <= width ? found->layout.get() : nullptr;
}

TRowDelegate::Kept TRowDelegate::layOut(const QString& text, const Settings& settings,
                                        int lineWidth) {
    auto layout = std::make_shared<QTextLayout>(text, settings.font);
    layout->setTextOption(settings.option);
    // Keeps the shaped glyphs after the layout, for every later drawing.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    bool oneLine = line.isValid();
    if (oneLine) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, 0));
        oneLine = !layout->createLine().isValid();
    }
    layout->endLayout();
    if (!oneLine)
        return {};
    return {layout, line.naturalTextWidth()};
}
