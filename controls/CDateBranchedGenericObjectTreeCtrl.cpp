/*
 * Sorts objects into branches by the text of their day and, if asked, by the text of their time
 * below that. The base class's AddObject drives it: FindBranchForObject looks for the branch,
 * AddBranchForObject makes what is missing, and AddObjectToParent puts the object's line under it.
 * Branches are told apart by their formatted text alone, so the two format strings decide which
 * objects stand together. New branches go through the base's InsertBranch, which records them so
 * that the base can free them later.
 */
#include "controls/CDateBranchedGenericObjectTreeCtrl.h"

#include "controls/IDateTimeExtractor.h"
#include "controls/ISingleMultipleDeterminator.h"

#include "platform/pellix/CGenericObjectSnapShotArray.h"
#include "platform/quendra/CChangeLogItem.h"

namespace {

// Pictures of the change log's strip.
constexpr int DayImage = 4;
constexpr int TimeImage = 5;
// The CRT writes "%#x" as the long date and "%X" as the time, both in the current locale.
// FindBranchNamed compares these texts, so a coarser format would merge branches and a finer one
// would split them.
constexpr const char* DayFormat = "%#x";
constexpr const char* TimeFormat = "%X";

CString Extracted(const IDateTimeExtractor* extractor, const CGenericObject& object, const char* format)
{
    // Without an extractor each object gets the same text, so they all share one branch at that
    // level.
    return extractor != nullptr ? extractor->ExtractDateTime(&object).Format(format) : CString();
}

} // namespace

CDateBranchedGenericObjectTreeCtrl::CDateBranchedGenericObjectTreeCtrl(IDateTimeExtractor* dateExtractor,
                                                                       IDateTimeExtractor* timeExtractor,
                                                                       ISingleMultipleDeterminator* determinator)
    : m_dateExtractor(dateExtractor), m_timeExtractor(timeExtractor), m_determinator(determinator)
{
}

void CDateBranchedGenericObjectTreeCtrl::SetGroupByTime(bool groupByTime)
{
    m_groupByTime = groupByTime;
}

bool CDateBranchedGenericObjectTreeCtrl::IsGroupByTime() const
{
    return m_groupByTime;
}

void CDateBranchedGenericObjectTreeCtrl::SetIncludeTimeInItemDescription(bool includeTime)
{
    m_includeTimeInItemDescription = includeTime;
}

bool CDateBranchedGenericObjectTreeCtrl::IsIncludeTimeInItemDescription() const
{
    return m_includeTimeInItemDescription;
}

HTREEITEM CDateBranchedGenericObjectTreeCtrl::AddTitularObject(CGenericObject* object)
{
    // An array among the titles would read as a category when the tree empties, and lose its contents.
    if (HasCategories() || object == nullptr || object->IsArray() != nullptr || IsCheckNode(object) ||
        GetSafeHwnd() == nullptr)
        return nullptr;
    CGenericObjectArray& titles = GetArray();
    // A title added twice keeps its one line; the root array is the record of what is there
    // already.
    if (titles.Find(object) >= 0) return GetItemByObject(nullptr, object);
    // TVI_LAST puts the title behind whatever stands at the root, so titles lead the days only
    // when they are added before the first dated object.
    const HTREEITEM item = InsertObjectItem(object, object->GetDescription(), TVI_ROOT, TVI_LAST);
    // Listed only once the item exists, so a failed insertion leaves no object in the array
    // without a line.
    if (item != nullptr) titles.Add(object);
    return item;
}

// Replaces the base's sorted insertion: items are appended in the order they come, and the branch
// must already have an item, since none is made here.
HTREEITEM CDateBranchedGenericObjectTreeCtrl::AddObjectToParent(CGenericObject* object, CGenericObjectArray* branch)
{
    if (HasCategories() || object == nullptr || branch == nullptr || IsCheckNode(object)) return nullptr;
    if (branch->Find(object) >= 0) return GetItemByObject(nullptr, object);
    const HTREEITEM parent = GetItemByObject(nullptr, branch);
    if (parent == nullptr) return nullptr;

    const auto* entry = dynamic_cast<const CChangeLogItem*>(object);
    const HTREEITEM item =
        InsertObjectItem(object, entry != nullptr ? DescribeItem(*object) : object->GetDescription(), parent, TVI_LAST);
    if (item == nullptr) return nullptr;
    branch->Add(object);
    // An entry that is not single gets one child line per sub-record, so three records give three
    // lines with indices 0 to 2. The lines carry the record as item data but enter neither an
    // array nor the base's item record, so GetItemByObject without a start does not find them.
    if (entry != nullptr && m_determinator != nullptr && !m_determinator->IsSingle(object)) {
        for (INT_PTR record = 0; record < entry->GetSubRecordCount(); ++record) {
            const int image = entry->GetSubRecordLogicalId(record);
            InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM,
                       entry->GetSubRecordString(record, CChangeLogItem::e_treeItem), image, image, 0, 0,
                       reinterpret_cast<LPARAM>(entry->GetChangeSubRecord(record)), item, TVI_LAST);
        }
    }
    // Brings the branch's own box up to date; AddObject does the same for the level above.
    if (IsAutoUpdateChecks()) SetParentCheck(item);
    return item;
}

