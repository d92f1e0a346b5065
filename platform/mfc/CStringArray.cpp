/*
 * Wraps a std::vector of CString in an array interface with signed indexes. Element access passes
 * through one range check that raises an exception, while insertion and removal check their own
 * ranges because they also accept the end position. Text arrives as C strings and is copied into
 * elements, null becoming an empty string. References and pointers handed out refer to the
 * vector's own storage, so a call that changes the size can invalidate them.
 */
#include "platform/mfc/CStringArray.h"

#include "platform/mfc/CException.h"

IMPLEMENT_DYNAMIC(CStringArray, CObject)

CStringArray::CStringArray() = default;

CStringArray::~CStringArray() = default;

INT_PTR CStringArray::GetSize() const
{
    return static_cast<INT_PTR>(m_items.size());
}

INT_PTR CStringArray::GetCount() const
{
    return GetSize();
}

BOOL CStringArray::IsEmpty() const
{
    return m_items.empty();
}

// The last valid index, which is -1 for an empty array, so a loop up to and including it runs zero
// times.
INT_PTR CStringArray::GetUpperBound() const
{
    return GetSize() - 1;
}

void CStringArray::SetSize(INT_PTR newSize)
{
    if (newSize < 0) AfxThrowInvalidArgException();
    m_items.resize(static_cast<std::size_t>(newSize));
}

// The sign is tested before the cast, since a negative index would become a huge unsigned one.
std::size_t CStringArray::CheckedIndex(INT_PTR index) const
{
    if (index < 0 || index >= GetSize()) AfxThrowInvalidArgException();
    return static_cast<std::size_t>(index);
}

const CString& CStringArray::GetAt(INT_PTR index) const
{
    return m_items[CheckedIndex(index)];
}

void CStringArray::SetAt(INT_PTR index, LPCTSTR text)
{
    m_items[CheckedIndex(index)] = text;
}

CString& CStringArray::ElementAt(INT_PTR index)
{
    return m_items[CheckedIndex(index)];
}

const CString& CStringArray::operator[](INT_PTR index) const
{
    return GetAt(index);
}

CString& CStringArray::operator[](INT_PTR index)
{
    return ElementAt(index);
}

const CString* CStringArray::GetData() const
{
    return m_items.data();
}

CString* CStringArray::GetData()
{
    return m_items.data();
}

INT_PTR CStringArray::Add(LPCTSTR text)
{
    m_items.emplace_back(text);
    return GetUpperBound();
}

// The old size is taken before the insertion because that is where the first new element lands.
INT_PTR CStringArray::Append(const CStringArray& other)
{
    const INT_PTR first = GetSize();
    m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
    return first;
}

void CStringArray::Copy(const CStringArray& other)
{
    m_items = other.m_items;
}

// With 2 elements, inserting at 5 first grows the array to 5, leaving 2 to 4 empty, and then
// places the text at 5. That growth happens even when count is 0.
void CStringArray::InsertAt(INT_PTR index, LPCTSTR text, INT_PTR count)
{
    if (index < 0 || count < 0) AfxThrowInvalidArgException();
    if (index > GetSize()) SetSize(index);
    m_items.insert(m_items.begin() + index, static_cast<std::size_t>(count), CString(text));
}

// The whole range must exist; it is not clamped. With 5 elements, (3, 2) removes the last two and
// (4, 2) raises an exception. A count of 0 is allowed even at the end.
void CStringArray::RemoveAt(INT_PTR index, INT_PTR count)
{
    if (index < 0 || count < 0 || index + count > GetSize()) AfxThrowInvalidArgException();
    m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
}

void CStringArray::RemoveAll()
{
    m_items.clear();
}
