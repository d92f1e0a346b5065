// The application's own name, shown as the caption of message boxes that give none.

#include "resources/ResourceTable.h"

namespace {

const Resources::ResourceTable kApplication{"application", {}, {}, {}, "KivoraUI"};
const Resources::ResourceRegistrar kRegistrar(kApplication);

} // namespace
