#pragma once

#include <QString>
#include <QtGlobal>

namespace lekha::entry {

struct DocKind;

// How a kind's number box reads its text. Under each, a number with a fraction ("12.5") is a
// number that nothing stored carries.
enum class NumberBoxReading {
    Whole,         // the whole text is the number; any other text recalls nothing
    Leading,       // the number the text begins with: "12AB" recalls 12
    LeadingWhole,  // a text that begins with a number is looked up, and only a whole number can
                   // be found: "12AB" finds nothing
    // A whole number above 0 is looked up; any other text ("abc", "0", "12.5", nothing) is a
    // number nothing is stored under, the emptied window's number 0.
    WholeOrEmptied,
};

// What the kind's number box asks for with `text`. A number above 0 that no document can carry
// (one with a fraction, as "1.5"; trailing letters where the kind reads the text whole) finds
// nothing stored: it is told as not found without a look.
struct BoxNumber {
    enum Ask {
        Nothing,   // no number above 0: nothing is read
        Document,  // the stored document `number`
        NotFound,  // told as not found; `number` is its whole part, the emptied window's number
    };
    Ask ask = Nothing;
    qint64 number = 0;
};
BoxNumber boxNumber(NumberBoxReading reading, const QString& text);
BoxNumber boxNumber(const DocKind& kind, const QString& text);

}  // namespace lekha::entry
