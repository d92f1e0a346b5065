#pragma once
// A growable array of strings, indexed from 0; an index outside the array raises CInvalidArgException.

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

#include <vector>

class CStringArray : public CObject
{
public:
    CStringArray();
    ~CStringArray() override;
    CStringArray(const CStringArray&) = default;
    CStringArray& operator=(const CStringArray&) = default;

    INT_PTR GetSize() const;
    INT_PTR GetCount() const;
    BOOL IsEmpty() const;
    INT_PTR GetUpperBound() const;
    // Grows with empty strings or shrinks to newSize.
    void SetSize(INT_PTR newSize);

    const CString& GetAt(INT_PTR index) const;
    void SetAt(INT_PTR index, LPCTSTR text);
    CString& ElementAt(INT_PTR index);
    const CString& operator[](INT_PTR index) const;
    CString& operator[](INT_PTR index);
    const CString* GetData() const;
    CString* GetData();

    // Each answers the index of the (first) added element.
    INT_PTR Add(LPCTSTR text);
    INT_PTR Append(const CStringArray& other);
    void Copy(const CStringArray& other);
    // Index may be GetSize(), to append; beyond it the array grows with empty strings first.
    void InsertAt(INT_PTR index, LPCTSTR text, INT_PTR count = 1);
    void RemoveAt(INT_PTR index, INT_PTR count = 1);
    void RemoveAll();

private:
    std::size_t CheckedIndex(INT_PTR index) const;

    std::vector<CString> m_items;

    DECLARE_DYNAMIC(CStringArray)
};
