#pragma once
// A label that shows a file path shortened to its width ("C:/.../Urlaub/bild.jpg"). The
// path is set through FileName, never through the text; the text is plain, never markup.
// Every resize (and font change) shortens the path afresh.

#include <QLabel>

#include <string>

#include "engine/labels/file_label_path.h"

namespace vistrel {

class TFileLabel : public QLabel {
public:
    explicit TFileLabel(QWidget* parent = nullptr);

    const std::string& FileName() const { return path_.FileName(); }
    void SetFileName(const std::string& value);
    // The path separator; "/" unless set.
    const std::string& Separator() const { return path_.Separator(); }
    void SetSeparator(const std::string& value);
    TDirection Direction() const { return path_.Direction(); }
    void SetDirection(TDirection value);

    // The label takes whatever width its layout gives it and shortens to fit.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateCaption();

    FileLabelPath path_;
};

} // namespace vistrel
