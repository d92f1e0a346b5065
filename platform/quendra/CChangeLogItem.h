#pragma once
// One entry of the project's change log: when it was made and the operations (records) it bundles, in the order
// they were done. The entry owns its records.

#include "platform/mfc/COleDateTime.h"
#include "platform/pellix/CGenericObject.h"
#include "platform/win/WinTypes.h"

#include <memory>
#include <vector>

class ChangeSubRecord;

class CChangeLogItem : public CGenericObject
{
public:
    // How a record is written: as a line of an entry's list, as its description, or as a tree item.
    enum StringStyle
    {
        e_listLine = 0,
        e_description = 1,
        e_treeItem = 2
    };

    // The picture of an entry in the change log's picture strip.
    static constexpr int LogicalId = 6;

    CChangeLogItem(const CString& description, const COleDateTime& timeStamp);
    CChangeLogItem(const CChangeLogItem&) = delete;
    CChangeLogItem& operator=(const CChangeLogItem&) = delete;
    ~CChangeLogItem() override;

    // Appends a record of the operation; its picture is that of the kind of object the operation touched.
    void AddSubRecord(const CString& description, int logicalId);

    const COleDateTime& GetTimeStamp() const;
    INT_PTR GetSubRecordCount() const;
    // Each throws std::out_of_range for an index that is not a record's.
    CString GetSubRecordString(INT_PTR index, StringStyle style) const;
    int GetSubRecordLogicalId(INT_PTR index) const;
    ChangeSubRecord* GetChangeSubRecord(INT_PTR index) const;

    int GetLogicalId() const override;

private:
    const ChangeSubRecord& Record(INT_PTR index) const;

    COleDateTime m_timeStamp;
    std::vector<std::unique_ptr<ChangeSubRecord>> m_records;
};
