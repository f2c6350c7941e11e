/*
 * Declares the part of a code master window that serves bill sundries, plugged in through the
 * CodeMasterFields interface. It is a QObject as well, so that it can filter key events and be the
 * receiver of the option buttons' signals.
 */
#pragma once

#include "ui/masters/code_master_fields.h"

#include <QObject>
#include <QString>

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace lekha::ui {

// The bill sundry master's further boxes: the type taken from its list ("Additive",
// "Substractive"), the effect ("Absolute" or "Percentage", kept through the clearing) and the
// default value.
class SundryFields : public QObject, public CodeMasterFields {
public:
    explicit SundryFields(CodeMasterWindow& window);

    void build(QGridLayout* grid, int& row) override;
    void clear(bool keepCode) override;
    void fillFromPick(const masters::PickedRow& picked) override;
    void collect(masters::CodeEntry& entry) const override;
    void showChecked(const masters::CodeEntry& entry) override;
    void showLoaded(const masters::CodeEntry&) override {}
    QWidget* box(masters::Field field) const override;
    CodeMasterFieldControls controls() const override
    {
        return {.type = m_type,
                .types = m_types,
                .absolute = m_absolute,
                .percentage = m_percentage,
                .amount = m_amount};
    }
    QWidget* afterName() const override;
    QList<QWidget*> quitWidgets() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void openList();
    void showEffect(const QString& effect);

    // Held by reference, so the window must outlive this object.
    CodeMasterWindow& m_window;
    // The widget pointers stay null until build() has run, and box(), controls() and quitWidgets()
    // hand them out as they are.
    QLineEdit* m_type = nullptr;
    QListWidget* m_types = nullptr;
    QRadioButton* m_absolute = nullptr;
    QRadioButton* m_percentage = nullptr;
    QLineEdit* m_amount = nullptr;
    // What collect() reports as the effect; the starting text agrees with the option that build()
    // checks.
    QString m_effect = QStringLiteral("Percentage");
    // True while showEffect() sets a button, so that this does not count as the user's choice.
    bool m_showing = false;
};

}  // namespace lekha::ui
