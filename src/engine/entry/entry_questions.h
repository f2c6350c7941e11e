#pragma once

#include "engine/base/complete_rows.h"

namespace lekha::entry {

// What an entry window asks on its save and its delete, and tells of a number handed over to it
// that nothing is stored under. Every text is the system's own; the engine never reads them.
struct EntryQuestions {
    const char* save;
    // Asked before a delete, the document named after it (entry::questionNaming).
    const char* remove;
    const char* print;  // asked after a save; nullptr: saving prints nothing
    // "POST CHALLAN IN LEDGER": the document is posted only when D_CH_RM is above 0 and the
    // user agrees; nullptr: always posted.
    const char* post;
    // What a number a list or ledger handed over says when nothing is stored under it, where
    // the window words it otherwise; nullptr: the kind's notFoundMessage.
    const char* handedOverNotFound;
    // The save waits for the gateway's answer to the party's message and tells it before the
    // print question; else the message goes out while the counter goes on with the next bill.
    bool smsAnsweredBeforePrint;
    // The party's number goes out as the box holds it, only the blanks around it taken off,
    // whatever its length (an empty box sends nothing); else it must be a mobile number.
    bool smsNumberAsItStands;
};

}  // namespace lekha::entry
