/*
 * Keeps a label's text equal to a shortened form of the path held in path_. A new path, separator,
 * direction, width or font leads to UpdateCaption, which measures with the current font and sets
 * the text. The setters refresh only when path_ returns true.
 */
#include "engine/views/file_label.h"

#include <QEvent>
#include <QFontMetrics>

#include "engine/views/text_runs_past.h"

namespace vistrel {

TFileLabel::TFileLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // The shortened caption must not feed back into the width the label is given.
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
    MarkTextRunsPast(*this);
}

void TFileLabel::SetFileName(const std::string& value) {
    if (path_.SetFileName(value)) {
        UpdateCaption();
    }
}

void TFileLabel::SetSeparator(const std::string& value) {
    if (path_.SetSeparator(value)) {
        UpdateCaption();
    }
}

void TFileLabel::SetDirection(TDirection value) {
    if (path_.SetDirection(value)) {
        UpdateCaption();
    }
}

// A minimum width of zero lets a layout shrink the label below its present caption; the height
// still follows the font.
QSize TFileLabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

void TFileLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    UpdateCaption();
}

void TFileLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        UpdateCaption();
    }
}

void TFileLabel::UpdateCaption() {
    const QFontMetrics metrics(font());
    // Gives path_ a way to measure text in pixels, so the shortening itself needs no font.
    const auto width = [&metrics](const std::string& text) {
        return static_cast<int32_t>(metrics.horizontalAdvance(QString::fromStdString(text)));
    };
    setText(QString::fromStdString(path_.Caption(contentsRect().width(), width)));
}

} // namespace vistrel
