// Draws the pictures of the bundled demo show and writes them, with the show itself, into
// one folder: make_demo_show OUTDIR ICON METAFILE
// Every raster picture is written by SavePictureFile, so playing the show exercises every
// reader.
#include <QGuiApplication>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/document/document.h"
#include "engine/routines/color_routines.h"
#include "engine/start_up.h"
#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "player/demo/picture_files.h"

using namespace vistrel;

namespace {

// The size of every raster picture drawn here. The text lines and the circles use fixed positions
// chosen within it, so a change of size must adjust those too.
constexpr int32_t W = 800;
constexpr int32_t H = 600;

// Sets the format and size but paints nothing; each function that draws on the result covers every
// pixel itself.
TBitmap NewPicture() {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(W, H);
    return b;
}

TBitmap ColourWheel() {
    TBitmap b = NewPicture();
    // The radius is 270, so the wheel stays 30 pixels clear of the upper and lower edges.
    const double cx = W / 2.0, cy = H / 2.0, radius = H * 0.45;
    for (int32_t y = 0; y < H; ++y) {
        for (int32_t x = 0; x < W; ++x) {
            const double dx = x - cx, dy = y - cy;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r > radius) {
                b.SetPixel(x, y, RGBColor(24, 24, 32));
                continue;
            }
            // atan2 gives -180 to 180 degrees; adding 360 keeps the angle positive, so the cast
            // rounds down all the way round.
            const int hue = static_cast<int>(std::atan2(dy, dx) * 180.0 / M_PI + 360.0);
            // Grows from 0 at the centre to 255 at the rim: r = 135 gives 127. The test against
            // the radius above keeps the value within a byte.
            const auto saturation = static_cast<uint8_t>(255.0 * r / radius);
            b.SetPixel(x, y, HSVToColor(THSVColor{hue, saturation, 255}));
        }
    }
    return b;
}

TBitmap Gradient() {
    TBitmap b = NewPicture();
    for (int32_t y = 0; y < H; ++y) {
        for (int32_t x = 0; x < W; ++x) {
            // Dividing by W - 1 and H - 1 lets the last column and row reach the end values
            // exactly. Red runs from 0 to 255 across; downwards green runs from 80 to 180 and blue
            // from 255 to 0.
            b.SetPixel(x, y,
                       RGBColor(static_cast<uint8_t>(255 * x / (W - 1)),
                                static_cast<uint8_t>(80 + 100 * y / (H - 1)),
                                static_cast<uint8_t>(255 - 255 * y / (H - 1))));
        }
    }
    return b;
}

TBitmap Checkerboard() {
    TBitmap b = NewPicture();
    const int32_t cell = 50;
    for (int32_t y = 0; y < H; ++y) {
        for (int32_t x = 0; x < W; ++x) {
            // The integer divisions give the column and row of the cell; an even sum is dark.
            // Pixel (60, 10) lies in column 1, row 0, and is light.
            const bool dark = ((x / cell) + (y / cell)) % 2 == 0;
            b.SetPixel(x, y, dark ? RGBColor(40, 40, 60) : RGBColor(230, 220, 200));
        }
    }
    return b;
}

TBitmap Lettering() {
    TBitmap b = NewPicture();
    TCanvas& c = b.Canvas();
    c.Brush.Color = RGBColor(20, 60, 110);
    c.FillRect(Rect(0, 0, W, H));
    // Set only after the fill, which needs the solid brush; the text then leaves the blue ground
    // visible around its letters.
    c.Brush.Style = bsClear;
    c.Font.Name = "Arial";
    // Negative as in the Windows API: the height of the characters themselves, without the
    // internal leading.
    c.Font.Height = -96;
    c.Font.Style = fsBold;
    c.Font.Color = clWhite;
    const std::string title = "Vistrel";
    // TextWidth measures with the current font, so name, height and style must be set before the
    // line is centred.
    c.TextOut((W - c.TextWidth(title)) / 2, 180, title);
    c.Font.Height = -36;
    c.Font.Style = 0;
    c.Font.Color = RGBColor(250, 210, 40);
    const std::string line = "Bilder zeigen, Schritt für Schritt";
    c.TextOut((W - c.TextWidth(line)) / 2, 330, line);
    return b;
}

