// Feeds arbitrary bytes to archive loading: a count of steps, then per step a code choosing what to read (strings,
// counts with their bytes, numbers, objects of two small classes that hold strings, counted values and a link to
// another object). A damaged input may only end in CArchiveException; an input that loads completely must store and
// load again to the same objects.
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/MemoryFile.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

// Every record alive is listed, so what a failed load left behind is freed.
class FuzzRecord : public CObject
{
public:
    FuzzRecord() { Live().insert(this); }
    ~FuzzRecord() override { Live().erase(this); }

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_name;
            ar.WriteCount(m_values.size());
            for (const int value : m_values)
                ar << value;
            ar << m_link;
            return;
        }
        ar >> m_name;
        m_values.resize(ar.ReadCount());
        for (int& value : m_values)
            ar >> value;
        ar >> m_link;
    }

    static std::set<FuzzRecord*>& Live()
    {
        static std::set<FuzzRecord*> live;
        return live;
    }

    CString m_name;
    std::vector<int> m_values;
    FuzzRecord* m_link = nullptr; // not owned

    DECLARE_SERIAL(FuzzRecord)
};
IMPLEMENT_SERIAL(FuzzRecord, CObject, 1)

class FuzzLeaf : public FuzzRecord
{
public:
    void Serialize(CArchive& ar) override
    {
        FuzzRecord::Serialize(ar);
        if (ar.IsStoring())
            ar << m_weight;
        else
            ar >> m_weight;
    }

    double m_weight = 0;

    DECLARE_SERIAL(FuzzLeaf)
};
IMPLEMENT_SERIAL(FuzzLeaf, FuzzRecord, 2)

namespace {

// The top-level objects read, in order.
std::vector<CObject*> LoadSteps(CArchive& ar)
{
    std::vector<CObject*> objects;
    const DWORD_PTR steps = ar.ReadCount();
    for (DWORD_PTR i = 0; i < steps; ++i) {
        BYTE code = 0;
        ar >> code;
        switch (code % 6) {
        case 0: {
            CString text;
            ar >> text;
            break;
        }
        case 1: {
            std::vector<BYTE> bytes(ar.ReadCount());
            if (ar.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size())
                AfxThrowArchiveException(CArchiveException::endOfFile);
            break;
        }
        case 2:
            objects.push_back(ar.ReadObject(nullptr));
            break;
        case 3: {
            FuzzLeaf* leaf = nullptr;
            ar >> leaf;
            objects.push_back(leaf);
            break;
        }
        case 4: {
            int number = 0;
            double value = 0;
            bool flag = false;
            LONGLONG big = 0;
            ar >> number >> value >> flag >> big;
            break;
        }
        case 5:
            ar.Flush();
            break;
        }
    }
    return objects;
}

std::vector<BYTE> Store(const std::vector<CObject*>& objects)
{
    MemoryFile file;
    CArchive ar(&file, CArchive::store);
    ar.WriteCount(objects.size());
    for (const CObject* object : objects)
        ar << BYTE{2} << object;
    ar.Close();
    return file.Bytes();
}

// Class and name of each object, null ones included.
std::vector<std::string> Signature(const std::vector<CObject*>& objects)
{
    std::vector<std::string> signature;
    for (const CObject* object : objects)
        signature.push_back(object ? std::string(object->GetRuntimeClass()->m_lpszClassName) + " " +
                                         static_cast<const FuzzRecord*>(object)->m_name.GetString()
                                   : "null");
    return signature;
}

void DestroyAll()
{
    const std::set<FuzzRecord*> left = FuzzRecord::Live();
    for (FuzzRecord* record : left)
        delete record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<CObject*> objects;
    try {
        MemoryFile file(data, size);
        CArchive ar(&file, CArchive::load);
        objects = LoadSteps(ar);
    } catch (CException* e) {
        const bool archiveDamage = e->IsKindOf(RUNTIME_CLASS(CArchiveException));
        e->Delete();
        DestroyAll();
        if (!archiveDamage) std::abort();
        return 0;
    }

    // Everything loaded, so storing it must give an archive that loads again to the same objects.
    const std::vector<BYTE> stored = Store(objects);
    const std::vector<std::string> signature = Signature(objects);
    DestroyAll();
    try {
        MemoryFile file(stored.data(), stored.size());
        CArchive ar(&file, CArchive::load);
        if (Signature(LoadSteps(ar)) != signature) std::abort();
    } catch (CException* e) {
        e->Delete();
        std::abort();
    }
    DestroyAll();
    return 0;
}
