#pragma once
// A label whose text has a one-pixel outline in BorderColor: the text is drawn at the four
// diagonal offsets in the outline colour, then in the font's colour on top. A disabled
// label draws embossed text in the palette's shadow, light and button colours instead.
// The label keeps a margin of one pixel, so the outline is never cut off at its edges.

#include <QLabel>

#include "platform/types.h"

namespace vistrel {

class TBorderLabel : public QLabel {
public:
    explicit TBorderLabel(QWidget* parent = nullptr);

    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor borderColor_ = clWhite;
};

} // namespace vistrel
