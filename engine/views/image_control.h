#pragma once
// The class library's image control: a window-less picture on a form, drawn at its own
// size or stretched into the control, and the image list of the picture list's symbols.

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "engine/pictures/image_resources.h"
#include "platform/exceptions.h"
#include "platform/graphics/picture.h"

namespace vistrel {

class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent = nullptr);

    TPicture Picture;
    // Scales the picture into the control (smoothly for a smooth bitmap).
    bool Stretch = false;
    bool Center = false;
    std::function<void()> OnClick;

    // Call after changing Picture: the control draws it anew.
    void PictureChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage rendered_;
};

// LoadPicture into the control's picture; on failure the error picture of the control's
// size. True when the picture loaded.
bool LoadPictureIntoImage(const std::string& FileName, const std::string& ShowFileName,
                          TImage& Image);

// A resource that does not exist.
class EResNotFound : public Exception {
public:
    using Exception::Exception;
    // "Ressource <Name> wurde nicht gefunden".
    static EResNotFound For(const std::string& Name);
};

class TImageList {
public:
    TImageList(int32_t width, int32_t height) : Width(width), Height(height) {}
    int32_t Width;
    int32_t Height;
    std::vector<QPixmap> Images;

    void Clear() { Images.clear(); }
};

// Clears the list and adds one image per entry, in order, from the Qt resources below
// resourceFolder (for example ":/symbols/"); a missing resource raises EResNotFound and the
// images added before it stay.
void FillImageList(TImageList& ImageList, const std::string& resourceFolder,
                   const std::vector<TImageResource>& Resources);

} // namespace vistrel
