#pragma once
// What the rendering and CAD stand-ins were asked to do, in the order asked, one line a call: what they compute is
// their libraries' business, so callers are checked by the calls they make.

#include <string>
#include <vector>

class RenderCallRecord
{
public:
    static void Write(std::string call);
    static const std::vector<std::string>& Calls();
    static void Clear();
};
