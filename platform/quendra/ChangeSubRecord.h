#pragma once
// One operation of a change-log entry: what was done, as the change log describes it, and the picture of the kind
// of object it was done to.

#include "platform/pellix/CGenericObject.h"

class ChangeSubRecord : public CGenericObject
{
public:
    ChangeSubRecord(const CString& description, int logicalId);

    int GetLogicalId() const override;

private:
    int m_logicalId;
};
