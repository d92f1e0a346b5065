// Loads objects from arbitrary bytes through CVantelArchive, both ways the library reads them: as an object file (the
// header, a class name, then the values into a new object of that class) and as objects tagged with their class.
// Any outcome is fine but a crash, a sanitizer report, a leak or an unbounded allocation.

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/MemoryFile.h"
#include "platform/pellix/CGenericObject.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "platform/pellix/CVantelArchive.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace {

// Arrays read from a file own what they read.
void Discard(CGenericObject* object)
{
    if (object == nullptr) return;
    if (CGenericObjectArray* array = object->IsArray()) array->RecurseDestroy();
    delete object;
}

void Attempt(const std::uint8_t* data, std::size_t size, const std::function<void(CVantelArchive&)>& read)
{
    try {
        MemoryFile file(data, size);
        CArchive archive(&file, CArchive::load);
        CVantelArchive vantel(archive, ".exp", false, false, true, CVantelArchive::defaultMajorVersion,
                              CVantelArchive::defaultMinorVersion);
        read(vantel);
    } catch (CException* failure) {
        failure->Delete();
    }
}

void ReadObjectFile(CVantelArchive& archive)
{
    CString className;
    archive >> className;
    const CSmartTimeClass* smartClass = CSmartTimeClass::FromClassName(className);
    if (smartClass == nullptr) return;
    std::unique_ptr<CGenericBaseClass> created(smartClass->CreateObject());
    auto* object = dynamic_cast<CGenericObject*>(created.get());
    if (object == nullptr) return;
    created.release();
    const std::unique_ptr<CGenericObject, void (*)(CGenericObject*)> owned(object, Discard);
    owned->SmartBase(archive);
}

void ReadTaggedObjects(CVantelArchive& archive)
{
    while (CGenericObject* object = archive.ReadObject(&CGenericObject::classCGenericObject))
        Discard(object);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Attempt(data, size, ReadObjectFile);
    Attempt(data, size, ReadTaggedObjects);
    return 0;
}
