/*
 * Builds the horoscope order window: a tab widget that fills the client area, three pages, and
 * nine offers on them. Each offer is a titled group box holding a read-only description, with an
 * order link beside it. The constructor must run its three steps in order: createPages makes the
 * pages that createOffers places widgets on, and createOffers fills the label pointers that
 * connectLinks then wires. Clicking a link opens its order address through openAddress. A link
 * turns red while the mouse moves over it and blue again when the mouse leaves.
 */
#include "gorosunit.h"

#include "info/links.h"
#include "platform/linklabel.h"
#include "platform/look.h"

#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// No background art is named, so the form shows its plain cream colour; the memos below get the
// same colour as their Base, so they blend into the window.
const FormDesign Design = {
    .name = "GorosBox",
    .caption = QStringLiteral(" Заказать гороскоп!"),
    .clientSize = {730, 544},
    .place = QPoint(144, 70),
    .helpTopic = 3,
    .closeFadeMs = 800,
    .colour = CreamColour,
};

// Group boxes start 8 pixels from the page's left edge; with GroupWidth 617 their right edge is at
// 625.
constexpr int GroupLeft = 8;
constexpr int GroupWidth = 617;
// Memo position and size are relative to the group box: 8 + 601 leaves 8 pixels on the right
// inside the 617-pixel box.
constexpr int MemoLeft = 8;
// Room between the memo and the lower edge of its box's frame.
constexpr int MemoBottomMargin = 2;
constexpr int MemoWidth = 601;
// In page coordinates, 15 pixels to the right of the group boxes' right edge at 625, so the order
// links sit beside the boxes, not inside them.
constexpr int LinkLeft = 640;
const FontSpec OfferFont{"MS Sans Serif", 13};
// The same face as OfferFont, underlined so that it reads as a link.
const FontSpec LinkFont{"MS Sans Serif", 13, /*bold*/ false, /*underline*/ true};

// The memo texts go in through setPlainText, so "\n" starts a new paragraph. Their numbers do not
// follow their places: the offers table decides which group box shows which text.
const QString Memo1Text = QStringLiteral(
    "Индивидуальный гороскоп — это способ лучше понять самого себя. Астролог составляет его "
    "по дате, времени и месту вашего рождения и подробно описывает ваш характер, "
    "склонности, способности и психологические особенности, а также подсказывает, как "
    "справляться со своими слабыми сторонами и на что в себе опереться.\nЗатем следуют "
    "краткие характеристики главных сфер: личной жизни, финансов, здоровья, дружбы, с "
    "возможными трудностями в каждой из них и советами, как их преодолеть. Объем гороскопа "
    "— от 7 до 9 страниц; к нему полезно возвращаться, когда предстоит важное решение.");

const QString Memo2Text = QStringLiteral(
    "Индивидуальный астрологический прогноз помогает заранее увидеть, каким обещает быть "
    "наступающий год, и встретить его подготовленным. Такой прогноз бывает двух "
    "видов.\nПрогноз с любой даты начинается с того дня, который вы выберете сами, и "
    "охватывает двенадцать месяцев вперед. Он удобен на пороге перемен: перед переездом или "
    "сменой работы.\nПрогноз от дня рождения до дня рождения описывает ваш личный "
    "астрологический год, который начинается, когда Солнце возвращается в ту точку, где оно "
    "стояло в час вашего рождения.\nВ обоих прогнозах астролог называет главные события и "
    "перемены, вероятные в этом году, подсказывает, когда лучше браться за новое, а когда — "
    "проявить осторожность, и дает рекомендации и советы. Прогноз может быть общим или "
    "посвященным одной теме: личной жизни, карьере, образованию.");

const QString Memo4Text = QStringLiteral(
    "Если у вас есть конкретный вопрос к астрологу, нужна помощь в трудной ситуации или вы "
    "не нашли здесь подходящего гороскопа, закажите консультацию. Астролог поможет также "
    "выбрать благоприятное время для начала нового дела.");

const QString Memo8Text = QStringLiteral(
    "Персональный гороскоп — заметно облегченная и более доступная версия индивидуального "
    "гороскопа. В нем рассчитаны положения всех планет в момент вашего рождения, и каждое "
    "положение сопровождается компьютерной интерпретацией. Все астрологические понятия "
    "объяснены простыми словами, так что гороскоп понятен и тем, кто только начинает "
    "знакомиться с астрологией. Если что-то останется неясным, вы можете задать вопрос "
    "астрологу. Объем гороскопа — от 9 до 12 страниц.");

