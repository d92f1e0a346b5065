#pragma once
// The host's test conversion, so the data-clones editor's conversion path can be tried from a script: offered for
// entity types, its dialog (template 66900) turns a copy of the selected object into a new one named "NAME
// converted", which the editor lists beside the others. It converts nothing of substance.

#include "framework/CKivUIDataFactory.h"

namespace KivoraHost {

struct HostConversion
{
    static constexpr const char* MenuText = "To Entity Type (test)...";
    static constexpr UINT TemplateId = 66900;

    // The conversion record a document offers.
    static CKivUIDataFactory::Conversion Record();
};

} // namespace KivoraHost
