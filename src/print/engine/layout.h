#pragma once

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QSize>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace lekha::print {

// Every length of a layout is in twips (1440 to the inch), measured from the top-left corner of
// the control's section; horizontally from the left margin.

enum class ControlKind { Label, TextBox, Line, Image, Sum };
enum class Align { Left, Right, Centre };

// The five sections every layout has, in print order (a section's index in this order plus one
// is its number in the layouts' own numbering: 2 the page header, 5 the report footer), then the
// group header and footer, which print around each group of detail rows when the layout groups.
enum class SectionRole {
    ReportHeader = 0,
    PageHeader,
    Detail,
    PageFooter,
    ReportFooter,
    GroupHeader,
    GroupFooter
};
inline constexpr int kSectionCount = 5;
inline constexpr int kAllSections = 7;

// The records a sum adds up: those printed so far in the report, on the page, or in the group;
// or every record of the report, as a sum at its head shows the total before the rows.
enum class SumOver { Report, Page, Group, All };

struct FontSpec {
    QString family;      // as the layout names it: Arial, Arial Narrow, Calibri
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

struct Control {
    QString name;
    ControlKind kind = ControlKind::Label;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    bool grows = false;    // labels and text boxes: wraps and lengthens its section downwards
    bool shrinks = false;  // labels and text boxes: a text wider than the box prints smaller
    Align align = Align::Left;
    std::optional<FontSpec> font{};  // none: the report font
    QColor colour = Qt::black;
    QString caption{};               // labels
    QString field{};                 // text boxes and sums: the bound field of the record set
    QString format{};                // text boxes and sums: "#,##0", "#,##0.0", "#,##0.00" or empty
    SumOver over = SumOver::Report;  // sums
    int lineWidth = 15;              // lines: pen width
    QImage picture{};                // images; a null picture leaves the box blank
};

struct Section {
    QString name;  // the layouts' own section name (Section2 ...)
    int height = 0;
    std::vector<Control> controls;
};

struct Layout {
    QString name;
    int width = 0;  // report width
    QMargins margins;
    FontSpec font{QStringLiteral("Arial"), 8.25};
    // The page as it lies under the print, so a page wider than high prints in landscape. A4
    // portrait unless the layout says otherwise.
    QSize page{11906, 16838};
    QString groupField;  // the field whose runs of equal values are the groups; empty: none
    std::array<Section, kAllSections> sections;

    Section& section(SectionRole role) { return sections[static_cast<int>(role)]; }
    const Section& section(SectionRole role) const { return sections[static_cast<int>(role)]; }

    // Names are unique within a section and found without regard to letter case. A name that
    // two sections hold is found in the first of them in print order, or in the one a qualified
    // name gives: "Section5.Label6" (the section's own name) or "report_footer.Label6".
    Control* find(const QString& name);
    const Control* find(const QString& name) const;

    const FontSpec& fontOf(const Control& control) const
    {
        return control.font ? *control.font : font;
    }
};

}  // namespace lekha::print
