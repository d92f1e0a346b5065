/*
 * Defines the virtual destructor through which owners holding base pointers free derived entities.
 */
#include "platform/welbric/DXF_Object.h"

DXF_Object::~DXF_Object() = default;
