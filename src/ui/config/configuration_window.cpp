/*
 * Shows the program's settings as text boxes and writes them back on UPDATE. addBox files a box by
 * its name and, if it has one, by its column; load and save both walk the column map, so having a
 * column is what makes a box take part in storage. load refreshes the live settings from the books
 * and fills the boxes from them, and save turns the texts into a draft that is either refused for
 * one column or stored. A failed refresh is kept in m_unreadable and blocks save. The POS frame
 * holds four boxes with pick lists, which build must create before wireKeys and load use them.
 */
#include "ui/config/configuration_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/base/typed_number.h"
#include "engine/books/party_list.h"
#include "engine/config/configuration.h"
#include "ui/config/fixed_default_pick.h"
#include "ui/kit/arrow_nav.h"
#include "ui/kit/current_books.h"
#include "ui/kit/enter_chain.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/master_openers.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace lekha::ui {

namespace {

const QColor kWindowColour(128, 128, 255);
const QColor kFrameColour(255, 224, 192);
const QColor kListColour(255, 192, 255);

constexpr int kBoxWidth = 630;
constexpr int kBoxHeight = 375;
constexpr int kFirstRow = 360;

// One box of a column. A null caption makes no label, and a null column keeps the box out of both
// load and save.
struct Row {
    const char* box;
    const char* caption;
    const char* column;
    int width = kBoxWidth;
};

const Row kLeftColumn[] = {
    {"TXT_PP", "PRINT PREVIEW", "D_RPT_PV"},
    {"TXT_TP_M", "TOP MARGINE", "DTPM"},
    {"TXT_BT_M", "BOTTOM MARGINE", "DFTM"},
    {"TXT_LF_M", "LEFT MARGINE", "DLFM"},
    {"TXT_RT_M", "RIGHT MARGINE", "DRTM"},
    {"TXT_BD_LN", "BODY LINES", "dbDl"},
    {"TXT_PG_LN", "PAGE LENGTH", "DTCU"},
    {"TXT_MAX_IT_LN", "ITEM MAX LN IN BILL", "DLIPID"},
    {"TXT_LOGO", "LOGO PRINT", "D_LOGO_P"},
    {"TXT_CODE_YN", "ITEM CODE IN BILL", "PD_CODE_V_YN"},
    {"TXT_LN_H", "BODY LINE HEIGHT", "DHECA"},
    {"TXT_RPT_NO", "REPORT TYPE", "RPT_NO"},
    {"TXT_SD_P_YN", "SUNDRY DEBTORS IN  PAYMENT", "SD_V_PAY_YN"},
    {"TXT_SC_R_YN", "SUNDRY CREDITORS IN RECEIVE", "SC_V_REC_YN"},
    {"TXT_WTH", "SCREEN WIDTH", "s_WIDTH"},
    {"TXT_H", "SCREEN HEIGHT", "s_height"},
};

const Row kMiddleColumn[] = {
    {"txt_exp_mn", "EXPIRY MONTH > CURRENT  MONTH", "d_exp_mn"},
    {"TXT_PRV_BAL", "PREVIOUS BALANCE IN BILL", "D_prv_bal_show"},
    {"TXT_PG_CH", "PAGE CHANGE ON LINE NO", "D_PG_CH"},
    {"TXT_PG_BT_AD", "PAGE BOTTOM LIND ADJUSTMENT", "D_PG_BT_AD"},
    {"TXT_F_Y", "STARTING DATE  FROM FIN. YEAR", "D_FNY_DT"},
    {"TXT_TX_SHOW", "TAX DETAILS IN BILL", "D_BL_TX_SHOW"},
    {"TXT_Sale_UN", "SALES UNIT", "D_Sale_un"},
    {"TXT_LIST", "LIST IN ASSENDING ORDER", "D_LIST_OD"},
    {"TXT_CHALLAN", "REMINDER FOR POSTING CHALLAN IN  LEDGER", "D_CH_RM"},
    {"TXT_ST_SALE", "PRINT BATCH DETAILS IN  BILL", "D_ST_AD_SALE"},
    {"TXT_BATCH_W_S", "BATCH WINDOW IN SALE", "D_batch_w_s"},
    {"TXT_BATCH_W_P", "BATCH WINDOW IN PURCHASE", "D_batch_w_p"},
    {"TXT_CODE", "IITEM CODE PRINT", "D_ITEM_CODE_PRINT"},
    {"TXT_IT_CODE", "ITEM WITH CODE", "D_ITEM_WITH_CODE_PRINT"},
    {"TXT_BILL_INFO", "BILL INFO IN SALE", "D_BILL_INFO_SHOW"},
    {"TXT_BILL_SUNDRY", "BILL SUNDRY IN SALE", "D_BILL_SUNDRY_SALE"},
    {"TXT_HD_FNT_SZ", "HEADING FONT SIZE", "D_HD_FNT_SZ"},  // four more boxes on its row
    {"TXTRE_OD", "REORDER LEVEL", "D_reorder_disp"},
    {"TXT_N_STOCK", "NEGATIVE STOCK BILLING", "d_n_stock_bill"},
};

// These boxes stand beside TXT_HD_FNT_SZ without labels of their own; build gives their columns
// that row's caption, so a refusal message can still name them.
const Row kHeadingSizes[] = {
    {"TXT_HD2_FNT_SZ", nullptr, "D_HD2_FNT_SZ"},
    {"TXT_HD3_FNT_SZ", nullptr, "D_HD3_FNT_SZ"},
    {"TXT_HD4_FNT_SZ", nullptr, "D_HD4_FNT_SZ"},
    {"TXT_HD5_FNT_SZ", nullptr, "D_HD5_FNT_SZ"},
};

const Row kRightColumn[] = {
    {"TXTODP", "PRINT ORDER NO IN BILL", "D_OD_NO_P"},
    {"TAX_AFD", "TAX AFTER DISCOUNT", "D_TAX_AFD"},
    {"TXT_AUTO_SMS", "AUTO SMS ", "D_AUTO_SMS"},
    {"TXT_PROD_SMS", "PRODUCT DETAILS IN SMS", "D_SMS_PROD"},
    {"TXT_FLEX", "FLEX GRID CURSOR ON", "D_flex"},
    {"TXT_POS_BILL_HD", "POS BILL ON", "D_POS_BILL_HD", 2655},
    {"TXT_REMI_A", "AUTO REMINDER", "D_REMI_AUTO"},
    {"TXT_SERIAL", "SERIAL NO WARNING", "D_serial_war"},
    {"TXTSUND_EN", "SUNDRY ENABLE IN REPORT", "D_SUND_EN"},
    {"TXT_POS", "POS (CONFIGURATION)", nullptr},  // the POS frame's switch, never stored
    {"TXT_LOGO_TP", "LOGO TOP", "D_LOGO_TOP"},
    {"TXT_LOGO_LF", "LOGO LEFT", "D_LOGO_LEFT"},
    {"TXT_LOGO_WD", "LOGO WIDTH", "D_LOGO_WD"},
    {"TXT_LOGO_HT", "LOGO HEIGHT", "D_LOGO_HT"},
    {"TXT_HD_TOP", "HEADING TOP", "d_BL_HD_TOP"},
    {"TXT_HD_H", "HEADING HEIGHT", "d_BL_HD_H"},
    {"TXT_SL_HD", "SL HEADING", "D_SL_HD", 2415},
};

// The palette colour alone would not show on a child widget: Qt fills a child's background only
// with autoFillBackground on.
void setBackground(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Looks a column up by exact, case-sensitive name, first among the settings columns and then among
// the screen size columns. The pointer leads into the engine's own list, so the caller must not
// delete it. Null means neither list has the name.
const config::SettingColumn* settingNamed(const QString& name)
{
    for (const auto* columns :
         {&config::configurationSaveColumns(), &config::screenSaveColumns()}) {
        for (const config::SettingColumn& c : *columns)
            if (name == QLatin1String(c.name))
                return &c;
    }
    return nullptr;
}

}  // namespace

ConfigurationWindow::ConfigurationWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRM_CONFO"));
    setWindowTitle(QStringLiteral("CONFIGURATION"));
    setBackground(this, QPalette::Window, kWindowColour);
    build();
    wireKeys();
    load();
    placeAsDesigned();
    onActivation(this, [this] { placeAsDesigned(); });
    box("TXT_PP")->setFocus(Qt::OtherFocusReason);
}

