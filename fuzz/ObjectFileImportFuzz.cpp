// Imports arbitrary bytes as an object file, the way the data-clones editor does: the first byte chooses the class
// of the editor's current type among the project's model classes, the rest is the file. Any refusal is fine; a crash,
// a sanitizer report, a leak or an unbounded allocation is not, and an object imported whole must export and import
// again to an equal object. Its references then go through the editor's resolution against the project, after which
// none is left waiting.

#include "framework/ObjectFile.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/MemoryFile.h"
#include "platform/pellix/CSmartTimeClass.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<CGenericObject> Create(const CSmartTimeClass& smartClass)
{
    return std::unique_ptr<CGenericObject>(dynamic_cast<CGenericObject*>(smartClass.CreateObject()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CProjectDatabase project;
    if (size == 0) return 0;
    const CSmartTimeClass& smartClass =
        *project.GetClassAt(static_cast<INT_PTR>(data[0] % project.GetClassCount()))->GetSmartTimeClass();

    MemoryFile file(data + 1, size - 1);
    const std::unique_ptr<CGenericObject> imported = Create(smartClass);
    if (ObjectFile::Read(file, smartClass, *imported) != ObjectFileResult::Ok) return 0;

    MemoryFile exported;
    if (!ObjectFile::Write(exported, smartClass, *imported)) std::abort();
    exported.SeekToBegin();
    const std::unique_ptr<CGenericObject> again = Create(smartClass);
    if (ObjectFile::Read(exported, smartClass, *again) != ObjectFileResult::Ok || !again->IsEqualTo(*imported))
        std::abort();
    ObjectFile::ResolveReferences(*imported, project);
    if (!ObjectFile::ResolveReferences(*imported, project).empty()) std::abort();
    return 0;
}
