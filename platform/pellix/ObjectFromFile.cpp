#include "platform/pellix/ObjectFromFile.h"

namespace {

// Touched for every object made, so reached directly rather than through the dynamic loader's lookup (the library
// is linked into its programs, never opened later).
[[gnu::tls_model("initial-exec")]] thread_local bool t_armed = false;

} // namespace

ObjectFromFile::ObjectFromFile()
{
    t_armed = true;
}

ObjectFromFile::~ObjectFromFile()
{
    t_armed = false;
}

bool ObjectFromFile::Claim()
{
    bool& armed = t_armed;
    const bool claimed = armed;
    armed = false;
    return claimed;
}
