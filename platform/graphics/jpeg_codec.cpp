#include "platform/graphics/jpeg_codec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include <jerror.h>
#include <jpeglib.h>

#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"

namespace vistrel {

namespace {

// A progressive file may split its picture into many scans; more than any encoder makes
// only costs time, so such data counts as damaged.
constexpr int MaxScans = 1000;

// libjpeg reports errors by calling error_exit, which must not return: it jumps back to
// the setjmp of the running step. Everything with a destructor lives outside the steps, in
// the session objects below, so the jump skips only libjpeg's frames and trivial ones.
struct ErrorManager {
    jpeg_error_mgr pub; // first: libjpeg sees only this part
    std::jmp_buf jump;
    bool armed = false;
    int code = 0;
    std::exception_ptr pending; // an exception of the progress event, raised after the jump
};

struct ProgressMonitor {
    jpeg_progress_mgr pub; // first
    ErrorManager* err = nullptr;
    const TProgressEvent* event = nullptr;
    int reported = 0;
};

[[noreturn]] void JumpOut(ErrorManager& err) {
    if (!err.armed) {
        std::abort(); // a libjpeg call outside a step: a fault of this file
    }
    std::longjmp(err.jump, 1);
}

void ErrorExit(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    err->code = err->pub.msg_code;
    JumpOut(*err);
}

// Warnings are tolerated without a word.
void OutputMessage(j_common_ptr) {}

// A file that ends before its picture does is not a readable picture; other warnings (a
// stray marker, say) are tolerated as libjpeg does.
void EmitMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) {
        ErrorExit(info);
    }
    if (level < 0) {
        ++info->err->num_warnings;
    }
}

void ReportProgress(j_common_ptr info) {
    auto* monitor = reinterpret_cast<ProgressMonitor*>(info->progress);
    if (info->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MaxScans) {
        monitor->err->code = JERR_BAD_SCAN_SCRIPT;
        JumpOut(*monitor->err);
    }
    const jpeg_progress_mgr& p = monitor->pub;
    const long limit = std::max(p.pass_limit, 1L);
    const int passes = std::max(p.total_passes, 1);
    const long passPercent = std::clamp(p.pass_counter * 100 / limit, 0L, 100L);
    const int percent =
        static_cast<int>(std::clamp((p.completed_passes * 100L + passPercent) / passes, 0L, 100L));
    if (percent <= monitor->reported || !*monitor->event) {
        return;
    }
    monitor->reported = percent;
    bool failed = false;
    try {
        (*monitor->event)(psRunning, percent);
    } catch (...) {
        monitor->err->pending = std::current_exception();
        failed = true;
    }
    if (failed) {
        JumpOut(*monitor->err);
    }
}

// What both directions share: the error manager, the progress monitor and running a step.
class Session {
public:
    explicit Session(const TProgressEvent& progress) : progress_(progress) {
        std::memset(&err_.pub, 0, sizeof err_.pub);
        jpeg_std_error(&err_.pub);
        err_.pub.error_exit = ErrorExit;
        err_.pub.output_message = OutputMessage;
        err_.pub.emit_message = EmitMessage;
        std::memset(&monitor_.pub, 0, sizeof monitor_.pub);
        monitor_.pub.progress_monitor = ReportProgress;
        monitor_.err = &err_;
        monitor_.event = &progress_;
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs libjpeg calls; an error of the library ends the step and is raised here. The
    // step must create no object with a destructor.
    template <class Step> void Run(Step&& step) {
        if (!Guarded(step)) {
            err_.armed = false;
            if (err_.pending) {
                std::rethrow_exception(err_.pending);
            }
            throw EInvalidGraphic("JPEG-Fehler #" + std::to_string(err_.code));
        }
        err_.armed = false;
    }

    void Started() const {
        if (progress_) {
            progress_(psStarting, 0);
        }
    }
    void Ended() const {
        if (progress_) {
            progress_(psEnding, 100);
        }
    }

protected:
    void Attach(jpeg_common_struct* info) {
        info->err = &err_.pub;
        info->progress = &monitor_.pub;
    }
    jpeg_error_mgr* ErrorPart() { return &err_.pub; }

private:
    template <class Step> bool Guarded(Step& step) {
        err_.armed = true;
        if (setjmp(err_.jump) != 0) {
            return false;
        }
        step();
        return true;
    }

    const TProgressEvent& progress_;
    ErrorManager err_;
    ProgressMonitor monitor_;
};

// The library's structs, destroyed however a session ends (jpeg_destroy is safe on a
// zeroed or half-made struct as well).
struct DecompressStruct {
    DecompressStruct() { std::memset(&info, 0, sizeof info); }
    ~DecompressStruct() { jpeg_destroy_decompress(&info); }
    DecompressStruct(const DecompressStruct&) = delete;
    DecompressStruct& operator=(const DecompressStruct&) = delete;
    jpeg_decompress_struct info;
};

struct CompressStruct {
    CompressStruct() { std::memset(&info, 0, sizeof info); }
    ~CompressStruct() {
        jpeg_destroy_compress(&info);
        std::free(buffer); // the memory destination's block, made with malloc
    }
    CompressStruct(const CompressStruct&) = delete;
    CompressStruct& operator=(const CompressStruct&) = delete;
    jpeg_compress_struct info;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

uint64_t RoundUp(uint64_t value, int step) {
    const auto s = static_cast<uint64_t>(std::max(step, 1));
    return (value + s - 1) / s * s;
}

class Decompression : public Session {
public:
    Decompression(std::span<const uint8_t> data, const TProgressEvent& progress)
        : Session(progress) {
        info.err = ErrorPart();
        Run([&] {
            jpeg_create_decompress(&info);
            jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
        });
        Attach(reinterpret_cast<jpeg_common_struct*>(&info));
    }