ConfigurationWindow::~ConfigurationWindow() = default;

ConfigurationWindow* ConfigurationWindow::open()
{
    return Windows::show<ConfigurationWindow>();
}

QLineEdit* ConfigurationWindow::box(const char* name) const
{
    return m_boxOfName.value(QString::fromLatin1(name));
}

// Makes the box, its label if there is a caption, and the map entries. Column names must be unique
// over the whole window: a second box with the same column would replace the first in
// m_boxOfColumn, and the first would then be neither loaded nor saved. The caption is remembered
// only together with a column, because only refusals of a column look it up.
QLineEdit* ConfigurationWindow::addBox(QWidget* parent, const char* name, const char* caption,
                                       const char* column, int captionLeft, int boxLeft, int top,
                                       int width, int captionWidth)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    m_boxOfName.insert(edit->objectName(), edit);
    edit->setGeometry(pxRect(boxLeft, top, width, kBoxHeight));
    if (caption) {
        auto* label = new QLabel(QString::fromLatin1(caption), parent);
        label->setGeometry(pxRect(captionLeft, top, captionWidth, kBoxHeight));
        label->setBuddy(edit);
    }
    if (column) {
        m_boxOfColumn.insert(QString::fromLatin1(column), edit);
        if (caption)
            m_captionOfColumn.insert(QString::fromLatin1(column), QString::fromLatin1(caption));
    }
    return edit;
}

