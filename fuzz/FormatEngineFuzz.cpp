// Arbitrary format texts through the two format engines, as string-table texts and user formats reach them: the
// printf-style CString::Format with a number, a real and a text to format, and COleDateTime::Format with a fixed time.
// A format that asks for what is not there is refused with CInvalidArgException; anything else but a crash or
// undefined behaviour is fine.

#include "platform/mfc/CException.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CString.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    // The first byte picks the engine, so each sees the whole format.
    const std::string format(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        if (data[0] & 1) {
            const COleDateTime time(2026, 12, 27, 7, 42, 5);
            const CString text = time.Format(format.c_str());
            (void)text;
        } else {
            CString text;
            text.Format(format.c_str(), 42, -3.25, "North Exit");
        }
    } catch (CException* refused) {
        refused->Delete();
    }
    return 0;
}
