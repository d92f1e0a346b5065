#pragma once
// One demand line of an origin as the imported data gives it, before the host turns it into demand data of a model
// class.

namespace VantelDataImport {

struct ImportedDemandLine
{
    unsigned population = 0;
};

} // namespace VantelDataImport
