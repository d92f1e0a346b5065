#pragma once
// The manager of result-entity data (entity attributes, filters over results). Sheets, pages and trees receive it
// from the host and pass it on.

class CVornResEntityDataManagerBase
{
public:
    virtual ~CVornResEntityDataManagerBase() = default;
};