TBitmap Circles() {
    TBitmap b = NewPicture();
    const TColor colours[] = {clRed, RGBColor(0, 160, 0), clBlue, RGBColor(240, 200, 0)};
    for (int32_t y = 0; y < H; ++y) {
        for (int32_t x = 0; x < W; ++x) {
            TColor c = clWhite;
            for (int i = 0; i < 4; ++i) {
                // The centres are (160, 240), (320, 360), (480, 240) and (640, 360).
                const int cx = 160 + i * 160, cy = 300 + (i % 2 ? 60 : -60);
                // Compares squares and so needs no root. Neighbouring centres are 200 apart and
                // the radius is 110, so the circles overlap; the loop runs on after a hit, which
                // puts the later circle on top.
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < 110 * 110) {
                    c = colours[i];
                }
            }
            b.SetPixel(x, y, c);
        }
    }
    return b;
}

// Fields not set here keep the defaults of TPicInfoObject. The names carry no folder, as the show
// is saved beside its pictures.
TPicInfoObject Entry(const std::string& fileName, const std::string& comment) {
    TPicInfoObject entry;
    entry.FileName = fileName;
    entry.Comment = comment;
    return entry;
}

} // namespace

int main(int argc, char** argv) {
    StartUpEngine();
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_demo_show OUTDIR ICON METAFILE\n");
        return 2;
    }
    // Must come before the application object, which picks its platform plugin when it is built.
    // Offscreen lets the program run without a display; the 0 keeps a value the user has already
    // set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    namespace fs = std::filesystem;
    const fs::path out = argv[1];
    try {
        fs::create_directories(out);
        SavePictureFile(ColourWheel(), (out / "Farbkreis.jpg").string());
        SavePictureFile(Gradient(), (out / "Verlauf.bmp").string());
        SavePictureFile(Checkerboard(), (out / "Schachbrett.pcx").string());
        SavePictureFile(Lettering(), (out / "Schrift.tga").string());
        SavePictureFile(Circles(), (out / "Kreise.png").string());
        // Without overwrite_existing a second run into the same folder would throw here.
        fs::copy_file(argv[2], out / "Symbol.ico", fs::copy_options::overwrite_existing);
        fs::copy_file(argv[3], out / "Formen.emf", fs::copy_options::overwrite_existing);

        TVistrel show;
        show.Pause = 4000;
        show.Add(Entry("Schrift.tga", "Willkommen bei Vistrel!"));
        show.Add(Entry("Farbkreis.jpg", "Ein Farbkreis als JPEG-Bild"));
        show.Add(Entry("Verlauf.bmp", "Ein Farbverlauf als BMP-Bild"));
        TPicInfoObject crossed =
            Entry("Kreise.png", "Dieses Bild ist ausgekreuzt und wird übersprungen.");
        crossed.ShowImage = false;
        show.Add(crossed);
        show.Add(Entry("Schachbrett.pcx", "Ein Schachbrett als PCX-Bild & mehr"));
        TPicInfoObject icon = Entry("Symbol.ico", "Ein Symbol, in der Mitte und nicht vergrößert");
        icon.ZoomImage = false;
        icon.BgColor = RGBColor(30, 30, 30);
        show.Add(icon);
        show.Add(Entry("Formen.emf", "Eine Vektorgrafik (EMF)"));
        // Exit code 1 stands for a show that could not be saved as well as for an exception, 2 for
        // a wrong number of arguments.
        if (!show.SaveToFile((out / "Demo.vsq").string())) {
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_demo_show: %s\n", e.what());
        return 1;
    }
    return 0;
}
