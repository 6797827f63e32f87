// The horoscope window: nine kinds of individually prepared horoscopes of the
// partner astrology site on three tabbed pages, each described in its box with
// a link beside it that opens the site's order page in the browser.
#pragma once

#include "platform/form.h"

#include <QIcon>
#include <QList>
#include <string_view>

// Only pointers to these widgets are held, so their declarations are enough here.
class QGroupBox;
class QTabWidget;
class QTextEdit;
class TLinkLabel;

// Nine offers, each a group box, a text memo and a link label sharing a number, spread over the
// three tab sheets of PageControl1.
class TGorosBox : public TForm {
    Q_OBJECT
public:
    TGorosBox(Services& services, QWidget* parent);

public slots:
    // Nine slots each for a click, a mouse move and the mouse leaving, numbered like the labels
    // Label1 to Label9.
    void Label1Click();
    void Label2Click();
    void Label3Click();
    void Label4Click();
    void Label5Click();
    void Label6Click();
    void Label7Click();
    void Label8Click();
    void Label9Click();
    void Label1MouseMove();
    void Label2MouseMove();
    void Label3MouseMove();
    void Label4MouseMove();
    void Label5MouseMove();
    void Label6MouseMove();
    void Label7MouseMove();
    void Label8MouseMove();
    void Label9MouseMove();
    void Label1MouseLeave();
    void Label2MouseLeave();
    void Label3MouseLeave();
    void Label4MouseLeave();
    void Label5MouseLeave();
    void Label6MouseLeave();
    void Label7MouseLeave();
    void Label8MouseLeave();
    void Label9MouseLeave();

private:
    void createPages();
    void createOffers();
    void connectLinks();
    // Takes a std::string_view, the type of the order page addresses in links.h, so those
    // constants can be passed as they stand.
    void openOrder(std::string_view address);
    void setLinkColour(TLinkLabel* label, const QColor& colour);

    // The tab widget and its three sheets; like every widget pointer below, null until the window
    // creates it.
    QTabWidget* PageControl1 = nullptr;
    // The tab icons: beast, bonsai, yin-yang.
    QList<QIcon> ImageList;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    // Box, memo and label with the same number make up one offer.
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QGroupBox* GroupBox7 = nullptr;
    QGroupBox* GroupBox8 = nullptr;
    QGroupBox* GroupBox9 = nullptr;
    QTextEdit* Memo1 = nullptr;
    QTextEdit* Memo2 = nullptr;
    QTextEdit* Memo3 = nullptr;
    QTextEdit* Memo4 = nullptr;
    QTextEdit* Memo5 = nullptr;
    QTextEdit* Memo6 = nullptr;
    QTextEdit* Memo7 = nullptr;
    QTextEdit* Memo8 = nullptr;
    QTextEdit* Memo9 = nullptr;
    TLinkLabel* Label1 = nullptr;
    TLinkLabel* Label2 = nullptr;
    TLinkLabel* Label3 = nullptr;
    TLinkLabel* Label4 = nullptr;
    TLinkLabel* Label5 = nullptr;
    TLinkLabel* Label6 = nullptr;
    TLinkLabel* Label7 = nullptr;
    TLinkLabel* Label8 = nullptr;
    TLinkLabel* Label9 = nullptr;
};
