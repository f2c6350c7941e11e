// The bill edit windows' controls: where each stands, and what wires them to the window.
#include "ui/entry/bill_edit_mode.h"

#include "engine/editions/school/course_fees.h"
#include "engine/entry/bill_footer.h"
#include "ui/entry/bill_edit_grid.h"
#include "ui/entry/party_box.h"
#include "ui/entry_parts/entry_layout.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/select_on_entry.h"
#include "ui/kit/twips.h"
#include "ui/kit/typed_date_overlay.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace lekha::ui {

namespace {

constexpr int kClassListOnEnter = 400;   // twips below the class box's top
constexpr int kClassListOnTyping = 550;  // where a typed letter shows it

template <class W>
W* placed(QWidget* parent, const char* name, const QRect& twips)
{
    return make<W>(parent, name, twips.left(), twips.top(), twips.width(), twips.height());
}

void placeAt(QWidget* w, const QRect& twips)
{
    w->setGeometry(pxRect(twips.left(), twips.top(), twips.width(), twips.height()));
}

// The lists of the form: pink, as the payment-mode list and the party list are made.
void paintList(QWidget* list)
{
    list->setStyleSheet(QStringLiteral("background: rgb(255,192,255)"));
}

// A caption at its own place, beside the box it names.
QLabel* caption(QWidget* parent, const char* name, const char* text, const QRect& twips,
                QWidget* buddy)
{
    QLabel* l = label(parent, name, text, twips.left(), twips.top(), twips.width(), buddy);
    l->setGeometry(pxRect(twips.left(), twips.top(), twips.width(), twips.height()));
    return l;
}

}  // namespace

BillEditWindow::Controls BillEditWindow::controls() const
{
    return {m_billNo,
            m_date,
            m_typedDate,
            m_code,
            m_codeFrom,
            m_account,
            m_others,
            m_selection,
            m_barcode,
            m_manual,
            m_course,
            m_courses->list(),
            m_name,
            m_parties->list(),
            {m_address[0], m_address[1], m_address[2]},
            &m_grid->grid(),
            &m_grid->editor(),
            &m_grid->list(),
            m_footer,
            m_payModes->list(),
            m_totalButton,
            m_netBox,
            m_netCaption,
            m_totBox,
            m_cancel,
            m_exit,
            m_delete};
}

