#include "platform/pellix/ObjectFromFile.h"

namespace {

thread_local bool t_armed = false;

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