void ConfigurationWindow::styleList(PickList* list)
{
    list->setFixedHeight(px(1020));
    QPalette p = list->palette();
    p.setColor(QPalette::Base, kListColour);
    list->setPalette(p);
}

void ConfigurationWindow::build()
{
    int top = kFirstRow;
    for (const Row& r : kLeftColumn) {
        addBox(this, r.box, r.caption, r.column, 1800, 6840, top, r.width, 4920);
        top += 480;
    }
    // Below the left-hand column: the desktop picture and its place.
    addBox(this, "TXT_BG_FL", "BACK GROUND ", "CP_LOGO_FL_NAME_BG", 1800, 3600, top, 3375, 1740);
    top += 480;
    // The 16 rows above end with top at 360 + 16 * 480 = 8040, where the picture box goes. Both
    // margins then share the line at 8520: the first box ends at 3600 + 630 = 4230, before the
    // second caption at 4440.
    addBox(this, "TXT_BG_TOP", "BG TOP MARGIN", "D_bg_top", 1800, 3600, top, kBoxWidth, 1740);
    addBox(this, "TXT_BG_LEFT", "BG LEFT MARGIN", "D_bg_left", 4440, 6840, top, kBoxWidth, 2340);

    top = kFirstRow;
    for (const Row& r : kMiddleColumn) {
        const bool headings = qstrcmp(r.box, "TXT_HD_FNT_SZ") == 0;
        addBox(this, r.box, r.caption, r.column, 8280, headings ? 10560 : 12840, top, r.width,
               headings ? 2220 : 4500);
        if (headings) {
            int left = 11280;
            // The heading row's first box is moved left to 10560 and ends at 11190. The four
            // others follow at 11280, 12000, 12720 and 13440, each 630 wide with 90 between them,
            // so the last ends at 14070.
            for (const Row& h : kHeadingSizes) {
                addBox(this, h.box, nullptr, h.column, 0, left, top, kBoxWidth, 0);
                m_captionOfColumn.insert(QString::fromLatin1(h.column),
                                         QString::fromLatin1(r.caption));
                left += 720;
            }
        }
        top += 465;
    }

    top = kFirstRow;
    for (const Row& r : kRightColumn) {
        // The heading sizes of the middle column lie at 360 + 16 * 465 = 7800 and reach to 14070.
        // TXT_HD_TOP, at 360 + 14 * 540 = 7920, would run its caption into them from 13800, so it
        // starts at 14640. The narrower caption still ends at 17460, just before the box.
        const bool indented = qstrcmp(r.box, "TXT_HD_TOP") == 0 ||
                              qstrcmp(r.box, "TXT_HD_H") == 0 || qstrcmp(r.box, "TXT_SL_HD") == 0;
        addBox(this, r.box, r.caption, r.column, indented ? 14640 : 13800, 17520, top, r.width,
               indented ? 2820 : 3660);
        top += 540;
    }

    buildPosFrame();

    m_update = new QPushButton(QStringLiteral("UPDATE"), this);
    m_update->setObjectName(QStringLiteral("Command7"));
    m_update->setGeometry(pxRect(120, 360, 1455, 372));
    connect(m_update, &QPushButton::clicked, this, &ConfigurationWindow::save);

    // findChildren also goes down into the group boxes, so this has to come after buildPosFrame to
    // reach the POS boxes.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        FocusPaint::paint(edit, Qt::white);
}