void BillEditWindow::build()
{
    m_billNo = make<QLineEdit>(this, "txtkot", 900, 100, 1200, 300);
    label(this, "Label1", "Bill No.", 120, 100, 750, m_billNo);
    m_date = make<DateBox>(this, "txtdt", 2800, 100, 1500, 300);
    label(this, "Label2", "Date", 2300, 100, 480, m_date);
    m_typedDate = make<QLineEdit>(this, "TXTRDTW", 12000, 100, 1500, 300);
    m_typedDate->hide();
    m_code = make<QLineEdit>(this, "TXTCODE", 5000, 100, 2000, 300);
    label(this, "Label11", "Code", 4500, 100, 480, m_code);

    const PartyArea party = layPartyArea(this, "Label4_0", "Label4_2");
    m_name = party.name;
    m_parties = party.names;
    std::copy(std::begin(party.address), std::end(party.address), m_address);
    m_codeFrom = party.codeFrom;
    m_account = party.account;
    m_others = party.others;
    const entry::EditPlaces& at = m_mode.places;
    // A form that places its party boxes itself: the list from under the name box over the
    // address boxes.
    if (!at.name.isNull()) {
        placeAt(m_name, at.name);
        placeAt(party.nameCaption, at.nameCaption);
        placeAt(party.addressCaption, at.addressCaption);
        for (int i = 0; i < 3; ++i)
            placeAt(m_address[i], at.address[i]);
        m_parties->setListTop(at.parties.top() - at.name.top());
        m_parties->setListSize(at.parties.width(), at.parties.height());
    }
    paintList(m_parties->list());
    // Shown, on a mode that shows it, for the form's sake: the party is always an account's or a
    // typed name, and the code box's table is the selection type's.
    party.codeFrom->setGeometry(pxRect(12400, 1000, 2400, 850));
    party.others->setText(QStringLiteral("Student"));
    party.codeFrom->setVisible(m_mode.commandsShown);
    // What the code box looks up, and how typing starts in the grid's DESCRIPTION column.
    m_selection = frame(this, "Frame2", "SELECTION TYPE", 9800, 450, 2400, 850);
    m_selection->setVisible(m_mode.selectionShown);
    m_barcode = make<QRadioButton>(m_selection, "Option1", 120, 300, 1100, 250);
    m_barcode->setText(QStringLiteral("Barcode"));
    m_manual = make<QRadioButton>(m_selection, "Option2", 1250, 300, 1100, 250);
    m_manual->setText(QStringLiteral("Manual"));
    m_course = make<QLineEdit>(this, "txtclp", 13300, 550, 2500, 300);
    QLabel* courseCaption = label(this, "Label9", "Course", 12400, 550, 850, m_course);
    m_courses = new PickBox(m_course, QStringLiteral("LIST2"), kClassListOnEnter, nullptr,
                            TextRestore::OnFocusAndChange);
    m_courses->setEnterListTop(kClassListOnEnter);
    m_courses->setTypingListTop(kClassListOnTyping);
    m_courses->setMiss(PickBox::Miss::CutTrimmed);
    m_courses->setBackspace(PickBox::Backspace::CutTrimmedOrPrefix);
    m_courses->setDownStepsIn(true);
    m_courses->setDownLeavesHiddenList(true);
    m_courses->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
    // The first class is taken from the list, never by typing.
    m_courses->setSearchFromSecond(true);
    m_courses->setEmptyText(QString::fromLatin1(school::kNoCourses));
    if (!m_mode.courseBoxShown) {
        m_course->hide();
        courseCaption->hide();
    }

    if (m_mode.deleteHint)
        placeAt(label(this, m_mode.deleteHint, "PRESS F7 TO DELETE ITEMS", 0, 0, 0), at.deleteHint);

    // The footer under the grid, each control and caption at the mode's place.
    auto footerBox = [this](const char* name, const QRect& place) {
        auto* box = placed<QLineEdit>(this, name, place);
        box->setStyleSheet(QStringLiteral("background: rgb(255,224,192)"));
        return box;
    };
    Footer& f = m_footer;
    f.total = placed<QLabel>(this, "lbltot", at.total);
    f.totalCaption = caption(this, "Label5", "TOTAL", at.totalCaption, f.total);
    f.discount = footerBox("TXTDISP", at.discount);
    f.discountCaption = caption(this, "Label6", "Disc %", at.discountCaption, f.discount);
    f.discountAmount = placed<QLabel>(this, "LBLDISAMT", at.discountAmount);
    f.vat = footerBox("TXTTXP", at.vat);
    f.vatCaption = caption(this, "Label7", "VAT %", at.vatCaption, f.vat);
    f.vatAmount = placed<QLabel>(this, "LBLSVAMT", at.vatAmount);
    if (m_mode.taxLinesShown)
        f.cstLine = placed<QLabel>(this, "LBLCST", at.cstLine);
    f.freightSign = footerBox("TXTFRPM", at.freightSign);
    f.freightCaption = caption(this, "Label14", "FREIGHT", at.freightCaption, f.freightSign);
    f.freight = footerBox("TXTFREIGHT", at.freight);
    if (m_mode.taxLinesShown)
        f.vatLine = placed<QLabel>(this, "LBLVAT", at.vatLine);
    f.net = placed<QLabel>(this, "LBLNETAMT", at.net);
    f.netCaption = caption(this, "Label20", "NET AMOUNT", at.netCaption, f.net);

    f.cheque = footerBox("TXTCHQDD", at.cheque);
    f.chequeCaption = caption(this, "Label10", m_mode.chequeCaption, at.chequeCaption, f.cheque);
    // Made here so that Tab goes from the cheque to the bank and on to the cheque's date.
    f.bank = footerBox("TXTBANK", at.bank);
    f.bankCaption = caption(this, "Label13", "BANK", at.bankCaption, f.bank);
    f.bank->setVisible(m_mode.bankBox);
    f.bankCaption->setVisible(m_mode.bankBox);
    f.bankDate = footerBox("TXTBKDT", at.bankDate);
    f.bankDateCaption = caption(this, "Label16", "DATE", at.bankDateCaption, f.bankDate);
    f.payMode = footerBox("TXTPAYMOD", at.payMode);
    f.payModeCaption = caption(this, "Label18", "PAYMENT MODE", at.payModeCaption, f.payMode);
    m_payModes =
        new PickBox(f.payMode, QStringLiteral("tlist"), at.payModes.top() - at.payMode.top(),
                    nullptr, TextRestore::OnFocusAndChange);
    m_payModes->setListSize(at.payModes.width(), at.payModes.height());
    m_payModes->setHiddenOnLeave(PickBox::HiddenOnLeave::BoxAndList);
    f.payModes = m_payModes->list();
    paintList(f.payModes);
    f.paid = footerBox("TXTPAYMENT", at.paid);
    // The payment mode and the payment in the form's bold 9.75-point face.
    for (QLineEdit* box : {f.payMode, f.paid}) {
        QFont bold = box->font();
        bold.setPointSizeF(9.75);
        bold.setBold(true);
        box->setFont(bold);
    }
    if (m_mode.paymentCaption)
        f.paidCaption = caption(this, "Label8", m_mode.paymentCaption, at.paidCaption, f.paid);
    f.dues = footerBox("TXTDUES", at.dues);
    f.duesCaption = caption(this, "Label21", "DUES AMOUNT", at.duesCaption, f.dues);
    f.reprint =
        button(this, "CMDRP", "REPRINT", at.reprint.left(), at.reprint.top(), at.reprint.width());
    f.table = placed<QLineEdit>(this, "TXTTBL", at.table);
    f.tableCaption = caption(this, "Label3", "TABLE NO", at.tableCaption, f.table);
    f.table->hide();
    f.tableCaption->hide();

    // The form's TOTAL with its two boxes, and its CANCEL, EXIT and DELETE, on a mode that
    // shows them.
    const int top = at.commandsTop;
    QWidget* const commands[] = {
        m_totalButton = button(this, "Command6", "TOTAL", 120, top, 1000),
        m_netBox = make<QLineEdit>(this, "txtnet", 2400, top, 1500, 300),
        m_netCaption = label(this, "Label15", "Net Amount", 1250, top, 1100, m_netBox),
        m_totBox = make<QLineEdit>(this, "TXTTOT", 4000, top, 1500, 300),
        frame(this, "Frame1", "", 5700, top - 150, 3450, 700)};
    QWidget* const buttonFrame = commands[std::size(commands) - 1];
    m_cancel = button(buttonFrame, "Command2", "CANCEL", 100, 250, 1050);
    m_exit = button(buttonFrame, "Command4", "EXIT", 1200, 250, 1050);
    m_delete = button(buttonFrame, "Command5", "DELETE", 2300, 250, 1050);
    for (QWidget* w : commands)
        w->setVisible(m_mode.commandsShown);
}

