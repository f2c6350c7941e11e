#include "ui/editions/school/result2_window.h"

#include "print/fills/result_card_print.h"
#include "print/fills/sale_bill_print.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// NOLINTBEGIN(readability-identifier-naming)
namespace lekha::ui {

namespace {

using school::kSection2Areas;

const char* const kDefaultNames[kSection2Areas] = {
    "Work Experince", "Art Education", "Physical and Health Education", "Thinking Skills",
    "Social Skills", "Emottional Skills", "Teachers", "School Mates", "School Programmes",
    "School Programmes", "Value Systems", "Literary  & Creative Skills",
    "Scientfic  & ICT Skills", "Sports Indigenous/ Spor", "Yoga", "Work Experince",
    "Art Education", "Physical and Health Education", "Physical and Health Education",
    "Physical and Health Education", "Emottional Skills", "Teachers", "School Mates",
    "School Programmes", "School Programmes", "Value Systems", "Literary  & Creative Skills",
    "Scientfic  & ICT Skills", "Sports Indigenous/ Spor", "Yoga"};

QString defaultIndicator(int m)
{
    const int k = m <= 15 ? m : m - 15;
    switch (k % 3) {
    case 1:
        return QStringLiteral("Plans works and healpfull");
    case 2:
        return QStringLiteral("Is creative and original and displays keen observation skills");
    default:
        return QStringLiteral("Displays ");
    }
}

}  // namespace

ResultSection2Window::ResultSection2Window(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmresult2"));
    setWindowTitle(QStringLiteral("RESULT SECTION 2"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto add = [this, grid](const QString& name, const QString& text, int row, int col) {
        auto* edit = new QLineEdit(text, this);
        edit->setObjectName(name);
        m_boxes[name.toUpper()] = edit;
        grid->addWidget(edit, row, col);
    };
    for (int m = 1; m <= kSection2Areas; ++m) {
        const int row = m <= 16 ? m - 1 : m - 17;
        const int col = m <= 16 ? 0 : 3;
        add(school::areaNameBox(m), QString::fromLatin1(kDefaultNames[m - 1]), row, col);
        add(school::areaIndicatorBox(m), defaultIndicator(m), row, col + 1);
        add(school::areaGradeBox(m), QString(), row, col + 2);
    }
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* text, auto slot) {
        auto* b = namedButton(this, name, text);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    button("Command2", "BACK TO  IST PART", [this] { close(); });
    button("Command1", "UPDATE DESCRIPTION", [this] { updateDescription(); });
    button("Command3", "PRINT", [this] { printCard(); });
    buttons->addStretch();
    layout->addLayout(buttons);
    load();
}

ResultSection2Window* ResultSection2Window::open()
{
    return Windows::show<ResultSection2Window>();
}

QLineEdit* ResultSection2Window::box(const QString& name) const
{
    return m_boxes.at(name.toUpper());
}

void ResultSection2Window::load()
{
    const std::optional<school::Section2Row> row = school::loadSection2();
    for (int m = 1; m <= kSection2Areas; ++m) {
        QLineEdit* indicator = box(school::areaIndicatorBox(m));
        QLineEdit* grade = box(school::areaGradeBox(m));
        m_heading[m - 1] = false;
        grade->clear();
        if (!row) {
            indicator->clear();
            continue;
        }
        if (const auto& name = row->names[m - 1])
            box(school::areaNameBox(m))->setText(*name);
        const std::optional<QString>& stored = row->indicators[m - 1];
        if (!stored)
            continue;
        m_heading[m - 1] = *stored == QLatin1String(school::kIndicatorMarker);
        if (m_heading[m - 1]) {
            indicator->clear();
            grade->setText(QString::fromLatin1(school::kHeadingGrade));
        } else {
            indicator->setText(*stored);
        }
    }
}

void ResultSection2Window::updateDescription()
{
    std::array<QString, kSection2Areas> names, indicators;
    for (int m = 1; m <= kSection2Areas; ++m) {
        names[m - 1] = box(school::areaNameBox(m))->text();
        indicators[m - 1] = box(school::areaIndicatorBox(m))->text();
        // A heading line shows no indicator; saving it must not turn it into an ordinary line.
        if (m_heading[m - 1] && indicators[m - 1].isEmpty())
            indicators[m - 1] = QString::fromLatin1(school::kIndicatorMarker);
    }
    tell(school::saveSection2(names, indicators).message);
}

void ResultSection2Window::printCard()
{
    print::Section2Card card;
    for (int m = 1; m <= kSection2Areas; ++m) {
        card.names[m - 1] = box(school::areaNameBox(m))->text();
        card.indicators[m - 1] = box(school::areaIndicatorBox(m))->text();
        card.grades[m - 1] = box(school::areaGradeBox(m))->text();
    }
    const QString error =
        print::previewResultCard(print::fillResultSection2(card),
                                 m_output ? *m_output : print::programOutput(),
                                 QStringLiteral("DataReport2"));
    if (!error.isEmpty())
        tell(error);
}

}  // namespace lekha::ui
// NOLINTEND(readability-identifier-naming)
