#pragma once
// The masked edit inside the time control: one or more times of day shown as two-character fields laid out by a
// format ("HH:mm:ss", "[HH0:mm0:ss0 --- HH1:mm1:ss1]"), edited a field at a time and kept in allowed intervals.

#include "platform/mfc/CMFCMaskedEdit.h"
#include "platform/mfc/CTime.h"
#include "platform/win/WinDateTime.h"

#include <boost/date_time/posix_time/ptime.hpp>
#include <boost/numeric/interval.hpp>

#include <boost/any.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace boost::xpressive {
template <typename BidiIter> struct basic_regex;
}

// What the time control's parent receives with DTN_DATETIMECHANGE: the change, then the index of the value that
// changed at the next 8-byte boundary.
struct TimeCtrlDateTimeChange
{
    NMDATETIMECHANGE change;
    alignas(8) std::uint64_t valueIndex;
};

class CTimeCtrlEditCtrl : public CMFCMaskedEdit
{
public:
    // A format naming a value index above this is refused: each index is a stored value.
    static constexpr std::size_t MaxValueIndex = 99;

    CTimeCtrlEditCtrl();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The index must be below the number of values (one more than the highest index the format names), else
    // std::out_of_range. GetTime: CAtlException(E_INVALIDARG) when the value is no CTime.
    ATL::CTime GetTime(std::size_t index) const;
    void SetTime(std::size_t index, ATL::CTime time);
    // std::runtime_error "boost::interval: empty interval created" when max is before min; nothing changes then.
    void SetTimeRange(std::size_t index, ATL::CTime min, ATL::CTime max);
    std::size_t GetTimeCount() const;
    void RestoreSelectedText();

    // A named property as stored ("Format", "ArrowKeysEnabled", ...); empty for a name the class lacks.
    boost::any GetProperty(const std::string& name) const;
    bool GetArrowKeysEnabled() const;
    void PutArrowKeysEnabled(bool enabled);
    const std::string& GetFormat() const;
    // std::invalid_argument for a value index above MaxValueIndex, an underscore (the masked edit's input mark) or
    // a null character; the control keeps its former format then.
    void PutFormat(const std::string& format);

    // Sets the tab stops at the fields' first positions; the time control calls it once the window exists.
    void UpdateTabStops();

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnSetFocusR();
    afx_msg void OnKillFocus(CWnd* pNewWnd);

private:
    enum Kind
    {
        Hour12 = 0,
        Hour24 = 1,
        Minute = 2,
        Second = 3,
        AmPm = 4
    };
    // Closed spans of character positions, ordered along the line.
    using Span = boost::numeric::interval<
        int, boost::numeric::interval_lib::policies<boost::numeric::interval_lib::rounded_arith_exact<int>,
                                                    boost::numeric::interval_lib::checking_strict<int>>>;
    using TimeInterval = boost::numeric::interval<
        std::int64_t,
        boost::numeric::interval_lib::policies<boost::numeric::interval_lib::rounded_arith_exact<std::int64_t>,
                                               boost::numeric::interval_lib::checking_strict<std::int64_t>>>;
    struct SpanOrder
    {
        bool operator()(const Span& a, const Span& b) const;
    };
    struct Field
    {
        int kind;
        std::string mask;
        std::size_t valueIndex;
        // What the field's two characters may read after a keystroke.
        std::shared_ptr<const boost::xpressive::basic_regex<std::string::const_iterator>> pattern;
    };
    using FieldMap = std::map<Span, Field, SpanOrder>;

    void SetFormat(const std::string& format);
    void UpdateWindowText();
    void UpdateSelectedText();
    void SelectField(const Span& span);
    void PlaceCaret(int position);
    FieldMap::const_iterator FieldAt(int caret) const;
    bool AddTime(std::size_t index, int kind, int amount);
    bool Allowed(std::size_t index, const boost::posix_time::ptime& time) const;
    ATL::CTime GetCTime(std::size_t index) const;
    void SetCTime(std::size_t index, ATL::CTime time);
    void SendDateTimeChange(std::size_t index);
    std::string Line() const;

    bool m_arrowKeysEnabled = true;
    std::string m_format;
    std::vector<boost::posix_time::ptime> m_times;
    std::string m_mask;
    std::string m_inputTemplate;
    FieldMap m_fields;
    bool m_selectionPresent = false;
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
    std::vector<std::optional<TimeInterval>> m_allowed;

    DECLARE_DYNAMIC(CTimeCtrlEditCtrl)
    DECLARE_MESSAGE_MAP()
};
