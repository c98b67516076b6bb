#pragma once

#include <QString>

namespace vistrel {

// The control with its object name, the component's name the tests find it by.
template <class Control> Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace vistrel