// Builds the frame that TXT_POS switches on, with its sales and purchase groups and their four
// pick boxes. It lies over the lower part of the left-hand column, which is why it is raised
// whenever it is shown.
void ConfigurationWindow::buildPosFrame()
{
    m_posFrame = new QGroupBox(QStringLiteral("POS CONFIGURATION"), this);
    m_posFrame->setObjectName(QStringLiteral("Frame1"));
    m_posFrame->setGeometry(pxRect(120, 2400, 8055, 6855));
    setBackground(m_posFrame, QPalette::Window, kFrameColour);

    auto* sales = new QGroupBox(QStringLiteral("SALES  "), m_posFrame);
    sales->setObjectName(QStringLiteral("Frame2"));
    sales->setGeometry(pxRect(120, 300, 7815, 3480));
    setBackground(sales, QPalette::Window, kFrameColour);
    auto* purchase = new QGroupBox(QStringLiteral("PURCHASE"), m_posFrame);
    purchase->setObjectName(QStringLiteral("Frame3"));
    purchase->setGeometry(pxRect(120, 3900, 7815, 2760));
    setBackground(purchase, QPalette::Window, kFrameColour);

    // Switch boxes at 2280 with captions at 120; name and type boxes at 4320, captions at 3120.
    auto row = [](int i) { return 360 + i * 600; };
    // Positions count from the group box, not the window. The last sales row is row(3) = 360 + 3 *
    // 600 = 2160 and ends at 2535, inside the group's height of 3480.
    addBox(sales, "TXT_SALE_FIX", "PARTY  FIXED", "d_SALE_FIX", 120, 2280, row(0), kBoxWidth, 2100);
    addBox(sales, "TXTNAME_S", "PARTY", "d_SALE_N_FIX", 3120, 4320, row(0), 3015, 1140);
    addBox(sales, "TXT_SALE_TY_FIX", "SALE TYPE FIXED", "d_SALE_TY_FIX", 120, 2280, row(1),
           kBoxWidth, 2100);
    addBox(sales, "TXTCLP_S", "TYPE", "d_SALE_TY_N_FIX", 3120, 4320, row(1), 3015, 1140);
    addBox(sales, "TXT_SALE_BILL_SUND", "BILL SUNDRY", "d_SALE_BILL_SUND", 120, 2280, row(2),
           kBoxWidth, 2100);
    addBox(sales, "TXT_PRICE_SALE_FIX", "PRICE LOCK", "d_SALE_PRICE_FIX", 120, 2280, row(3),
           kBoxWidth, 2100);

    addBox(purchase, "TXT_PUR_FIX", "PARTY  FIXED", "d_PUR_FIX", 120, 2280, row(0), kBoxWidth,
           2100);
    addBox(purchase, "TXTNAME_P", "PARTY", "d_PUR_N_FIX", 3120, 4320, row(0), 3015, 1140);
    addBox(purchase, "TXT_PUR_TY_FIX", "PUR TYPE FIXED", "d_PUR_TY_FIX", 120, 2280, row(1),
           kBoxWidth, 2100);
    addBox(purchase, "TXTCLP_P", "TYPE", "d_PUR_TY_N_FIX", 3120, 4320, row(1), 3015, 1140);
    addBox(purchase, "TXT_PUR_BILL_SUND", "BILL SUNDRY", "d_PUR_BILL_SUND", 120, 2280, row(2),
           kBoxWidth, 2100);

    // Gives a pick the step to the next box of the POS chain. m_posChain is still null at this
    // point, since wireKeys creates it later; the lambda reads the member only when it runs. It
    // keeps the name as a bare pointer, so callers must pass string literals.
    auto moveOnFrom = [this](const char* name) {
        return [this, name] {
            if (QWidget* next = m_posChain->next(box(name)))
                next->setFocus(Qt::OtherFocusReason);
        };
    };
    using Pick = FixedDefaultPick;
    auto party = [&](const char* name, const char* list, config::FixedParty fixedParty,
                     bool* openFlag) {
        return new Pick({Pick::Kind::Party, box(name), list, fixedParty, openFlag, nullptr,
                         moveOnFrom(name), [this] { openAccountMaster(); }});
    };
    auto type = [&](const char* name, const char* list) {
        // A type pick has no fixed party and no master to open, so those entries stay empty. Both
        // type picks point at the same flag and prefix in this window, so what one writes there
        // the other sees.
        return new Pick({Pick::Kind::Type, box(name), list, std::nullopt, &m_typeListOpen,
                         &m_typePrefix, moveOnFrom(name), nullptr});
    };
    m_partyS = party("TXTNAME_S", "WLIST_S", config::FixedParty::Sale, &shell::pickListOpen());
    m_typeS = type("TXTCLP_S", "LIST2");
    m_partyP = party("TXTNAME_P", "WLIST_P", config::FixedParty::Purchase, &m_typeListOpen);
    m_typeP = type("TXTCLP_P", "LIST2_P");
    for (Pick* pick : {m_partyS, m_typeS, m_partyP, m_typeP})
        styleList(pick->list());
}

