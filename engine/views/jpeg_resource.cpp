/*
 * Reads a whole resource into memory and decodes it into the caller's picture, either the existing
 * object or a new one.
 */
#include "engine/views/jpeg_resource.h"

#include <QFile>

#include <cstdint>
#include <span>

#include "engine/views/image_control.h"
#include "platform/graphics/jpeg_image.h"

namespace vistrel {

void LoadJPEGResource(const std::string& Name, std::unique_ptr<TJPEGImage>& JPEG) {
    QFile resource(QStringLiteral(":/jpeg/") + QString::fromStdString(Name));
    if (!resource.open(QIODevice::ReadOnly)) {
        throw EResNotFound::For(Name);
    }
    const QByteArray bytes = resource.readAll();
    // The span only points into bytes, which must therefore live until LoadFromStream returns.
    const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                        static_cast<size_t>(bytes.size()));
    if (JPEG) {
        JPEG->LoadFromStream(data);
        return;
    }
    auto picture = std::make_unique<TJPEGImage>();
    picture->LoadFromStream(data);
    // Handed over only after decoding, so an exception leaves a null JPEG null.
    JPEG = std::move(picture);
}

} // namespace vistrel
