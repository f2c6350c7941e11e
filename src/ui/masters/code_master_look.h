#pragma once

#include "engine/masters/code_master.h"

#include <QColor>

namespace lekha::ui {

// What differs between the masters' windows beyond their tables.
struct CodeMasterLook {
    masters::CodeMaster kind;
    const char* codeLabelName;
    const char* codeLabel;
    const char* nameLabel;
    bool boldLabels;           // the code's and the name's captions in bold, as the others
    bool codeShown;            // a hidden code box never takes the focus
    bool escAsks;              // Esc asks "DO WANT TO QUIT "
    bool escOnDelete;          // ... on DELETE as well
    bool focusColours;         // the buttons' focus colours
    bool hasTextA;             // the hidden table-name box
    bool duplicateFocusName;   // a refused repeated name sends the focus to the name box
    bool nextCodeAfterChange;  // UPDATE and DELETE draw the next code
    // FIND makes the window its own caller: a save after it hands nothing back to the window
    // that opened the master, until that window asks again.
    bool findEndsHandBack;
    QColor buttonColour;
    int widthTwips;
    int heightTwips;
    const char* tabOrder;  // object names, in tab order
};

const CodeMasterLook& lookOf(masters::CodeMaster kind);

}  // namespace lekha::ui
