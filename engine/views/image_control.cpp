/*
 * Draws a picture into a widget through the platform's own canvas and keeps the result as a cached
 * image. PictureChanged and resizeEvent drop that cache, and paintEvent rebuilds it when it finds
 * it null, so code that changes Picture, Stretch or Center must call PictureChanged for the change
 * to show. The free functions load a file into such a control and turn Qt resources into the
 * pixmaps of an image list.
 */
#include "engine/views/image_control.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

#include "engine/pictures/picture_loader.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/bitmap_painter.h"
#include "platform/graphics/canvas.h"

namespace vistrel {

namespace {

TBitmap FromQImage(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf24bit);
    bitmap.SetSize(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        bitmap.WriteRowBGRX(y, rgb.constScanLine(y));
    }
    return bitmap;
}

} // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::PictureChanged() {
    rendered_ = QImage();
    update();
}

void TImage::resizeEvent(QResizeEvent* event) {
    rendered_ = QImage();
    QWidget::resizeEvent(event);
}

void TImage::paintEvent(QPaintEvent*) {
    const TGraphic* graphic = Picture.Graphic();
    if (graphic == nullptr || graphic->GetEmpty() || width() <= 0 || height() <= 0) {
        return;
    }
    if (rendered_.isNull()) {
        TBitmap canvasBitmap;
        canvasBitmap.SetPixelFormat(pf24bit);
        canvasBitmap.SetSize(width(), height());
        const QColor background = palette().color(backgroundRole());
        canvasBitmap.Canvas().Brush.Color = RGBColor(static_cast<uint8_t>(background.red()),
                                                     static_cast<uint8_t>(background.green()),
                                                     static_cast<uint8_t>(background.blue()));
        canvasBitmap.Canvas().FillRect(Rect(0, 0, width(), height()));
        // Without Stretch and Center the picture stands at the top left in its own size, and what
        // does not fit is cut off.
        TRect target = Bounds(0, 0, graphic->GetWidth(), graphic->GetHeight());
        if (Stretch) {
            target = Rect(0, 0, width(), height());
        } else if (Center) {
            // A picture 60 wide in a control 100 wide starts at 20; one 140 wide starts at -20 and
            // loses 20 pixels on both sides.
            target = Bounds((width() - target.Width()) / 2, (height() - target.Height()) / 2,
                            target.Width(), target.Height());
        }
        try {
            canvasBitmap.Canvas().StretchDraw(target, *graphic);
        } catch (const Exception&) {
            // A picture that cannot be drawn leaves the control empty.
        }
        // The copy owns its pixels: the wrapped image lies over the rows of canvasBitmap, which is
        // gone after this block.
        rendered_ = WrapBitmap(canvasBitmap).copy();
    }
    QPainter painter(this);
    painter.drawImage(0, 0, rendered_);
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        OnClick) {
        // The control is still used after the handler returns, so a handler must not delete it
        // directly.
        OnClick();
    }
    QWidget::mouseReleaseEvent(event);
}

bool LoadPictureIntoImage(const std::string& FileName, const std::string& ShowFileName,
                          TImage& Image) {
    const uint8_t result = LoadPicture(FileName, ShowFileName, Image.Picture);
    if (result != LoadPictureOK) {
        DrawLoadError(Image.Picture, Image.width(), Image.height(), result);
    }
    // Needed on both paths, since a failed load has put the error picture into Picture.
    Image.PictureChanged();
    return result == LoadPictureOK;
}

EResNotFound EResNotFound::For(const std::string& Name) {
    return EResNotFound("Ressource " + Name + " wurde nicht gefunden");
}

void FillImageList(TImageList& ImageList, const std::string& resourceFolder,
                   const std::vector<TImageResource>& Resources) {
    ImageList.Clear();
    for (const TImageResource& resource : Resources) {
        const QImage image(QString::fromStdString(resourceFolder + resource.Name));
        if (image.isNull()) {
            throw EResNotFound::For(resource.Name);
        }
        const TBitmap bitmap = FromQImage(image);
        const TColor transparent = TransparentColorOf(bitmap, resource.Color);
        TBitmap fitted = FitToImageList(bitmap, transparent, ImageList.Width, ImageList.Height);
        const QImage fittedImage = WrapBitmap(fitted).convertToFormat(QImage::Format_RGB32);
        QPixmap pixmap = QPixmap::fromImage(fittedImage);
        // An entry with clNone stays opaque. The mask is made from the fitted image because
        // setMask needs one of the pixmap's own size.
        if (resource.Color != clNone) {
            pixmap.setMask(QBitmap::fromImage(
                fittedImage.createMaskFromColor(ToQColor(transparent).rgb(), Qt::MaskInColor)));
        }
        ImageList.Images.push_back(pixmap);
    }
}

} // namespace vistrel