    // Reads the header and refuses a picture beyond the pixel limit, or larger than the data
    // can hold: every block of every component takes at least one bit of the first scan
    // that holds it (no Huffman code is shorter).
    void ReadHeader(size_t dataBytes) {
        Run([&] { jpeg_read_header(&info, TRUE); });
        if (static_cast<uint64_t>(info.image_width) * info.image_height > TBitmap::MaxPixels) {
            throw EPictureTooLarge("JPEG-Fehler #" + std::to_string(JERR_IMAGE_TOO_BIG));
        }
        uint64_t blocks = 0;
        for (int c = 0; c < info.num_components; ++c) {
            const jpeg_component_info& component = info.comp_info[c];
            blocks += uint64_t{component.width_in_blocks} * component.height_in_blocks;
        }
        if (blocks > uint64_t{dataBytes} * 8) {
            throw EPictureTooLarge("JPEG-Fehler #" + std::to_string(JWRN_JPEG_EOF));
        }
    }

    // What libjpeg may allocate for the picture: a file of several scans keeps every
    // coefficient of the picture, as many as its header declares and no more, and a few
    // megabytes serve the rest. Beyond that the library stops with an error instead.
    void LimitMemory() {
        constexpr long WorkingBytes = 16L << 20;
        bool multipleScans = false;
        Run([&] { multipleScans = jpeg_has_multiple_scans(&info); });
        uint64_t coefficients = 0;
        if (multipleScans) {
            for (int c = 0; c < info.num_components; ++c) {
                const jpeg_component_info& component = info.comp_info[c];
                const uint64_t columns =
                    RoundUp(component.width_in_blocks, component.h_samp_factor);
                const uint64_t rows = RoundUp(component.height_in_blocks, component.v_samp_factor);
                coefficients += columns * rows * sizeof(JBLOCK);
            }
        }
        info.mem->max_memory_to_use = WorkingBytes + static_cast<long>(coefficients);
    }

private:
    DecompressStruct struct_;

public:
    jpeg_decompress_struct& info = struct_.info;
};

class Compression : public Session {
public:
    explicit Compression(const TProgressEvent& progress) : Session(progress) {
        info.err = ErrorPart();
        Run([&] {
            jpeg_create_compress(&info);
            jpeg_mem_dest(&info, &struct_.buffer, &struct_.size);
        });
        Attach(reinterpret_cast<jpeg_common_struct*>(&info));
    }