const QString Memo5Text = QStringLiteral(
    "Гороскоп ребенка рассказывает о характере, склонностях и способностях вашего малыша и "
    "о талантах, которые в нем заложены и ждут своего часа. Астролог подскажет, как строить "
    "воспитание, чтобы помочь этим талантам раскрыться, на что обратить внимание в заботе о "
    "здоровье ребенка и какая профилактика ему особенно полезна.\nАстрологи рекомендуют "
    "этот гороскоп родителям детей до восьми лет: именно в эти годы закладывается многое из "
    "того, что останется с человеком на всю жизнь.");

const QString Memo9Text = QStringLiteral(
    "Комплексный гороскоп создан для тех, кто хочет задать астрологу сразу несколько "
    "вопросов о личной жизни. Когда я встречу свою половину и вступлю в брак? Будет ли этот "
    "брак счастливым? Сколько у меня будет детей? Есть ли будущее у моих нынешних отношений "
    "и подходит ли мне мой партнер? Если вас волнуют такие вопросы, не нужно заказывать "
    "несколько гороскопов по отдельности: комплексный гороскоп ответит на них "
    "вместе.\nАстролог проведет глубокий анализ вашего гороскопа рождения и составит "
    "прогноз на семь лет вперед, охватывающий и личную жизнь, и работу. Вы увидите, какие "
    "годы обещают перемены, когда стоит действовать смело, а когда лучше набраться "
    "терпения.");

const QString Memo6Text = QStringLiteral(
    "Гороскоп любви — новый вид гороскопа. Астрологи добавили его потому, что чаще всего на "
    "консультациях их спрашивают о любви и отношениях.\nЭтот гороскоп целиком посвящен "
    "вашей личной жизни. Он рассказывает, как у вас складываются отношения, какие трудности "
    "в них возникают и как их разрешить, каких партнеров вы предпочитаете и как сделать "
    "верный выбор. В завершение астролог составит прогноз вашей личной жизни на ближайший "
    "год. Объем гороскопа — от 5 до 7 страниц.");

const QString Memo3Text = QStringLiteral(
    "Гороскоп совместимости показывает, насколько подходят друг другу два человека в той "
    "сфере жизни, которую вы выберете сами: в личной жизни, в деловом партнерстве или в "
    "дружбе. Астролог сопоставит ваши гороскопы, расскажет о сильных сторонах союза и о "
    "том, где могут возникнуть разногласия, даст рекомендации, как развивать отношения, и "
    "подскажет, как правильно выбирать партнеров. Объем гороскопа — от 7 до 10 страниц.");

const QString Memo7Text = QStringLiteral(
    "Индивидуальный бизнес-прогноз на год адресован прежде всего начинающим "
    "предпринимателям. По вашему гороскопу рождения астролог определит стратегические "
    "тенденции года: когда обстоятельства будут складываться в вашу пользу, а когда дела "
    "могут пойти труднее. Прогноз укажет самые перспективные направления с наиболее "
    "удачными для них датами и предупредит о критических моментах. В нем рассмотрены "
    "договоры, инвестиции, командировки и деловые встречи, покупки, партнерство, доходы и "
    "расходы. Дополнительно можно заказать подробный бизнес-прогноз, а также индивидуальный "
    "дневник-календарь.");

} // namespace

// The order matters, because each step reads the pointers the step before it set.
TGorosBox::TGorosBox(Services& services, QWidget* parent) : TForm(services, Design, parent) {
    createPages();
    createOffers();
    connectLinks();
}

