/*
 * Stores the frame and primitives as bare pointers, without looking for duplicates, and appends a
 * line to RenderCallRecord at each building step.
 */
#include "platform/zantor/VISUAL.h"

#include "platform/zantor/RenderCallRecord.h"

void VISUAL::Initialise()
{
    RenderCallRecord::Write("VISUAL::Initialise");
}

void VISUAL::AttachToFrame(FRAME& frame)
{
    m_frame = &frame;
    RenderCallRecord::Write("VISUAL::AttachToFrame");
}

void VISUAL::AddPrimitive(VISUAL& primitive)
{
    m_primitives.push_back(&primitive);
    RenderCallRecord::Write("VISUAL::AddPrimitive");
}

void VISUAL::Complete(VISUAL&)
{
    RenderCallRecord::Write("VISUAL::Complete");
}
