/*
 * Holds the parts of the checked casts that need the full array and exception classes, so the
 * header's templates can do with forward declarations.
 */
#include "framework/ObjectAs.h"

#include "framework/StandardException.h"
#include "platform/pellix/CGenericObjectArray.h"

#include <string>

namespace ObjectAsDetail {

void ThrowNotOfClass(const char* function, const CGenericObject* object)
{
    // A null object has no description to ask for, so it gets fixed words; an object described as
    // Pump appears in the message as "Pump", quotes included.
    const std::string what =
        object == nullptr ? std::string("no object") : "\"" + std::string(object->GetDescription().GetString()) + "\"";
    throw Vantel::Exception::StandardException(function, what + " is not of the page's class", 0, true);
}

std::vector<CGenericObject*> ElementsOf(const CGenericObjectArray& objects)
{
    return {objects.begin(), objects.end()};
}

} // namespace ObjectAsDetail