void TGorosBox::createPages() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Takes its size from Design.clientSize (730 by 544), so it stays the same size as the client
    // area if the design changes.
    PageControl1->setGeometry(0, 0, Design.clientSize.width(), Design.clientSize.height());
    PageControl1->setIconSize(QSize(16, 16));
    // Every tab shows its whole caption; none is cut short or scrolled away.
    PageControl1->setUsesScrollButtons(false);
    // With scroll buttons off and no eliding, the three captions must fit the 730-pixel width side
    // by side.
    PageControl1->setElideMode(Qt::ElideNone);
    // Icons 0, 1 and 2 follow this list, and addPage picks them by that index.
    for (const char* art : {"goros_beast", "goros_bonsai", "goros_yinyang"})
        ImageList << QIcon(QStringLiteral(":/art/%1.png").arg(QLatin1String(art)));

    // Makes a page with no parent; addTab then puts it in the tab widget, which owns it from then
    // on.
    const auto addPage = [this](const char* name, const QString& caption, int icon) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        // The page in the window's colour, as the memos on it.
        page->setAutoFillBackground(true);
        // QList::value gives an empty icon for an index outside ImageList, so a wrong index shows
        // no icon and does not fail.
        PageControl1->addTab(page, ImageList.value(icon), caption);
        return page;
    };
    TabSheet1 = addPage("TabSheet1", QStringLiteral("Индивидуальные гороскопы"), 0);
    TabSheet2 = addPage("TabSheet2", QStringLiteral("Другие личные гороскопы"), 1);
    TabSheet3 = addPage("TabSheet3", QStringLiteral("Любовь и бизнес"), 2);
    // The first page, with the individual horoscopes, is the one shown when the window opens.
    PageControl1->setCurrentIndex(0);
}

void TGorosBox::createOffers() {
    // Each offer holds references to the member pointers it fills, so the loop writes each new
    // widget into its named field. The page pointer is copied when the table is built, so
    // createPages must have run first.
    struct Offer {
        QWidget* page;
        QGroupBox*& group;
        const char* groupName;
        int top;
        int height;
        QString caption;
        QTextEdit*& memo;
        const char* memoName;
        const QString& text;
        TLinkLabel*& link;
        const char* linkName;
        int linkTop;
    };
    // Top to bottom on each page.
    const Offer offers[] = {
        {TabSheet1, GroupBox1, "GroupBox1", 8, 169, QStringLiteral(" Индивидуальный гороскоп "),
         Memo1, "Memo1", Memo1Text, Label1, "Label1", 88},
        {TabSheet1, GroupBox2, "GroupBox2", 184, 217,
         QStringLiteral(" Индивидуальный астрологический прогноз "), Memo2, "Memo2", Memo2Text,
         Label2, "Label2", 288},
        {TabSheet1, GroupBox5, "GroupBox5", 408, 89,
         QStringLiteral("Индивидуальная астрологическая консультация"), Memo4, "Memo4", Memo4Text,
         Label5, "Label5", 440},
        {TabSheet2, GroupBox8, "GroupBox8", 12, 137,
         QStringLiteral("Персональный гороскоп для всех"), Memo8, "Memo8", Memo8Text, Label8,
         "Label8", 77},
        {TabSheet2, GroupBox4, "GroupBox4", 156, 137, QStringLiteral(" Гороскоп ребенка"), Memo5,
         "Memo5", Memo5Text, Label4, "Label4", 221},
        {TabSheet2, GroupBox9, "GroupBox9", 300, 197, QStringLiteral("Комплексный гороскоп"), Memo9,
         "Memo9", Memo9Text, Label9, "Label9", 389},
        {TabSheet3, GroupBox6, "GroupBox6", 12, 157,
         QStringLiteral("Индивидуальный \"гороскоп любви\""), Memo6, "Memo6", Memo6Text, Label6,
         "Label6", 77},
        {TabSheet3, GroupBox3, "GroupBox3", 172, 137, QStringLiteral(" Гороскоп совместимости "),
         Memo3, "Memo3", Memo3Text, Label3, "Label3", 232},
        {TabSheet3, GroupBox7, "GroupBox7", 316, 165,
         QStringLiteral("Индивидуальный бизнес-прогноз на год"), Memo7, "Memo7", Memo7Text, Label7,
         "Label7", 389},
    };

    // Each pass makes one group box, its memo and its order link, all from one row of the table.
    for (const Offer& offer : offers) {
        // Used for accessible names. Blanks around the caption are dropped, so " Гороскоп ребенка"
        // becomes "Гороскоп ребенка".
        const QString name = offer.caption.trimmed();
        // The untrimmed caption goes on the frame, so the blanks around the title stay visible
        // there.
        offer.group = new QGroupBox(offer.caption, offer.page);
        offer.group->setObjectName(QString::fromLatin1(offer.groupName));
        offer.group->setFont(makeFont(OfferFont));
        // For the first offer this gives x 8, y 8, 617 by 169 inside TabSheet1.
        offer.group->setGeometry(GroupLeft, offer.top, GroupWidth, offer.height);

        QTextEdit* memo = new QTextEdit(offer.group);
        offer.memo = memo;
        memo->setObjectName(QString::fromLatin1(offer.memoName));
        // Below the caption and inside the frame, whatever the style draws.
        const QRect inside = offer.group->contentsRect();
        // QRect bottom is top + height - 1, so bottom + 1 - top is the full contents height, less
        // the 2-pixel margin. For example, contents from 20 to 160 give 160 + 1 - 2 - 20 = 139.
        memo->setGeometry(MemoLeft, inside.top(), MemoWidth,
                          inside.bottom() + 1 - MemoBottomMargin - inside.top());
        // Only the group box's frame shows around the text.
        memo->setFrameShape(QFrame::NoFrame);
        memo->setReadOnly(true);
        // Pasting or dropping cannot add formatting, although the memo is read-only anyway.
        memo->setAcceptRichText(false);
        memo->setLineWrapMode(QTextEdit::WidgetWidth);
        memo->setWordWrapMode(QTextOption::WordWrap);
        // No scroll bar takes room from the 601-pixel width, and a text taller than the memo shows
        // none either.
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Keeps the text 2 pixels from the memo's edges.
        memo->document()->setDocumentMargin(2);
        memo->setFont(makeFont(OfferFont));
        // Cream, like the window, so the memo looks like part of the group box.
        setColour(memo, QPalette::Base, CreamColour);
        setColour(memo, QPalette::Text, Qt::black);
        // The text can be selected with the mouse, but Tab passes it by on
        // its way from link to link.
        memo->setFocusPolicy(Qt::ClickFocus);
        memo->setTabChangesFocus(true);
        // Screen readers hear the offer's trimmed title for its description.
        memo->setAccessibleName(name);
        memo->setPlainText(offer.text);

        // Parented to the page, not the group box, so LinkLeft and linkTop are page coordinates.
        TLinkLabel* label = new TLinkLabel(QStringLiteral("Заказать!"), offer.page);
        offer.link = label;
        label->setObjectName(QString::fromLatin1(offer.linkName));
        label->setFont(makeFont(LinkFont));
        setColour(label, QPalette::WindowText, ToolkitBlue);
        // For the first offer this is 640, 88, level with the middle of GroupBox1, which spans y 8
        // to 177.
        label->move(LinkLeft, offer.linkTop);
        // Sizes the label to its text after the link font is set; calling it before setFont would
        // size it for another font.
        label->adjustSize();
        // Together with the accessible name, lets keyboard and screen-reader users reach each
        // order link, while Tab passes over the memos.
        label->setKeyboardReachable(true);
        label->setAccessibleName(QStringLiteral("Заказать: ") + name);
    }
}