    std::span<const uint8_t> Output() const { return {struct_.buffer, struct_.size}; }

private:
    CompressStruct struct_;

public:
    jpeg_compress_struct& info = struct_.info;
};

uint8_t Product(unsigned a, unsigned b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

// CMYK rows to B,G,R. Files with an Adobe marker (as Photoshop writes them, also for YCCK)
// hold the inks inverted.
void CMYKToBGR(const uint8_t* cmyk, uint8_t* bgr, JDIMENSION width, bool inverted) {
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
        const unsigned flip = inverted ? 0 : 255;
        const unsigned c = cmyk[0] ^ flip, m = cmyk[1] ^ flip, y = cmyk[2] ^ flip,
                       k = cmyk[3] ^ flip;
        bgr[0] = Product(y, k);
        bgr[1] = Product(m, k);
        bgr[2] = Product(c, k);
    }
}

} // namespace

TJPEGHeader ReadJPEGHeader(std::span<const uint8_t> data) {
    const TProgressEvent none;
    Decompression d(data, none);
    d.ReadHeader(data.size());
    bool progressive = false;
    d.Run([&] { progressive = jpeg_has_multiple_scans(&d.info); });
    return TJPEGHeader{static_cast<int32_t>(d.info.image_width),
                       static_cast<int32_t>(d.info.image_height), progressive};
}

void DecodeJPEG(std::span<const uint8_t> data, const TJPEGDecodeOptions& options, TBitmap& out,
                const TProgressEvent& progress) {
    Decompression d(data, progress);
    d.ReadHeader(data.size());
    d.LimitMemory();
    jpeg_decompress_struct& info = d.info;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned>(options.ScaleDenominator);
    info.do_fancy_upsampling = options.Smoothing ? TRUE : FALSE;
    info.do_block_smoothing = options.Smoothing ? TRUE : FALSE;
    d.Run([&] { jpeg_calc_output_dimensions(&info); });

    d.Started();
    // A file of several scans is read whole here: one that ends early fails before the
    // picture's bitmap exists.
    d.Run([&] { jpeg_start_decompress(&info); });
    // Every row is written below, padding and all: the bitmap need not be cleared first.
    out.SetSize(0, 0);
    out.SetPixelFormat(pf24bit);
    out.SetSizeForOverwrite(static_cast<int32_t>(info.output_width),
                            static_cast<int32_t>(info.output_height));
    const size_t pixelBytes = static_cast<size_t>(info.output_width) * 3;
    const size_t padding = out.RowBytes() - pixelBytes;
    std::vector<uint8_t> cmykRow(cmyk ? static_cast<size_t>(info.output_width) * 4 : 0);
    const bool inverted = info.saw_Adobe_marker;
    d.Run([&] {
        while (info.output_scanline < info.output_height) {
            uint8_t* target = out.ScanLine(static_cast<int32_t>(info.output_scanline));
            JSAMPROW row = cmyk ? cmykRow.data() : target;
            if (jpeg_read_scanlines(&info, &row, 1) != 1) {
                break; // cannot happen with data in memory
            }
            if (cmyk) {
                CMYKToBGR(cmykRow.data(), target, info.output_width, inverted);
            }
            std::memset(target + pixelBytes, 0xFF, padding); // as a white bitmap has it
        }
        // Rows the data did not give stay white.
        for (JDIMENSION y = info.output_scanline; y < info.output_height; ++y) {
            std::memset(out.ScanLine(static_cast<int32_t>(y)), 0xFF, out.RowBytes());
        }
        if (info.output_scanline == info.output_height) {
            jpeg_finish_decompress(&info);
        }
    });
    d.Ended();
}

std::vector<uint8_t> EncodeJPEG(const TBitmap& bitmap, int quality, bool progressive,
                                const TProgressEvent& progress) {
    const TBitmap* source = &bitmap;
    TBitmap converted;
    if (bitmap.StorageBits() != 24) {
        converted = bitmap;
        converted.SetPixelFormat(pf24bit);
        source = &converted;
    }
    Compression c(progress);
    jpeg_compress_struct& info = c.info;
    info.image_width = static_cast<JDIMENSION>(source->Width());
    info.image_height = static_cast<JDIMENSION>(source->Height());
    info.input_components = 3;
    info.in_color_space = JCS_EXT_BGR;
    const int clamped = std::clamp(quality, 1, 100);

    c.Started();
    c.Run([&] {
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, clamped, TRUE);
        if (progressive) {
            jpeg_simple_progression(&info);
        }
        jpeg_start_compress(&info, TRUE);
        while (info.next_scanline < info.image_height) {
            JSAMPROW row =
                const_cast<uint8_t*>(source->ScanLine(static_cast<int32_t>(info.next_scanline)));
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
    });
    const std::span<const uint8_t> output = c.Output();
    std::vector<uint8_t> result(output.begin(), output.end());
    c.Ended();
    return result;
}

} // namespace vistrel
