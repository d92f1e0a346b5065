/*
 * Keeps one list of calls for the whole process, created on first use and shared by writer, reader
 * and clearing.
 */
#include "platform/zantor/RenderCallRecord.h"

#include <utility>

namespace {

std::vector<std::string>& Record()
{
    static std::vector<std::string> calls;
    return calls;
}

} // namespace

void RenderCallRecord::Write(std::string call)
{
    Record().push_back(std::move(call));
}

const std::vector<std::string>& RenderCallRecord::Calls()
{
    return Record();
}

void RenderCallRecord::Clear()
{
    Record().clear();
}
