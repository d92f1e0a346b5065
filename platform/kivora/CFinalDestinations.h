#pragma once
// The routing of a demand line: where its entities go, as links to their final destinations.

#include "platform/kivora/CLinking.h"

class CFinalDestinations : public CLinking
{
};
