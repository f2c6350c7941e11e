#pragma once

#include <QMap>
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;

namespace lekha::ui {

// The extra settings panel: captions of the extra item and bill-header fields, the text printed
// in the licence-number place, the SMS sender name and the reminder switches. What it stores
// takes effect at the next start. When the stored settings cannot be read, the panel says so and
// UPDATE stays disabled.
class ExtraSettingsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ExtraSettingsWindow(QWidget* parent = nullptr);
    static ExtraSettingsWindow* open();

    void update();  // UPDATE

private:
    void placeAndCaption();
    QMap<QString, QLineEdit*> m_boxes;    // by column name
    std::vector<QLabel*> m_itemCaptions;  // LBL_OTH_CP1 to LBL_OTH_CP7, in their order
    QString m_readError;                  // why the stored settings could not be shown
};

}  // namespace lekha::ui
