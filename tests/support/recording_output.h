#pragma once

#include "print/fills/sale_bill_print.h"

#include <vector>

namespace lekha::test {

// An output that keeps what was sent to the printer and to the preview.
class RecordingOutput : public print::PrintOutput {
public:
    QString print(const print::PageDocument& doc) override
    {
        printed.push_back(doc);
        return failWith;
    }
    QString preview(const print::PageDocument& doc, const QString& caption) override
    {
        previewed.push_back(doc);
        captions.push_back(caption);
        return {};
    }
    std::vector<print::PageDocument> printed, previewed;
    std::vector<QString> captions;  // of the previews
    QString failWith;               // what the printer answers
};

}  // namespace lekha::test
