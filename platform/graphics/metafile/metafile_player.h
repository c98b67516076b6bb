#pragma once
// The two metafile players: they read the records of a parsed metafile and draw them through
// a MetafileDC, so that the frame of the picture fills the target rectangle.

#include <QPainter>
#include <QPolygonF>
#include <QRectF>

#include "platform/graphics/metafile/metafile_format.h"

namespace vistrel {

void PlayWmf(const MetafileContent& content, QPainter& painter, const QRectF& target);
void PlayEmf(const MetafileContent& content, QPainter& painter, const QRectF& target);

// Hands each record to handle with a reader over its bytes; a record too short for what it
// should hold is passed over, as is every record handle does not know.
template <class Handler> void ForEachRecord(const MetafileContent& content, Handler&& handle) {
    for (const MetafileRecord& record : content.Records) {
        try {
            handle(record, RecordReader(content.RecordBytes(record)));
        } catch (const ShortRecord&) {
        }
    }
}

// count points of two coordinates each (pointBytes 4: 16-bit, 8: 32-bit) from at; refuses,
// before reading, a count that does not fit into the record.
QPolygonF ReadPoints(const RecordReader& r, size_t at, uint64_t count, size_t pointBytes);

} // namespace vistrel