void ConfigurationWindow::wireKeys()
{
    // Light red while focused; white again on leaving, on a change, or both.
    using FP = FocusPaint;
    for (const char* name : {"TXT_PP", "TXT_TP_M", "TXT_BT_M", "TXT_LF_M", "TXT_RT_M", "TXT_BD_LN",
                             "TXT_PG_LN", "TXT_MAX_IT_LN", "TXT_LOGO", "TXT_CODE_YN", "TXT_LN_H",
                             "TXT_RPT_NO", "TXT_SD_P_YN", "TXT_SC_R_YN", "TXT_WTH", "TXT_H"})
        FP::install(box(name), FP::OnLeave);
    // TXT_PRV_BAL also goes white on leaving, so no box stays red after the focus left it.
    for (const char* name :
         {"txt_exp_mn", "TXT_PRV_BAL", "TXT_PG_CH", "TXT_PG_BT_AD", "TXT_SALE_FIX",
          "TXT_SALE_TY_FIX", "TXT_SALE_BILL_SUND", "TXT_PRICE_SALE_FIX", "TXT_PUR_FIX",
          "TXT_PUR_TY_FIX", "TXT_PUR_BILL_SUND"})
        FP::install(box(name), FP::OnLeaveOrChange);

    auto* main = new EnterChain(this);
    for (const char* name :
         {"TXT_PP", "TXT_TP_M", "TXT_BT_M", "TXT_LF_M", "TXT_RT_M", "TXT_BD_LN", "TXT_PG_LN",
          "TXT_MAX_IT_LN", "TXT_LOGO", "TXT_CODE_YN", "TXT_LN_H", "TXT_RPT_NO", "TXT_SD_P_YN",
          "TXT_SC_R_YN", "TXT_WTH", "TXT_H", "txt_exp_mn", "TXT_PRV_BAL"})
        main->add(box(name));
    // The long Enter walk covers the left-hand column and the first two boxes of the middle one,
    // then ends at UPDATE. TXT_PG_CH and TXT_PG_BT_AD get a short chain of their own that ends at
    // the same button.
    main->add(m_update);
    (new EnterChain(this))->add(box("TXT_PG_CH")).add(box("TXT_PG_BT_AD")).add(m_update);

    // The pick boxes' filters are in place already, so the chain's Enter comes first.
    m_posChain = new EnterChain(this);
    using Pick = FixedDefaultPick;
    // Enter in a pick box goes to its pick first, which can open or use the list before the chain
    // moves on.
    auto enterIn = [](Pick* pick) { return [pick] { return pick->enterInBox(); }; };
    // This order also serves moveOnFrom, so a pick made from a list goes to the same box as Enter:
    // from TXTNAME_S to TXT_SALE_TY_FIX, for example. A box added to the frame belongs here too,
    // or the walk passes it by.
    m_posChain->add(box("TXT_SALE_FIX"))
        .add(box("TXTNAME_S"), enterIn(m_partyS))
        .add(box("TXT_SALE_TY_FIX"))
        .add(box("TXTCLP_S"), enterIn(m_typeS))
        .add(box("TXT_SALE_BILL_SUND"))
        .add(box("TXT_PRICE_SALE_FIX"))
        .add(box("TXT_PUR_FIX"))
        .add(box("TXTNAME_P"), enterIn(m_partyP))
        .add(box("TXT_PUR_TY_FIX"))
        .add(box("TXTCLP_P"), enterIn(m_typeP))
        .add(box("TXT_PUR_BILL_SUND"))
        .add(m_update);

    // The purchase party list gets the sale party list's keys too, so both lists behave alike.
    auto showMaster = [this] { openAccountMaster(); };
    ArrowNav::installPartyList(m_partyS->list(), showMaster);
    ArrowNav::installPartyList(m_partyP->list(), showMaster);

    connect(box("TXT_POS"), &QLineEdit::textChanged, this, &ConfigurationWindow::posSwitched);
}

