// The voucher windows' rows of choices agree with their kinds' rows: the window, the questions
// and who may delete; and the rows differ where the kinds' windows differ.
#include "engine/shell/rights.h"
#include "engine/vouchers/voucher_flow.h"
#include "engine/vouchers/voucher_look.h"

#include <gtest/gtest.h>

namespace lekha::vouchers {
namespace {

QString textOf(const char* text)
{
    return text ? QString::fromLatin1(text) : QString();
}

TEST(VoucherChoices, EachKindsWindowAsksItsKindsQuestionsAndDeletesByItsRight)
{
    for (const VoucherKindId id : kVoucherKinds) {
        const VoucherKind& kind = voucherKind(id);
        const entry::EntryChoices& c = voucherChoices(id);
        SCOPED_TRACE(c.windowName);
        EXPECT_STREQ(c.windowName, voucherLook(id).name);
        EXPECT_EQ(textOf(c.questions.save), kind.saveQuestion);
        EXPECT_EQ(textOf(c.questions.print), kind.printQuestion);
        EXPECT_EQ(textOf(c.questions.remove), kind.deleteQuestion);
        // The receipt and the notes offer no DELETE; the others ask who may.
        EXPECT_EQ(c.remove.way == entry::Removal::None, kind.againstPayMode);
        if (kind.againstPayMode)
            continue;
        for (const char* user : {"SUADM", "HXJMA", "ADM", ""}) {
            EXPECT_EQ(c.remove.right(QString::fromLatin1(user)),
                      shell::isType(QString::fromLatin1(user), kind.deleteType))
                << user;
        }
        EXPECT_STREQ(c.remove.refusal, shell::kNotAuthorisedCaps);
    }
}

TEST(VoucherChoices, TheKindsAgainstAPaymentModeOpenWithTheirNumberBoxShutAndReprintNothing)
{
    for (const VoucherKindId id : kVoucherKinds) {
        const entry::EntryChoices& c = voucherChoices(id);
        const bool party = voucherKind(id).againstPayMode;
        SCOPED_TRACE(c.windowName);
        EXPECT_EQ(c.numberBoxForNext, party ? entry::NewNumberBox::DisabledFocusInDate
                                            : entry::NewNumberBox::EnabledFocusInDate);
        // Up, F2 or F11 in the date box opens the shut number box.
        EXPECT_EQ(c.dateUp, party ? entry::DateUp::Moves : entry::DateUp::Nothing);
        EXPECT_EQ(c.reprint, party ? entry::ReprintClearing::NoReprint
                                   : entry::ReprintClearing::StoredUnchanged);
        EXPECT_EQ(c.dateCheck, voucherKind(id).dateInWorkingYear ? entry::DateCheck::InBooksYear
                                                                 : entry::DateCheck::None);
        EXPECT_EQ(c.dateLeft == entry::DateLeft::MovesOnAsEnter, voucherLook(id).dateLeftLeadsOn);
        // The journal's DELETE takes only a number above 0.
        EXPECT_EQ(c.remove.way == entry::Removal::ShownNumberAsked,
                  voucherLook(id).changesOnlyANumber);
    }
}

}  // namespace
}  // namespace lekha::vouchers
