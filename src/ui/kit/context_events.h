#pragma once

#include <QObject>

namespace lekha::ui {

// Tells open windows that the working context in the session has changed, so they show it
// again (the desktop's company name, address line and year label).
class ContextEvents : public QObject {
    Q_OBJECT
public:
    static ContextEvents* instance();

signals:
    // The working year's company details in the session were saved and reloaded.
    void companyChanged();

private:
    ContextEvents() = default;
};

}  // namespace lekha::ui
