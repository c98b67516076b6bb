#pragma once
// Where the picture goes on the page: the margins the fitting options give, the rectangles
// of the page drawing in preview and printer pixels, and the preview's size.

#include <cstdint>
#include <optional>
#include <string>

#include "editor/print/printer_tool.h"
#include "platform/numbers.h"
#include "platform/types.h"

namespace vistrel {

// The four page margins in centimetres.
struct TPageMargins {
    Extended Left = 2.5;
    Extended Top = 2.5;
    Extended Right = 2.5;
    Extended Bottom = 2.5;
};

// The fitting options of the print window's check boxes.
struct TLayoutOptions {
    bool Stretch = false;
    bool SameBorders = true;
    bool KeepProportions = false;
    bool Center = false;
};

// The margins for the picture (its size in pixels): as typed without Stretch; otherwise
// fitted to the page, all alike (the widest strip) with SameBorders or each its own strip,
// keeping the picture's proportions when asked and centring it as far as the strips allow.
// A fitted layout lies in the printable area. A picture without a size fills the area.
TPageMargins LayOutPage(const TPrinterMetrics& Metrics, const TLayoutOptions& Options,
                        int32_t PictureWidth, int32_t PictureHeight, const TPageMargins& Typed);

// Whether the margins leave the picture a width and a height on the paper.
bool MarginsLeaveRoom(const TPrinterMetrics& Metrics, const TPageMargins& Margins);

// The page drawing's picture rectangle in a Width x Height drawing area: the whole paper
// for the preview, the printable area for the printer (whose origin is its corner). Empty
// when the area or the margins leave no room.
TRect PagePictureRect(const TPrinterMetrics& Metrics, const TPageMargins& Margins, int32_t Width,
                      int32_t Height, bool Preview);

// The printable area's outline in a preview of Width x Height.
TRect PreviewPrintableRect(const TPrinterMetrics& Metrics, int32_t Width, int32_t Height);

struct TPreviewSize {
    int32_t Width = 0;
    int32_t Height = 0;
};

// The preview page in a box of BoxWidth x BoxHeight, with the paper's proportions: a
// landscape page fills the box's width, a portrait one its height. Nothing without paper.
std::optional<TPreviewSize> PreviewPageSize(const TPrinterMetrics& Metrics, int32_t BoxWidth,
                                            int32_t BoxHeight);

// "Papiergröße: 21,00 x 29,70 cm".
std::string PaperSizeText(const TPrinterMetrics& Metrics, char DecimalSeparator);

} // namespace vistrel
