// The rows of a list of plain one-line texts, every row the same fixed height,
// drawn exactly as the style draws them. The style lays each row's text out
// anew at every drawing, shaping it glyph by glyph; this delegate keeps the
// laid-out text of the rows it has drawn, so that a repaint only draws
// glyphs. A row the style would draw in any other way (the focus frame, a text
// on more lines or wider than its room) is left to the style.
#pragma once

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <memory>

class QTextLayout;

class TRowDelegate : public QStyledItemDelegate {
public:
    TRowDelegate(int rowHeight, QObject* parent);
    ~TRowDelegate() override;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The texts kept laid out in one line.
    qsizetype kept() const;

private:
    // What a layout depends on; the width -1 when the text stands the same
    // in any width.
    struct Settings {
        QFont font;
        QTextOption option;
        int width = -1;
        bool operator==(const Settings& other) const;
    };

    // A text laid out in one line, and the width it takes; no layout for a
    // text the style sets on more lines.
    struct Kept {
        std::shared_ptr<QTextLayout> layout;
        qreal width = 0;
    };

    const QTextLayout* laidOut(const QString& text, const QFont& font, const QTextOption& option,
                               int width) const;
    static Kept layOut(const QString& text, const Settings& settings, int lineWidth);

    int m_rowHeight;
    // The texts laid out, all with `m_settings`.
    mutable QHash<QString, Kept> m_layouts;
    mutable Settings m_settings;
};
