#pragma once
// A list of entries held through an interface by shared pointers (a time analysis's metrics) as one value of its
// owner's field list. Entries of the object database's own kind declare their values in AddParts, which copies,
// compares, saves and prints them; an entry of another kind (or null) only the program can make, so it is compared
// by identity, shared by copies and left out of files.

#include "platform/pellix/CVantelArchive.h"
#include "platform/pellix/CompoundValue.h"
#include "platform/pellix/ObjectFieldList.h"

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <vector>

template <class Interface, class Entry> class SharedEntryList : public CompoundValue
{
public:
    using Entries = std::vector<boost::shared_ptr<Interface>>;

    Entries& GetEntries() { return m_entries; }
    const Entries& GetEntries() const { return m_entries; }

    void AddParts(ObjectFieldList& parts) override
    {
        for (const auto& entry : m_entries)
            if (Entry* own = dynamic_cast<Entry*>(entry.get())) own->AddParts(parts);
    }
    void Transfer(CVantelArchive& archive) override
    {
        if (archive.IsStoring()) {
            std::vector<Entry*> own;
            for (const auto& entry : m_entries)
                if (Entry* e = dynamic_cast<Entry*>(entry.get())) own.push_back(e);
            archive.WriteCount(own.size());
            for (Entry* entry : own)
                PartsOf(*entry).Transfer(archive);
            return;
        }
        // Read one by one: the count is bounded by the file's size, not by what an entry takes in memory.
        Entries entries;
        for (std::size_t count = archive.ReadCount(); count > 0; --count) {
            auto entry = boost::make_shared<Entry>();
            PartsOf(*entry).Transfer(archive);
            entries.push_back(std::move(entry));
        }
        m_entries = std::move(entries);
    }
    void AppendElement() override { m_entries.push_back(boost::make_shared<Entry>()); }
    // A copy gets entries of its own, so changing one object's entry leaves the other's.
    void Assign(const CompoundValue& source) override
    {
        Entries entries;
        for (const auto& entry : static_cast<const SharedEntryList&>(source).m_entries) {
            if (const Entry* own = dynamic_cast<const Entry*>(entry.get()))
                entries.push_back(boost::make_shared<Entry>(*own));
            else
                entries.push_back(entry);
        }
        m_entries = std::move(entries);
    }
    bool IsEqualTo(const CompoundValue& other) const override
    {
        const Entries& theirs = static_cast<const SharedEntryList&>(other).m_entries;
        if (m_entries.size() != theirs.size()) return false;
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            Entry* mine = dynamic_cast<Entry*>(m_entries[i].get());
            Entry* their = dynamic_cast<Entry*>(theirs[i].get());
            if (mine == nullptr || their == nullptr) {
                if (m_entries[i] != theirs[i]) return false;
            } else if (!ObjectFieldList::AreEqual(PartsOf(*mine), PartsOf(*their))) {
                return false;
            }
        }
        return true;
    }

private:
    // Only read through the pointers the list hands out.
    static ObjectFieldList PartsOf(Entry& entry)
    {
        ObjectFieldList parts;
        entry.AddParts(parts);
        return parts;
    }

    Entries m_entries;
};
