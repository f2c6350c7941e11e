#pragma once

#include "engine/entry/entry_flow.h"

namespace lekha::ui {

// An entry window's questions and messages, asked and told through the message sink.
class SinkQuestions : public entry::Questions {
public:
    bool ask(const QString& question) override;
    void tell(const QString& message) override;
    void tellFailure(const QString& message) override;
};

}  // namespace lekha::ui
