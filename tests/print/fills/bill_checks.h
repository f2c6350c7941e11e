#pragma once

#include "engine/entry/document.h"
#include "print/engine/layout.h"
#include "print/engine/layout_instance.h"
#include "print/fills/bill_print.h"
#include "print/fills/foot_lines.h"
#include "print/fills/print_input.h"
#include "print/fills/print_lines.h"
#include "sale_bill_input.h"
#include "support/test_data_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>
#include <QString>
#include <QStringList>

namespace lekha::test {

// A fill test: a fresh data file (for the number words) and what a filled control shows.
class BillFillTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(file.ok()) << file.error().toStdString(); }

    // The sample bill, its logo looked up in the test's data folder.
    print::PrintInput bill(int lines = 2) const
    {
        print::PrintInput in = saleBill(lines);
        in.pictureFolder = file.folder();
        return in;
    }
    // The sample bill as a document of `kind` of the SGST type on print format `format`.
    print::PrintInput kindBill(const entry::DocKind& kind, qint16 format, int lines = 2) const
    {
        print::PrintInput in = bill(lines);
        in.kind = &kind;
        in.doc.header.saleType = QStringLiteral("SGST");
        in.settings.RPT_NO = format;
        return in;
    }

    static QString caption(const print::BillPrint& p, const char* name)
    {
        const print::Control* c = p.layout.control(QString::fromLatin1(name));
        EXPECT_TRUE(c) << name;
        return c ? c->caption : QString();
    }
    static int top(const print::BillPrint& p, const char* name)
    {
        const print::Control* c = p.layout.control(QString::fromLatin1(name));
        EXPECT_TRUE(c) << name;
        return c ? c->top : -1;
    }
    static bool shown(const print::BillPrint& p, const char* name)
    {
        const print::Control* c = p.layout.control(QString::fromLatin1(name));
        EXPECT_TRUE(c) << name;
        return c && c->visible;
    }
    // Shown and holding a text: a label left empty prints nothing, shown or not.
    static bool printsText(const print::BillPrint& p, const char* name)
    {
        return shown(p, name) && !caption(p, name).trimmed().isEmpty();
    }
    static QString layoutName(const print::BillPrint& p) { return p.layout.layout().name; }
    static int pageFooterHeight(const print::BillPrint& p)
    {
        return p.layout.layout().section(print::SectionRole::PageFooter).height;
    }
    // A field of every row of a line set, and the ITEM field of each.
    static QStringList column(const print::PrintLines& lines, const char* field)
    {
        QStringList out;
        for (int r = 0; r < lines.rows.rowCount(); ++r)
            out << lines.rows.value(r, QString::fromLatin1(field)).toString();
        return out;
    }
    static QStringList items(const print::PrintLines& lines) { return column(lines, "ITEM"); }
    static print::FootLine line(const char* caption, const char* value)
    {
        return {QString::fromLatin1(caption), QString::fromLatin1(value)};
    }
    // A bill sundry of `rate` (marked `mark`, "%" for a percentage) for `amount`, adding or
    // taking off; the net is left as it is.
    static entry::SundryRow sundry(const char* name, double rate, const char* mark, double amount,
                                   bool adds)
    {
        entry::SundryRow s;
        s.sun_name = QString::fromLatin1(name);
        s.sun_per = rate;
        s.mark = QString::fromLatin1(mark);
        s.sun_amt = amount;
        s.sun_type = adds ? QString::fromLatin1(entry::kAdditive) : QStringLiteral("Substractive");
        return s;
    }
    // A foot-line case row's net, payment, dues and previous dues, and its settings for them,
    // set on the bill (any row with these fields: net, paid, dues, previous, d_rpt_due_pt and
    // D_prv_bal_show).
    template <class Case>
    static void setFoot(print::PrintInput& in, const Case& c)
    {
        in.doc.totals.NETTOT = c.net;
        in.doc.payment.PAY_TOT_VL = c.paid;
        in.doc.payment.dues = c.dues;
        in.previousDues = c.previous;
        in.settings.d_rpt_due_pt = c.d_rpt_due_pt;
        in.settings.D_prv_bal_show = c.D_prv_bal_show;
    }
    // The fill's step on `control`'s `property` was recorded as not taken.
    static bool skipped(const print::BillPrint& p, const char* control, const char* property)
    {
        return std::ranges::any_of(
            p.layout.skipped(), [&](const print::LayoutInstance::Skipped& s) {
                return s.control == QLatin1String(control) && s.property == QLatin1String(property);
            });
    }
    // Every step of a fill reached a control of the stored layout that takes it.
    static void expectNothingSkipped(const print::BillPrint& p)
    {
        for (const print::LayoutInstance::Skipped& s : p.layout.skipped())
            ADD_FAILURE() << s.control.toStdString() << " " << s.property.toStdString();
    }
    // A small picture in the data folder, as a shop's logo.
    QString writeLogo(const QString& name) const
    {
        QImage logo(40, 40, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        const QString path = file.folder() + u'/' + name;
        EXPECT_TRUE(logo.save(path, "PNG"));
        return path;
    }

    TestDataFile file;
};

}  // namespace lekha::test
