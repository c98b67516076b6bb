/*
 * Turns a run of packed signed coordinate pairs from a record into a polygon.
 */
#include "platform/graphics/metafile/metafile_player.h"

namespace vistrel {

QPolygonF ReadPoints(const RecordReader& r, size_t at, uint64_t count, size_t pointBytes) {
    // The check comes before reserve, so that no memory is set aside for a count the record cannot
    // hold.
    if (!r.Has(at, static_cast<size_t>(count * pointBytes))) {
        throw ShortRecord();
    }
    QPolygonF points;
    points.reserve(static_cast<qsizetype>(count));
    for (uint64_t i = 0; i < count; ++i) {
        const size_t p = at + static_cast<size_t>(i) * pointBytes;
        if (pointBytes == 4) {
            points.append(QPointF(r.I16(p), r.I16(p + 2)));
        } else {
            points.append(QPointF(r.I32(p), r.I32(p + 4)));
        }
    }
    return points;
}

} // namespace vistrel
