// The product master's keys: Enter, Up and Down through the boxes, the alternate-unit switch,
// the conversion type and its list, and the buttons.
#include "engine/base/typed_number.h"
#include "engine/masters/product_figures.h"
#include "ui/kit/arrow_nav.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/keys.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/select_on_entry.h"
#include "ui/kit/twips.h"
#include "ui/masters/product_master_window.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace lekha::ui {

namespace {

// A pick list hangs this far below the top of its box, over the boxes under it.
constexpr int kListTop = 350;

}  // namespace

void ProductMasterWindow::wireKeys()
{
    // Enter, Up and Down of each box; a null target leaves the focus where it is. The pick
    // boxes' Enter is their own (wirePicks).
    m_nav = {
        {m_code, {m_name, nullptr, m_name}},
        {m_name, {m_opStock, m_code, m_opStock}},
        {m_opStock, {m_opValue, m_name, m_opValue}},
        {m_opValue, {m_price, m_opStock, m_price}},
        {m_price, {m_mrp, m_opValue, m_mrp}},
        {m_mrp, {m_hsn, m_price, m_hsn}},
        {m_hsn, {m_tax, m_price, m_tax}},
        {m_tax, {m_discount, m_hsn, m_discount}},
        {m_discount, {m_unit, m_tax, m_unit}},
        {m_unit, {nullptr, m_discount, nullptr}},
        {m_altYn, {nullptr, m_unit, nullptr}},
        {m_altUnit, {nullptr, m_altYn, nullptr}},
        {m_factor, {m_convType, m_altUnit, m_convType}},
        {m_convType, {m_altOpStock, m_factor, m_altOpStock}},
        {m_altOpStock, {m_brand, nullptr, nullptr}},
        {m_brand, {nullptr, m_altYn, nullptr}},
        {m_group, {nullptr, m_brand, nullptr}},
        {m_reorder, {m_stockItem, m_group, m_stockItem}},
        {m_stockItem, {m_save, m_reorder, m_save}},
    };
    // The HSN and stock-item boxes keep their opening colour throughout.
    for (auto& [w, nav] : m_nav) {
        if (w != m_hsn && w != m_stockItem)
            FocusPaint::install(w, w == m_unit || w == m_altUnit || w == m_brand || w == m_group
                                       ? FocusPaint::OnLeave
                                       : FocusPaint::OnLeaveOrChange);
        w->installEventFilter(this);
    }
    // The MRP and HSN stay from the product saved last: entered by a key or a click, each is
    // selected whole, so the next product's typing replaces it and Enter through it keeps it.
    SelectOnEntry::install({m_mrp, m_hsn}, SelectOnEntry::Click::Selects);
    FocusPaint::installButtons({m_save, m_update, m_delete, m_exit, m_find});
    for (QPushButton* b : {m_save, m_update, m_delete, m_exit, m_find, m_list})
        b->installEventFilter(this);
    ArrowNav::installList(m_convTypes, m_convType);
    m_convTypes->installEventFilter(this);
    m_altUnits->list()->installEventFilter(this);
}

bool ProductMasterWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusOut) {
        if (!userMove(static_cast<QFocusEvent*>(event)))
            return false;
        if (w == m_code)
            loadByCode();
        else if (w == m_tax)
            TAX_DET_SHOW();
        else if (w == m_altUnits->list())
            FocusPaint::paint(m_altUnit, Qt::white);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (w == m_convTypes)
        return conversionTypeListKey(key);
    if (auto* b = qobject_cast<QPushButton*>(w))
        return buttonKey(b, key);
    if (auto* box = qobject_cast<QLineEdit*>(w))
        return boxKey(box, key);
    return false;
}

bool ProductMasterWindow::buttonKey(QPushButton* b, QKeyEvent* key)
{
    if (isEnterKey(key)) {
        b->click();
        return true;
    }
    // DELETE and LIST leave Esc alone.
    if (key->key() == Qt::Key_Escape && b != m_delete && b != m_list) {
        ES_CALL2();
        return true;
    }
    return false;
}