// Needs createOffers to have run first, or every label pointer is still nullptr. Each label gets
// three handlers, and label N always goes to the handlers numbered N.
void TGorosBox::connectLinks() {
    link(Label1, &TLinkLabel::clicked, &TGorosBox::Label1Click);
    link(Label2, &TLinkLabel::clicked, &TGorosBox::Label2Click);
    link(Label3, &TLinkLabel::clicked, &TGorosBox::Label3Click);
    link(Label4, &TLinkLabel::clicked, &TGorosBox::Label4Click);
    link(Label5, &TLinkLabel::clicked, &TGorosBox::Label5Click);
    link(Label6, &TLinkLabel::clicked, &TGorosBox::Label6Click);
    link(Label7, &TLinkLabel::clicked, &TGorosBox::Label7Click);
    link(Label8, &TLinkLabel::clicked, &TGorosBox::Label8Click);
    link(Label9, &TLinkLabel::clicked, &TGorosBox::Label9Click);
    link(Label1, &TLinkLabel::mouseMoved, &TGorosBox::Label1MouseMove);
    link(Label2, &TLinkLabel::mouseMoved, &TGorosBox::Label2MouseMove);
    link(Label3, &TLinkLabel::mouseMoved, &TGorosBox::Label3MouseMove);
    link(Label4, &TLinkLabel::mouseMoved, &TGorosBox::Label4MouseMove);
    link(Label5, &TLinkLabel::mouseMoved, &TGorosBox::Label5MouseMove);
    link(Label6, &TLinkLabel::mouseMoved, &TGorosBox::Label6MouseMove);
    link(Label7, &TLinkLabel::mouseMoved, &TGorosBox::Label7MouseMove);
    link(Label8, &TLinkLabel::mouseMoved, &TGorosBox::Label8MouseMove);
    link(Label9, &TLinkLabel::mouseMoved, &TGorosBox::Label9MouseMove);
    link(Label1, &TLinkLabel::mouseLeft, &TGorosBox::Label1MouseLeave);
    link(Label2, &TLinkLabel::mouseLeft, &TGorosBox::Label2MouseLeave);
    link(Label3, &TLinkLabel::mouseLeft, &TGorosBox::Label3MouseLeave);
    link(Label4, &TLinkLabel::mouseLeft, &TGorosBox::Label4MouseLeave);
    link(Label5, &TLinkLabel::mouseLeft, &TGorosBox::Label5MouseLeave);
    link(Label6, &TLinkLabel::mouseLeft, &TGorosBox::Label6MouseLeave);
    link(Label7, &TLinkLabel::mouseLeft, &TGorosBox::Label7MouseLeave);
    link(Label8, &TLinkLabel::mouseLeft, &TGorosBox::Label8MouseLeave);
    link(Label9, &TLinkLabel::mouseLeft, &TGorosBox::Label9MouseLeave);
}