void BillEditWindow::wire()
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_billNo,
                                                      m_date,
                                                      m_code,
                                                      m_name,
                                                      m_parties->list(),
                                                      m_course,
                                                      m_courses->list(),
                                                      m_address[0],
                                                      m_address[1],
                                                      m_address[2],
                                                      m_footer.discount,
                                                      m_footer.vat,
                                                      m_footer.freightSign,
                                                      m_footer.freight,
                                                      m_footer.cheque,
                                                      m_footer.bank,
                                                      m_footer.bankDate,
                                                      m_footer.payMode,
                                                      m_payModes->list(),
                                                      m_footer.paid,
                                                      m_footer.dues,
                                                      &m_grid->grid()})
        w->installEventFilter(this);
    // After the grid's own: Esc in its open cell editor closes the window too.
    m_grid->editor().installEventFilter(this);
    FocusPaint::install({m_billNo, m_date, m_name}, FocusPaint::OnLeave);
    FocusPaint::install(m_code, FocusPaint::OnChange);
    FocusPaint::install(m_course);
    FocusPaint::install({m_address[0], m_address[1], m_address[2], m_footer.discount, m_footer.vat,
                         m_footer.freightSign, m_footer.freight, m_footer.cheque, m_footer.bank,
                         m_footer.bankDate, m_footer.payMode});
    SelectOnEntry::install({m_footer.paid, m_billNo});
    new TypedDateOverlay(m_typedDate, m_date);

    // One last match for the window's lists: the party box's Up and Down start from a match in
    // the product, class or payment-mode list too.
    for (PickBox* pick : {m_parties, m_courses, m_payModes})
        pick->setMatchedRowIn(&m_matchedRow);
    m_grid->setMatchedRowIn(&m_matchedRow);
    // Down lights the entry after the one typing matched last and steps into the list; on a
    // hidden list the highlight moves all the same and the focus stays, for Enter to take it.
    m_parties->setDownStepsIn(true);
    m_parties->setDownLeavesHiddenList(true);
    m_parties->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
    connect(m_parties, &PickBox::enterInBox, this, &BillEditWindow::partyEnter);
    connect(m_parties, &PickBox::enterInList, this, [this] {
        m_listPicked = true;
        if (!takeParty(m_parties->highlightedText(), m_parties->text(), PartyFrom::List))
            goItems();
    });
    // A key that gives a character leaves the list for the grid; F3 and the other keys that
    // give none do nothing there.
    m_parties->setListKeys(PickBox::ListKeys::ReportTyped);
    connect(m_parties, &PickBox::otherKeyInList, this, [this] { goItems(); });
    connect(m_barcode, &QRadioButton::clicked, this, [this] { selectionClicked(false); });
    connect(m_manual, &QRadioButton::clicked, this, [this] { selectionClicked(true); });
    connect(m_courses, &PickBox::enterInBox, this, [this] {
        if (enterTakesName(
                m_courses, &m_courseListOpened,
                [](const QString& name) { return school::findCourse(currentBooks(), name); },
                school::kCoursesUnreadable))
            courseTaken(m_courses->text());
    });
    connect(m_courses, &PickBox::enterInList, this, [this] {
        m_courses->take(m_courses->highlightedText());
        m_listPicked = true;
        courseTaken(m_courses->text());
    });
    for (int i = 0; i < 3; ++i)
        connect(m_address[i], &QLineEdit::textEdited, this,
                [this, i](const QString& text) { m_doc.party.address[size_t(i)] = text; });

    // Leaving a footer box works the footer out again, whichever way the focus went.
    for (QLineEdit* box : {m_footer.discount, m_footer.vat, m_footer.freightSign, m_footer.freight,
                           m_footer.cheque, m_footer.bank, m_footer.bankDate})
        connect(box, &QLineEdit::editingFinished, this, [this, box] { footerLeft(box); });

    m_payModes->setMiss(PickBox::Miss::CutTrimmed);
    m_payModes->setBackspace(PickBox::Backspace::CutTrimmed);
    m_payModes->setDownStepsIn(true);
    m_payModes->setDownLeavesHiddenList(true);  // a hidden list stays hidden, the focus here
    m_payModes->setListKeys(PickBox::ListKeys::Own);
    m_payModes->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
    connect(m_payModes, &PickBox::enterInBox, this, [this] {
        if (!m_payModes->openOnFirstEnter())
            takePaymentMode(m_payModes->highlightedText());
    });
    connect(m_payModes, &PickBox::enterInList, this,
            [this] { takePaymentMode(m_payModes->highlightedText()); });

    connect(m_totalButton, &QPushButton::clicked, this, [this] {
        const entry::TotalBoxes boxes = entry::totalButton(m_doc, m_footer.discount->text());
        m_totBox->setText(boxes.TXTTOT);
        m_netBox->setText(boxes.txtnet);
    });
    // EXIT closes the window as Esc does, at once and without a question.
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace lekha::ui
