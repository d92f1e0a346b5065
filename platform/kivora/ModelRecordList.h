#pragma once
// A list of small records (a supply type's quantities) as one value of its owner's field list: each record declares
// its values once in AddParts, which copies, compares, saves and prints it.

#include "platform/pellix/CVantelArchive.h"
#include "platform/pellix/CompoundValue.h"
#include "platform/pellix/ObjectFieldList.h"

#include <cstddef>
#include <vector>

template <class Record> class ModelRecordList : public CompoundValue
{
public:
    std::vector<Record>& GetRecords() { return m_records; }
    const std::vector<Record>& GetRecords() const { return m_records; }

    void AddParts(ObjectFieldList& parts) override
    {
        for (Record& record : m_records)
            record.AddParts(parts);
    }
    void Transfer(CVantelArchive& archive) override
    {
        if (archive.IsStoring()) {
            archive.WriteCount(m_records.size());
            for (Record& record : m_records)
                PartsOf(record).Transfer(archive);
            return;
        }
        // Read one by one: the count is bounded by the file's size, not by what a record takes in memory.
        std::vector<Record> records;
        for (std::size_t count = archive.ReadCount(); count > 0; --count)
            PartsOf(records.emplace_back()).Transfer(archive);
        m_records = std::move(records);
    }
    void AppendElement() override { m_records.emplace_back(); }
    void Assign(const CompoundValue& source) override
    {
        m_records = static_cast<const ModelRecordList&>(source).m_records;
    }
    bool IsEqualTo(const CompoundValue& other) const override
    {
        auto& mine = const_cast<std::vector<Record>&>(m_records);
        auto& theirs = const_cast<std::vector<Record>&>(static_cast<const ModelRecordList&>(other).m_records);
        if (mine.size() != theirs.size()) return false;
        // Only read through the pointers the lists hand out.
        for (std::size_t i = 0; i < mine.size(); ++i)
            if (!ObjectFieldList::AreEqual(PartsOf(mine[i]), PartsOf(theirs[i]))) return false;
        return true;
    }

private:
    static ObjectFieldList PartsOf(Record& record)
    {
        ObjectFieldList parts;
        record.AddParts(parts);
        return parts;
    }

    std::vector<Record> m_records;
};
