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
    auto box = [&](const char* name, const char* caption) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(name));
        form->addRow(QString::fromLatin1(caption), edit);
        return edit;
    };
    m_name = box("txtcomp", "ESTABLISHMENT NAME");
    m_code = box("txtcode", "ESTABLISHMENT CODE");
    m_group = box("txtgroup", "ACCOUNT GROUP CODE");
    m_esiCode = box("txtesi", "ESI CODE");
    m_epf = box("txtepf", "EPF RATE %");
    m_ins = box("txtins", "INSURANCE RATE %");

    addSaveExitRow(this, layout, [this] { save(); });
    load();
}

EstablishmentWindow* EstablishmentWindow::open()
{
    return Windows::showChild<EstablishmentWindow>();
}

void EstablishmentWindow::load()
{
    QString error;
    const auto e = payroll::loadEstablishment(currentBooks(), &error);
    if (!e) {
        tell(error);
        return;
    }
    m_name->setText(e->company.name);
    m_code->setText(e->company.code);
    m_group->setText(e->company.groupCode);
    m_esiCode->setText(e->company.esiCode);
    m_epf->setText(e->epf ? money::plainText(*e->epf) : QString());
    m_ins->setText(e->ins ? money::plainText(*e->ins) : QString());
}

void EstablishmentWindow::save()
{
    const payroll::TypedEstablishment typed{
        {m_name->text(), m_code->text(), m_group->text(), m_esiCode->text()},
        m_epf->text(),
        m_ins->text()};
    const db::Result<QString> saved = payroll::saveEstablishment(currentBooks(), typed);
    tell(saved ? *saved : saved.error());
}

}  // namespace lekha::ui
