/*
 * Edits the establishment's name, codes and two rates as plain text boxes. The constructor makes
 * the boxes and then calls load() to fill them from the current books; SAVE sends the texts back
 * as typed, leaving the reading of the numbers to saveEstablishment().
 */
#include "ui/editions/payroll/establishment_window.h"

#include "engine/base/money.h"
#include "engine/editions/payroll/establishment.h"
#include "ui/kit/current_books.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/messages.h"
#include "ui/kit/save_exit_row.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_colour.h"
#include "ui/kit/windows.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lekha::ui {

EstablishmentWindow::EstablishmentWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMESTAB"));
    setWindowTitle(QStringLiteral("PAYROLL ESTABLISHMENT"));
    paintWindowColour(this, QColor(138, 255, 255));
    sizeFrame(this, pxSize(6500, 4200));

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    // The form makes a label from the caption and ties it to the box, and through the layout the
    // window becomes the owner of both.
    auto box = [&](const char* name, const char* caption) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(name));
        form->addRow(QString::fromLatin1(caption), edit);
        return edit;
    };
    m_c.name = box("txtcomp", "ESTABLISHMENT NAME");
    m_c.code = box("txtcode", "ESTABLISHMENT CODE");
    m_c.group = box("txtgroup", "ACCOUNT GROUP CODE");
    m_c.esiCode = box("txtesi", "ESI CODE");
    m_c.epf = box("txtepf", "EPF RATE %");
    m_c.ins = box("txtins", "INSURANCE RATE %");

    const SaveExitRow buttons = addSaveExitRow(this, layout, [this] { save(); });
    m_c.save = buttons.action;
    m_c.exit = buttons.exit;
    // Must follow the boxes, since load() writes through pointers that are null until they are
    // made.
    load();
}

EstablishmentWindow* EstablishmentWindow::open()
{
    return Windows::showChild<EstablishmentWindow>();
}

// On failure the error is told and the boxes stay as they are, which is empty when the window
// opens.
void EstablishmentWindow::load()
{
    QString error;
    const auto e = payroll::loadEstablishment(currentBooks(), &error);
    if (!e) {
        tell(error);
        return;
    }
    m_c.name->setText(e->company.name);
    m_c.code->setText(e->company.code);
    m_c.group->setText(e->company.groupCode);
    m_c.esiCode->setText(e->company.esiCode);
    // An absent rate shows as an empty box, so it can be told from a rate of 0.
    m_c.epf->setText(e->epf ? money::plainText(*e->epf) : QString());
    m_c.ins->setText(e->ins ? money::plainText(*e->ins) : QString());
}

void EstablishmentWindow::save()
{
    // Matched by position: the inner braces hold name, code, group and ESI code in that order,
    // then come the two rates.
    const payroll::TypedEstablishment typed{
        {m_c.name->text(), m_c.code->text(), m_c.group->text(), m_c.esiCode->text()},
        m_c.epf->text(),
        m_c.ins->text()};
    // Both outcomes carry a text, so the user gets a message either way.
    const db::Result<QString> saved = payroll::saveEstablishment(currentBooks(), typed);
    tell(saved ? *saved : saved.error());
}

}  // namespace lekha::ui
