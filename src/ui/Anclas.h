#pragma once

#include <QObject>
#include <QRect>
#include <QWidget>

// Keeps a control's distances to the anchored edges of its parent when the parent is
// resized. The distances are those of the bounds last set, measured against the parent's
// size at that moment.
class Anclas final : public QObject {
    Q_OBJECT
public:
    Anclas(QWidget* control, int anclas); // control has a parent widget
    ~Anclas() override;

    // Takes the control's current geometry and its parent's size as the reference.
    void Rebasa();
    void Cambia(int anclas) { anclas_ = anclas; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Ajusta();

    // The control owns this object, so both widgets outlive it.
    QWidget* control_;
    QWidget* padre_;
    int anclas_;
    QRect base_;
    QSize basePadre_;
};