bool ProductMasterWindow::boxKey(QLineEdit* box, QKeyEvent* key)
{
    const auto nav = m_nav.find(box);
    if (nav == m_nav.end())
        return false;
    PickBox* pick = box == m_unit      ? m_units
                    : box == m_altUnit ? m_altUnits
                    : box == m_brand   ? m_brands
                    : box == m_group   ? m_groups
                                       : nullptr;
    switch (key->key()) {
        case Qt::Key_Up:
            go(nav->second.up);
            return true;
        case Qt::Key_Down:
            if (pick) {
                boxDown(pick);
            } else if (box == m_altYn) {
                showFrame2();
                go(m_altUnit);
            } else {
                go(nav->second.down);
            }
            return true;
        case Qt::Key_F3:
            if (!pick)
                return false;
            openCodeMaster(box);
            return true;
        default:
            break;
    }
    if (pick)
        return false;  // typing, Backspace, Enter and Esc are the pick box's
    // Tab types nothing: it moves on, neither working the switch nor opening a list.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    if (box == m_altYn)
        return switchKey(key);
    if (box == m_convType)
        return conversionTypeKey(key);
    if (key->key() == Qt::Key_Escape) {
        ES_CALL2();
        return true;
    }
    if (!isEnterKey(key))
        return false;
    if (box == m_opStock || box == m_factor)
        convcalWhenFactor();
    go(nav->second.enter);
    return true;
}

bool ProductMasterWindow::switchKey(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Escape && ES_CALL2())
        return true;
    if (isEnterKey(key)) {
        // Only a capital Y opens the frame here; a small y typed a moment ago counts as no.
        if (m_altYn->text() == QLatin1String("Y")) {
            showFrame2();
            go(m_altUnit);
        } else {
            m_frame2->hide();
            go(m_brand);
        }
        return true;
    }
    const QString typed = key->text();
    if (typed == QLatin1String("Y") || typed == QLatin1String("y")) {
        m_altYn->setText(typed);
        showFrame2();
        go(m_altUnit);
        return true;
    }
    // Any other key hides the frame and is typed as usual: the switch holds one character.
    m_frame2->hide();
    return false;
}

bool ProductMasterWindow::conversionTypeKey(QKeyEvent* key)
{
    if (isEnterKey(key)) {
        go(m_altOpStock);
        return true;
    }
    if (key->key() == Qt::Key_Escape && ES_CALL2())
        return true;
    if (key->text().isEmpty())
        return false;  // a key that types nothing (Shift ...)
    // Every other key opens the list, and is typed into the box as well.
    placeUnder(m_convTypes, m_convType);
    m_convTypes->show();
    m_convTypes->raise();
    convcalWhenFactor();
    fillConversionTypes();
    m_convTypes->setCurrentRow(0);
    m_convTypes->setFocus(Qt::OtherFocusReason);
    return key->key() == Qt::Key_Escape;
}

bool ProductMasterWindow::conversionTypeListKey(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Escape) {
        ES_CALL2();
        return true;
    }
    if (isEnterKey(key)) {
        const QListWidgetItem* current = m_convTypes->currentItem();
        m_convType->clear();
        m_convType->setText(current ? current->text() : QString());
        go(m_altOpStock);  // before the list goes, which would hand the focus on
        m_convTypes->hide();
        convcalWhenFactor();
        return true;
    }
    // The arrows move in the list; typed characters do nothing.
    return !key->text().isEmpty() && key->text().at(0).isPrint();
}

void ProductMasterWindow::CONVCAL()
{
    const std::optional<QString> stock = masters::alternateOpeningStock(
        m_unit->text(), m_altUnit->text(), m_factor->text(), m_opStock->text(), m_convType->text());
    if (stock)
        m_altOpStock->setText(*stock);
}

void ProductMasterWindow::convcalWhenFactor()
{
    if (shell::leadingNumber(m_factor->text()) > 0)
        CONVCAL();
}

void ProductMasterWindow::fillConversionTypes()
{
    m_convTypes->clear();
    m_convTypes->addItem(masters::perMainUnit(m_unit->text(), m_altUnit->text()));
    m_convTypes->addItem(masters::perAlternateUnit(m_unit->text(), m_altUnit->text()));
}

void ProductMasterWindow::showFrame2()
{
    m_frame2->show();
}

void ProductMasterWindow::placeUnder(QWidget* list, QWidget* box)
{
    const QRect b = box->geometry();
    list->setGeometry(b.left(), b.top() + px(kListTop), px(1215), px(780));
}

}  // namespace lekha::ui
