#pragma once

#include "print/engine/layout_instance.h"
#include "print/fills/bill_print.h"
#include "print/fills/print_input.h"
#include "sale_bill_input.h"
#include "support/test_data_file.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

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