void ConfigurationWindow::openAccountMaster()
{
    // The account made there is not written into the party boxes.
    MasterOpeners::unaskedAccount();
}

void ConfigurationWindow::load()
{
    // The names go into the lists before the stored picks are set below. Each list is read
    // separately, with an empty list as the fallback, so one failure does not keep the rest of the
    // window from loading.
    const QStringList accounts = valueOrTold(config::accountNames(ui::currentBooks()),
                                             books::kAccountsUnreadable, QStringList());
    m_partyS->list()->addItems(accounts);
    m_partyP->list()->addItems(accounts);
    const QStringList types = valueOrTold(config::saleTypeNames(ui::currentBooks()),
                                          config::kSaleTypesUnreadable, QStringList());
    m_typeS->list()->addItems(types);
    m_typeP->list()->addItems(types);
    // Row -1 means no current row, so no name looks chosen before the user or a stored value picks
    // one.
    for (FixedDefaultPick* pick : {m_partyS, m_typeS, m_partyP, m_typeP})
        pick->list()->setCurrentRow(-1);

    // The boxes are filled from settings(), so the refresh has to come first. After a failure the
    // loop still fills them from whatever settings() holds; the message is kept for save and told
    // once the boxes are filled.
    const db::Result<void> reloaded = config::reloadConfiguration(ui::currentBooks());
    m_unreadable = reloaded ? QString()
                            : db::unreadableMessage(QString::fromLatin1(config::kSettingsUnreadable),
                                                    reloaded.failure());
    // These four columns belong to pick boxes, which take their text through setLoaded instead of
    // a plain setText.
    const QHash<QString, FixedDefaultPick*> picks = {
        {QStringLiteral("d_SALE_N_FIX"), m_partyS},
        {QStringLiteral("d_SALE_TY_N_FIX"), m_typeS},
        {QStringLiteral("d_PUR_N_FIX"), m_partyP},
        {QStringLiteral("d_PUR_TY_N_FIX"), m_typeP},
    };
    // A QHash has no fixed order, so filling one box must not depend on another being filled
    // already. A column that settingNamed does not know leaves its box empty.
    for (auto it = m_boxOfColumn.cbegin(); it != m_boxOfColumn.cend(); ++it) {
        const config::SettingColumn* column = settingNamed(it.key());
        if (!column)
            continue;
        const QString text = config::settingText(*column, settings());
        if (FixedDefaultPick* pick = picks.value(it.key()))
            pick->setLoaded(text);
        else
            it.value()->setText(text);
    }
    // Without this the frame would appear together with the window. TXT_POS has no column, so the
    // loop above never writes to it and posSwitched does not run during loading.
    m_posFrame->hide();
    if (!m_unreadable.isEmpty())
        tell(m_unreadable, {}, Messages::Icon::Critical);
}

