#pragma once
// Which object types each host application may edit. Every application may edit every type unless its host has
// withheld the type, as a reduced edition of an application does.

#include "platform/mfc/CString.h"

class CApplicationPermissions
{
public:
    // classKey is the persistence key of the type's class record.
    static bool ApplicationAllowsObjectType(int applicationId, const CString& classKey);

    // For the host (or a test) standing in for an application's edition.
    static void SetObjectTypeAllowed(int applicationId, const CString& classKey, bool allowed);
    static void AllowEveryObjectType();
};
