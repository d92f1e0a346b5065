#pragma once
// The object tree by type with its class branches replaced by days, and optionally times of day below them, that
// the owner's extractors read from each object: the change log's entries listed per day, an entry that bundles
// several operations with one child item per operation. Branches and entries stand in the order they first come,
// and the arrays list the objects added themselves, so what the tree reads back are the caller's objects.

#include "controls/CGenericObjectTreeCtrlByType.h"

class IDateTimeExtractor;
class ISingleMultipleDeterminator;

class CDateBranchedGenericObjectTreeCtrl : public CGenericObjectTreeCtrlByType
{
public:
    // The three are the owner's and must outlive the tree.
    CDateBranchedGenericObjectTreeCtrl(IDateTimeExtractor* dateExtractor, IDateTimeExtractor* timeExtractor,
                                       ISingleMultipleDeterminator* determinator);

    // Both take effect for objects added afterwards.
    void SetGroupByTime(bool groupByTime);
    bool IsGroupByTime() const;
    void SetIncludeTimeInItemDescription(bool includeTime);
    bool IsIncludeTimeInItemDescription() const;

    // A title line of its own at the root, above the days. Null for a null object, an array, a check node or a tree
    // with categories; the existing item when the object is a title already.
    HTREEITEM AddTitularObject(CGenericObject* object);

    // Categories are not supported: with categories set, nothing is added.
    HTREEITEM AddObjectToParent(CGenericObject* object, CGenericObjectArray* branch) override;

protected:
    CGenericObjectArray* FindBranchForObject(CGenericObject* object) override;
    CGenericObjectArray* AddBranchForObject(CGenericObject* object) override;

private:
    // The first branch among the elements with the text, ignoring case; titles, which are no arrays, never match.
    static CGenericObjectArray* FindBranchNamed(const CString& text, const CGenericObjectArray& within);
    CGenericObjectArray* AddDateBranchForObject(const CString& day);
    CGenericObjectArray* AddTimeBranchForObject(const CString& time, CGenericObjectArray& dayBranch);
    CString DescribeItem(const CGenericObject& object) const;
    CString DayText(const CGenericObject& object) const;
    CString TimeText(const CGenericObject& object) const;

    IDateTimeExtractor* m_dateExtractor;
    IDateTimeExtractor* m_timeExtractor;
    ISingleMultipleDeterminator* m_determinator;
    bool m_groupByTime = false;
    bool m_includeTimeInItemDescription = false;
};