void ConfigurationWindow::save()
{
    // The boxes would store what stands in for settings that could not be read.
    if (!m_unreadable.isEmpty()) {
        tell(m_unreadable, {}, Messages::Icon::Critical);
        return;
    }
    QHash<QString, QString> texts;
    for (auto it = m_boxOfColumn.cbegin(); it != m_boxOfColumn.cend(); ++it)
        texts.insert(it.key(), it.value()->text());
    // The draft gets the live settings beside the typed texts. Nothing is written yet: the checks
    // below read the draft, and storeConfiguration is the step that writes.
    const config::ConfigurationDraft draft = config::draftConfiguration(texts, settings());
    // When the draft names no column of the map, value() gives null and the save goes on.
    // Otherwise the refused box is at hand for the message and the focus, and nothing is stored,
    // not even the columns that were fine.
    if (QLineEdit* refused = m_boxOfColumn.value(draft.refusedColumn)) {
        tell(QStringLiteral("The settings were not stored; they stay as they were.\n"
                            "The %1 box holds \"%2\", which is not a number.")
                 .arg(m_captionOfColumn.value(draft.refusedColumn), refused->text()),
             {}, Messages::Icon::Critical);
        // A box inside a hidden frame cannot take the focus visibly, so the frame is opened first.
        // isAncestorOf is needed because the boxes are children of the SALES and PURCHASE groups,
        // not of the frame itself.
        if (m_posFrame->isAncestorOf(refused) && !m_posFrame->isVisible()) {
            m_posFrame->show();
            m_posFrame->raise();
        }
        refused->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A blank report type is told and gets the focus, but the draft is still stored below; only a
    // refused column returns early.
    if (draft.reportTypeBlank) {
        tell(QStringLiteral(" REPORT NO MUST BE > ZERO"));
        box("TXT_RPT_NO")->setFocus(Qt::OtherFocusReason);
    }
    const db::Result<void> stored = config::storeConfiguration(ui::currentBooks(), draft);
    if (stored)
        tell(QStringLiteral("DATA UPDATED SUCESSFULLY"));
    else
        tell(QStringLiteral("The settings were not stored; they stay as they were.\n") +
                 stored.error(),
             {}, Messages::Icon::Critical);
}

// Runs at each change of TXT_POS, not on Enter. Typing 1 opens the frame at once and moves the
// focus to its first box, while 0 hides it. The number itself goes no further, since the box has
// no column.
void ConfigurationWindow::posSwitched(const QString& text)
{
    if (shell::leadingNumber(text) > 0) {
        m_posFrame->show();
        m_posFrame->raise();
        box("TXT_SALE_FIX")->setFocus(Qt::OtherFocusReason);
    } else {
        m_posFrame->hide();
    }
}

void ConfigurationWindow::placeAsDesigned()
{
    // The size has to hold the widest and lowest boxes: TXT_POS_BILL_HD ends at 17520 + 2655 =
    // 20175, and the right-hand column's last row, at 360 + 16 * 540 = 9000, ends at 9375. More
    // rows or wider boxes may need a larger frame.
    placeFrame(this, pxRect(100, 100, 20500, 10200));
}

}  // namespace lekha::ui