// Turns the links key into its text and opens it through the form's services.
void TGorosBox::openOrder(std::string_view address) {
    openAddress(services(), links::text(address));
}

// Sets the same palette role that createOffers colours blue at creation.
void TGorosBox::setLinkColour(TLinkLabel* label, const QColor& colour) {
    setColour(label, QPalette::WindowText, colour);
}

// clang-format off
void TGorosBox::Label1Click() { openOrder(links::OrderIndividual); }
// Each label opens the address for its own offer, e.g. Label5, under the consultation box, opens
// OrderConsultation, and Label4, under the child's horoscope, opens OrderChild.
void TGorosBox::Label2Click() { openOrder(links::OrderForecast); }
void TGorosBox::Label3Click() { openOrder(links::OrderCompatibility); }
void TGorosBox::Label4Click() { openOrder(links::OrderChild); }
void TGorosBox::Label5Click() { openOrder(links::OrderConsultation); }
void TGorosBox::Label6Click() { openOrder(links::OrderLove); }
void TGorosBox::Label7Click() { openOrder(links::OrderBusiness); }
void TGorosBox::Label8Click() { openOrder(links::OrderPersonal); }
void TGorosBox::Label9Click() { openOrder(links::OrderComplex); }

// Each mouse move over a link sets it red again; it stays red until the mouse leaves.
void TGorosBox::Label1MouseMove() { setLinkColour(Label1, ToolkitRed); }
void TGorosBox::Label2MouseMove() { setLinkColour(Label2, ToolkitRed); }
void TGorosBox::Label3MouseMove() { setLinkColour(Label3, ToolkitRed); }
void TGorosBox::Label4MouseMove() { setLinkColour(Label4, ToolkitRed); }
void TGorosBox::Label5MouseMove() { setLinkColour(Label5, ToolkitRed); }
void TGorosBox::Label6MouseMove() { setLinkColour(Label6, ToolkitRed); }
void TGorosBox::Label7MouseMove() { setLinkColour(Label7, ToolkitRed); }
void TGorosBox::Label8MouseMove() { setLinkColour(Label8, ToolkitRed); }
void TGorosBox::Label9MouseMove() { setLinkColour(Label9, ToolkitRed); }

// Restores ToolkitBlue, the colour createOffers gives each link, so the two must change together.
void TGorosBox::Label1MouseLeave() { setLinkColour(Label1, ToolkitBlue); }
void TGorosBox::Label2MouseLeave() { setLinkColour(Label2, ToolkitBlue); }
void TGorosBox::Label3MouseLeave() { setLinkColour(Label3, ToolkitBlue); }
void TGorosBox::Label4MouseLeave() { setLinkColour(Label4, ToolkitBlue); }
void TGorosBox::Label5MouseLeave() { setLinkColour(Label5, ToolkitBlue); }
void TGorosBox::Label6MouseLeave() { setLinkColour(Label6, ToolkitBlue); }
void TGorosBox::Label7MouseLeave() { setLinkColour(Label7, ToolkitBlue); }
void TGorosBox::Label8MouseLeave() { setLinkColour(Label8, ToolkitBlue); }
void TGorosBox::Label9MouseLeave() { setLinkColour(Label9, ToolkitBlue); }
// clang-format on
