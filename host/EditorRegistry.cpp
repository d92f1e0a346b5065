#include "host/EditorRegistry.h"

#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/Entity_Type.h"
#include "profiles/CEntityTypePropertySheet.h"

namespace KivoraHost {

void RegisterEditors()
{
    CKivUIPropertyDefinitions& editors = *CKivUIPropertyDefinitions::GetInstance();
    editors.SetDefinition(&Entity_Type::classEntity_Type, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        return new CEntityTypePropertySheet;
    }));
}

} // namespace KivoraHost
