/*
 * Shows thirty areas of a result card as boxes for name, indicator and grade, and stores the names
 * and indicators or prints all three. The constructor creates the boxes with default texts and
 * ends with load(), which lays the stored texts over them. Every later step finds its boxes by
 * name through box(), so the names from the school functions tie load(), updateDescription() and
 * printCard() together. load() also fills m_heading, which updateDescription() needs to store
 * heading lines as they were.
 */
#include "ui/editions/school/result2_window.h"

#include "print/fills/result_card_print.h"
#include "print/fills/sale_bill_print.h"
#include "ui/kit/caption_fit.h"
#include "ui/kit/current_books.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_colour.h"
#include "ui/kit/windows.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

// NOLINTBEGIN(readability-identifier-naming)
namespace lekha::ui {

namespace {

using school::kSection2Areas;

const char* const kDefaultNames[kSection2Areas] = {"Work Experince",
                                                   "Art Education",
                                                   "Physical and Health Education",
                                                   "Thinking Skills",
                                                   "Social Skills",
                                                   "Emottional Skills",
                                                   "Teachers",
                                                   "School Mates",
                                                   "School Programmes",
                                                   "School Programmes",
                                                   "Value Systems",
                                                   "Literary  & Creative Skills",
                                                   "Scientfic  & ICT Skills",
                                                   "Sports Indigenous/ Spor",
                                                   "Yoga",
                                                   "Work Experince",
                                                   "Art Education",
                                                   "Physical and Health Education",
                                                   "Physical and Health Education",
                                                   "Physical and Health Education",
                                                   "Emottional Skills",
                                                   "Teachers",
                                                   "School Mates",
                                                   "School Programmes",
                                                   "School Programmes",
                                                   "Value Systems",
                                                   "Literary  & Creative Skills",
                                                   "Scientfic  & ICT Skills",
                                                   "Sports Indigenous/ Spor",
                                                   "Yoga"};

// The texts come round in threes: area 1 gives k = 1 and the first text, area 3 leaves remainder 0
// and gets the default branch, and area 17 becomes k = 2 and gets the second text.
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

// The tops of the lines: areas 1 to 16, and of areas 17 to 30 their names and the rest.
const int kFirstTops[] = {720,  1200, 1680, 2160, 3000, 3480, 3960, 4440,
                          4920, 5760, 6240, 6720, 7200, 7680, 8160, 8640};
const int kSecondNameTops[] = {720,  1200, 1680, 2160, 2640, 3600, 4080,
                               4560, 5040, 5520, 7200, 7680, 8160, 8640};
// These are measured in Frame2, which starts 120 twips lower than Frame4 with the names. The first
// ten tops are therefore 120 less than the name tops: area 17 has its name at 0 + 720 and its line
// at 120 + 600, which is the same height.
const int kSecondLineTops[] = {600,  1080, 1560, 2040, 2520, 3480, 3960,
                               4440, 4920, 5400, 7200, 7680, 8160, 8640};
const QColor kBackColour(128, 128, 255);

}  // namespace

ResultSection2Window::ResultSection2Window(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmresult2"));
    setWindowTitle(QStringLiteral("RESULT SECTION 2"));
    paintWindowColour(this, kBackColour);
    auto panel = [this](const char* name, int left, int top, int width, int height) {
        auto* f = new QFrame(this);
        f->setObjectName(QString::fromLatin1(name));
        f->setGeometry(pxRect(left, top, width, height));
        paintWindowColour(f, kBackColour);
        return f;
    };
    QFrame* names1 = m_names1 = panel("Frame3", 120, 0, 2175, 10335);
    QFrame* lines1 = m_lines1 = panel("Frame1", 2520, 0, 4335, 10335);
    QFrame* names2 = m_names2 = panel("Frame4", 7080, 0, 2175, 10335);
    QFrame* lines2 = m_lines2 = panel("Frame2", 9480, 120, 5055, 10215);
    // The key is upper-cased here and again in box(), so a lookup does not depend on the letter
    // case of a name. The frame given as parent owns the edit.
    auto add = [this](QWidget* in, const QString& name, const QString& text, QRect at) {
        auto* edit = new QLineEdit(text, in);
        edit->setObjectName(name);
        edit->setGeometry(at);
        m_boxes[name.toUpper()] = edit;
    };
    for (int m = 1; m <= kSection2Areas; ++m) {
        const bool first = m <= 16;
        // Area 17 starts the second set of frames and tops: it gives i = 0, and area 30 gives i =
        // 13, the last entry of both second arrays.
        const int i = first ? m - 1 : m - 17;
        const int nameTop = first ? kFirstTops[i] : kSecondNameTops[i];
        const int lineTop = first ? kFirstTops[i] : kSecondLineTops[i];
        add(first ? names1 : names2, school::areaNameBox(m),
            QString::fromLatin1(kDefaultNames[m - 1]), pxRect(240, nameTop, 1815, 375));
        add(first ? lines1 : lines2, school::areaIndicatorBox(m), defaultIndicator(m),
            pxRect(240, lineTop, first ? 2775 : 3255, 375));
        add(first ? lines1 : lines2, school::areaGradeBox(m), QString(),
            first ? pxRect(3240, lineTop, 855, 405) : pxRect(3840, lineTop, 975, 405));
    }
    auto button = [&](QWidget* in, const char* name, const char* text, QRect at, auto slot) {
        auto* b = namedButton(in, name, text);
        b->setGeometry(at);
        fitCaption(b);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    m_update = button(lines1, "Command1", "UPDATE DESCRIPTION", pxRect(240, 9240, 1815, 495),
                      [this] { updateDescription(); });
    m_print =
        button(lines1, "Command3", "PRINT", pxRect(2400, 9240, 855, 495), [this] { printCard(); });
    m_back = button(this, "Command2", "BACK TO  IST PART", pxRect(360, 9240, 1815, 495),
                    [this] { close(); });
    // Over the panel of names, which it stands within.
    m_back->raise();

    placeOnActivation(this, {.at = QPoint(200, 600), .size = QSize(25200, 20200)});
    // Comes last, because it writes into the boxes and switches m_update, which must exist by
    // then.
    load();
}

ResultSection2Window::Controls ResultSection2Window::controls() const
{
    return {.names1 = *m_names1,
            .lines1 = *m_lines1,
            .names2 = *m_names2,
            .lines2 = *m_lines2,
            .update = *m_update,
            .print = *m_print,
            .back = *m_back};
}

ResultSection2Window* ResultSection2Window::open()
{
    return Windows::show<ResultSection2Window>();
}

QLineEdit* ResultSection2Window::box(const QString& name) const
{
    // An unknown name throws std::out_of_range instead of giving null, so callers use the result
    // unchecked.
    return m_boxes.at(name.toUpper());
}

// Three cases are told apart: a failed read shows no row and switches UPDATE DESCRIPTION off, a
// read without a row leaves the button on so that a first set can be stored, and a row found is
// laid over the boxes.
void ResultSection2Window::load()
{
    const auto read = school::loadSection2(currentBooks());
    // Nothing of a row that could not be read is shown: the boxes are emptied as for none.
    const std::optional<school::Section2Row> row = foundOrTold(read, school::kSection2Unreadable);
    // The defaults shown in place of texts that could not be read are never written over them.
    m_update->setEnabled(bool(read));
    for (int m = 1; m <= kSection2Areas; ++m) {
        QLineEdit* indicator = box(school::areaIndicatorBox(m));
        QLineEdit* grade = box(school::areaGradeBox(m));
        // Reset before the early continues below; a mark left from an earlier load would make
        // updateDescription() store the heading marker for an ordinary line.
        m_heading[m - 1] = false;
        grade->clear();
        // Without a row the indicators are emptied, while the name boxes keep the text they have,
        // on the first load the default names.
        if (!row) {
            indicator->clear();
            continue;
        }
        if (const auto& name = row->names[m - 1])
            box(school::areaNameBox(m))->setText(*name);
        // An area without a stored indicator keeps the text already in its box, so the default
        // stays after the first load. A stored empty text is a value and does replace it.
        const std::optional<QString>& stored = row->indicators[m - 1];
        if (!stored)
            continue;
        // The marker itself is not put on screen: the line shows an empty indicator with the
        // heading's grade text, and m_heading remembers what stood there.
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
    // The method is public, so the button's state is checked here too; a direct call must not
    // store default texts over unread ones.
    if (!m_update->isEnabled())
        return;
    std::array<QString, kSection2Areas> names, indicators;
    for (int m = 1; m <= kSection2Areas; ++m) {
        names[m - 1] = box(school::areaNameBox(m))->text();
        indicators[m - 1] = box(school::areaIndicatorBox(m))->text();
        // A heading line shows no indicator; saving it must not turn it into an ordinary line.
        if (m_heading[m - 1] && indicators[m - 1].isEmpty())
            indicators[m - 1] = QString::fromLatin1(school::kIndicatorMarker);
    }
    tell(school::saveSection2(currentBooks(), names, indicators).message);
}

void ResultSection2Window::printCard()
{
    // Taken from the boxes as they stand, so texts typed but not yet stored are printed too. A
    // heading line nobody has typed over goes out with an empty indicator and its grade text.
    print::Section2Card card;
    for (int m = 1; m <= kSection2Areas; ++m) {
        card.names[m - 1] = box(school::areaNameBox(m))->text();
        card.indicators[m - 1] = box(school::areaIndicatorBox(m))->text();
        card.grades[m - 1] = box(school::areaGradeBox(m))->text();
    }
    const QString error = print::previewResultCard(
        print::fillResultSection2(card), m_output ? *m_output : print::programOutput(),
        QStringLiteral("DataReport2"), QSize(15120, 10215));
    if (!error.isEmpty())
        tell(error);
}

}  // namespace lekha::ui
// NOLINTEND(readability-identifier-naming)