CGenericObjectArray* CDateBranchedGenericObjectTreeCtrl::FindBranchForObject(CGenericObject* object)
{
    if (HasCategories() || object == nullptr) return nullptr;
    CGenericObjectArray* day = FindBranchNamed(DayText(*object), TreeInterface_GetDataArray());
    // With time grouping on, a day alone is not an answer: if the day exists but the time does
    // not, the result is null and AddBranchForObject is called next.
    if (day == nullptr || !m_groupByTime) return day;
    return FindBranchNamed(TimeText(*object), *day);
}

CGenericObjectArray* CDateBranchedGenericObjectTreeCtrl::AddBranchForObject(CGenericObject* object)
{
    // With categories no object is added, so no branch is made for one either.
    if (HasCategories() || object == nullptr || GetSafeHwnd() == nullptr) return nullptr;
    const CString dayText = DayText(*object);
    // The day is looked up again because the call may have come only for a missing time. A second
    // time on a known day must join that day and not start another.
    CGenericObjectArray* day = FindBranchNamed(dayText, GetArray());
    if (day == nullptr) day = AddDateBranchForObject(dayText);
    if (day == nullptr || !m_groupByTime) return day;
    const CString timeText = TimeText(*object);
    CGenericObjectArray* time = FindBranchNamed(timeText, *day);
    return time != nullptr ? time : AddTimeBranchForObject(timeText, *day);
}

CGenericObjectArray* CDateBranchedGenericObjectTreeCtrl::FindBranchNamed(const CString& text,
                                                                         const CGenericObjectArray& within)
{
    for (CGenericObject* element : within)
        if (CGenericObjectArray* branch = element->IsArray();
            branch != nullptr && branch->GetDescription().CompareNoCase(text) == 0)
            return branch;
    return nullptr;
}

CGenericObjectArray* CDateBranchedGenericObjectTreeCtrl::AddDateBranchForObject(const CString& day)
{
    auto* branch = new CGenericObjectSnapShotArray(day);
    // InsertBranch lists the branch only on success, so after a failure nothing else points to it
    // and it can be deleted here.
    if (InsertBranch(branch, GetArray(), DayImage, TVI_ROOT, TVI_LAST) != nullptr) return branch;
    delete branch;
    return nullptr;
}

CGenericObjectArray* CDateBranchedGenericObjectTreeCtrl::AddTimeBranchForObject(const CString& time,
                                                                                CGenericObjectArray& dayBranch)
{
    const HTREEITEM dayItem = GetItemByObject(nullptr, &dayBranch);
    auto* branch = new CGenericObjectSnapShotArray(time);
    // The day's item is tested first because a time branch has no other place to hang; without it
    // the new array is deleted and the caller gets null.
    if (dayItem != nullptr && InsertBranch(branch, dayBranch, TimeImage, dayItem, TVI_LAST) != nullptr) return branch;
    delete branch;
    return nullptr;
}

CString CDateBranchedGenericObjectTreeCtrl::DescribeItem(const CGenericObject& object) const
{
    // Under a time branch the prefix would only repeat the branch's text. Otherwise an object
    // described as "Moved" at 14:05:00 reads "14:05:00 - Moved" where the locale writes times that
    // way.
    if (m_groupByTime || !m_includeTimeInItemDescription) return object.GetDescription();
    CString text;
    text.Format("%s - %s", TimeText(object).GetString(), object.GetDescription().GetString());
    return text;
}

CString CDateBranchedGenericObjectTreeCtrl::DayText(const CGenericObject& object) const
{
    return Extracted(m_dateExtractor, object, DayFormat);
}

CString CDateBranchedGenericObjectTreeCtrl::TimeText(const CGenericObject& object) const
{
    return Extracted(m_timeExtractor, object, TimeFormat);
}
