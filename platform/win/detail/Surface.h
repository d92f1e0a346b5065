#pragma once
// Where a device context's drawing lands: the record of what was drawn there and the picture it makes.

#include "platform/win/DrawingRecord.h"

namespace Headless::detail {

class Surface
{
public:
    virtual ~Surface() = default;

    virtual void Draw(DrawOp op) = 0;
    virtual const DrawingRecord& Recorded() const = 0;
    // The current picture, in surface coordinates.
    virtual const Picture& Painted() = 0;

    // The pixels of a rectangle of the picture; black outside it.
    Picture Read(const RECT& rect);
};

// A bitmap's pixels, painted as each operation arrives.
class BitmapSurface : public Surface
{
public:
    BitmapSurface(int width, int height);

    void Draw(DrawOp op) override;
    // Notes an operation whose pixels the canvas already holds.
    void Record(DrawOp op);
    const DrawingRecord& Recorded() const override { return m_record; }
    const Picture& Painted() override { return m_image; }
    Picture& Canvas() { return m_image; }

private:
    Picture m_image;
    DrawingRecord m_record;
};

// Whether an operation paints every pixel of a width x height surface opaquely, so what was drawn before is gone.
bool PaintsOver(const DrawOp& op, int width, int height);

} // namespace Headless::detail
