#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace lekha::ui {

// Enter moves the focus to the next box of a fixed chain; Up goes back to the previous one
// where the window wants it. A next or previous box that is hidden or disabled keeps the focus
// where it is: a window whose boxes come and go builds the chain of the boxes it shows. A step
// may run a check first and stay when it fails. Enter on a button that ends the chain presses
// it.
class EnterChain : public QObject {
public:
    using Check = std::function<bool()>;  // true: go on to the next box

    explicit EnterChain(QObject* parent, bool upGoesBack = false);

    EnterChain& add(QWidget* w, Check onEnter = {});
    void setUpGoesBack(bool on) { m_upGoesBack = on; }

    // The box after or before `w` when it can take the focus; else none.
    QWidget* next(const QWidget* w) const;
    QWidget* previous(const QWidget* w) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Step {
        QPointer<QWidget> widget;
        Check onEnter;
    };
    int indexOf(const QWidget* w) const;
    QWidget* at(int i) const;
    static void focus(QWidget* w);

    std::vector<Step> m_steps;
    bool m_upGoesBack;
};

}  // namespace lekha::ui
