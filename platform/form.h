#pragma once
// What retitling and the menus need of a page or of the frame: a caption and the controls in
// design order.
#include "platform/control.h"

#include <QList>
#include <QString>

namespace platform {

class Form {
public:
    virtual ~Form() = default;
    virtual QString formName() const = 0;
    virtual QString caption() const = 0;
    virtual void setCaption(const QString& caption) = 0;
    // Design order, then the controls created at run time in their order of creation.
    virtual QList<Control*> controls() const = 0;

    // The control with this name (without regard to case) and index (-1: not an array
    // element); nullptr when absent.
    virtual Control* find(const QString& name, int index = -1) const;
    // The elements of a control array, by index.
    QList<Control*> array(const QString& name) const;
};

} // namespace platform
