#pragma once
// A control whose text is meant to run past it (a marquee, a path shortened to its width,
// a message of any length in a bar that cannot grow) carries the dynamic property
// "textRunsPast", set to true. The tests' window check then does not measure its text's
// width (only its height), and two such controls may share one place.

#include <QWidget>

namespace vistrel {

inline constexpr char TextRunsPastProperty[] = "textRunsPast";

inline void MarkTextRunsPast(QWidget& control) {
    control.setProperty(TextRunsPastProperty, true);
}

inline bool TextRunsPast(const QWidget& control) {
    return control.property(TextRunsPastProperty).toBool();
}

} // namespace vistrel
