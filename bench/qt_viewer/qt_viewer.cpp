// The benchmark's minimal Qt viewer, the peer of the player's first picture: decodes a whole
// JPEG file with libjpeg, scales it smoothly to the screen with QImage::scaled, and draws it
// with one drawImage, centred on black, in a full-screen window. With --floor it fits the
// picture to the screen while decoding, taking the nearest pixel: what start-up and
// decoding the whole picture cost at the least, for a picture whose decoding outweighs
// everything else. With --empty it reads no picture and fills the window with one colour
// (EmptyColour): what a Qt program's start-up and its first full-screen frame cost alone.
//
//     vistrel-qt-viewer [--floor] PICTURE.jpg
//     vistrel-qt-viewer --empty
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr QRgb EmptyColour = 0xFF336699; // the bench watches for it

// The file is read whole and decoded from memory into the window's pixel format. Given a
// size, the picture is fitted into it while it is decoded, a row at a time, each pixel the
// nearest one: the whole picture passes through the decoder, but is never held.
QImage Decode(const char* name, const QSize& fit) {
    QFile file(QString::fromLocal8Bit(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray data = file.readAll();
    jpeg_decompress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err); // a damaged file ends the program: fine for a bench
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    const QSize whole(int(info.output_width), int(info.output_height));
    const QSize size = fit.isEmpty() ? whole : whole.scaled(fit, Qt::KeepAspectRatio);
    QImage image(size, QImage::Format_RGB32);
    std::vector<QRgb> row(fit.isEmpty() ? 0 : info.output_width);
    int y = 0;
    while (info.output_scanline < info.output_height) {
        const int source = int(info.output_scanline);
        JSAMPROW target =
            fit.isEmpty() ? image.scanLine(source) : reinterpret_cast<JSAMPROW>(row.data());
        jpeg_read_scanlines(&info, &target, 1);
        for (; !fit.isEmpty() && y < size.height() &&
               (2 * y + 1) * whole.height() / (2 * size.height()) == source;
             ++y) {
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                out[x] = row[(2 * x + 1) * whole.width() / (2 * size.width())];
            }
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

class Viewer : public QWidget {
public:
    explicit Viewer(QImage picture) : picture_(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (picture_.isNull()) {
            p.fillRect(rect(), QColor::fromRgb(EmptyColour));
            return;
        }
        p.fillRect(rect(), Qt::black);
        if (scaled_.size() != picture_.size().scaled(size(), Qt::KeepAspectRatio)) {
            scaled_ = picture_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        p.drawImage((width() - scaled_.width()) / 2, (height() - scaled_.height()) / 2, scaled_);
    }

private:
    QImage picture_;
    QImage scaled_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool floor = argc == 3 && std::strcmp(argv[1], "--floor") == 0;
    const bool empty = argc == 2 && std::strcmp(argv[1], "--empty") == 0;
    if (argc != 2 && !floor) {
        std::fprintf(stderr, "usage: vistrel-qt-viewer [--floor] PICTURE.jpg | --empty\n");
        return 2;
    }
    const QSize screen = QGuiApplication::primaryScreen()->size();
    Viewer viewer(empty ? QImage() : Decode(argv[argc - 1], floor ? screen : QSize()));
    // The screen's size at once: an X server without a window manager does not make a
    // window full screen.
    viewer.setGeometry(QRect(QPoint(0, 0), screen));
    viewer.showFullScreen();
    return QApplication::exec();
}
