// The categorised filter page's two forms: the standard controls and the attribute filter bar's script, which form a
// filter opens in, and the switch between them.

#include "routing/CCategorisedFilterPropertyPage.h"

#include "routing/CategorisedFilterString.h"

#include "platform/kivora/CFilterUtil.h"
#include "platform/kivora/CKivNamedFilter.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/resentity/CVornResEntityDataManagerBase.h"
#include "platform/utility/CNotificationChannelMessageQARef.h"
#include "platform/utility/CVantelCompiledLogicalExpression.h"
#include "platform/utility/CVantelEntityFilterManager.h"
#include "resources/tables/CategorisedFilterPage.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <exception>
#include <memory>

using namespace Resources::Control;

namespace {

constexpr const char* ErrorsQuestion =
    "The advanced filter has errors and cannot be represented in the standard filter interface.\nSwitching to the "
    "standard interface will result in an empty standard filter.\n\nDo you wish to switch to the standard filter "
    "interface?";
constexpr const char* TooComplex =
    "The advanced filter is too complex to be represented in the standard filter interface.\nPlease simplify the "
    "filter then try again, or continue with the advanced controls.";
constexpr const char* UnreadableStored =
    "The stored filter cannot be represented in the standard filter interface, so it is shown in the advanced "
    "controls.";

// Only outer blanks and letter case are ignored, so " True" equals "true", while a difference in
// inner spacing still counts as a change.
bool EqualTrimmedNoCase(const std::string& first, const std::string& second)
{
    return boost::iequals(boost::algorithm::trim_copy(first), boost::algorithm::trim_copy(second));
}

} // namespace

// Picks the form from the stored string and the advanced argument, then fills only that form. It
// relies on m_filterMethod, m_filterString and m_filterTypeChoice being set beforehand.
void CCategorisedFilterPropertyPage::InitialiseFilterMethod(bool advanced)
{
    if (IsNamedFilterMode()) {
        CheckRadioButton(IDC_CATFILTER_NAMED, IDC_CATFILTER_USER_DEFINED,
                         m_filterTypeChoice == e_namedFilter ? IDC_CATFILTER_NAMED : IDC_CATFILTER_USER_DEFINED);
        m_namedFilterCombo.SetSelectedObject(m_namedFilter);
    }
    // A stored filter the trees cannot show opens as its script, so nothing of it is lost to an empty selection.
    const bool showable = IsShowableInStandard(m_filterString);
    if (advanced || !showable) {
        m_bar.SetFilterString(CString(m_filterString.c_str()));
        m_bar.SetDocument(GetDocument());
        m_advancedMode = true;
        UpdateUI();
        // Told only when the sheet asked for the standard form and the string has the simple form
        // but its names could not be placed. A string that is not simple opens in the bar without
        // a message.
        if (!advanced && CFilterUtil::IsSimpleFilter(m_filterString))
            AfxMessageBox(UnreadableStored, MB_ICONEXCLAMATION);
    } else {
        // The attribute data goes first because reading the string may replace m_filterMethod and
        // fills the list that TellMissingNames reports.
        RefreshAttributeData(m_filterString);
        RefreshFilterMethod();
        m_advancedMode = false;
        UpdateUI();
        TellMissingNames();
    }
    m_methodInitialised = true;
}

// The answer depends on m_filterMethod as well as on the string: names are tried only for the
// selected-attributes method and a non-empty string. With e_filterAll, for example, passing
// IsSimpleFilter is enough. The reading is a trial and is dropped, so the page stays unchanged.
bool CCategorisedFilterPropertyPage::IsShowableInStandard(const std::string& filter) const
{
    if (!CFilterUtil::IsSimpleFilter(filter)) return false;
    CategorisedFilterString::Reading reading;
    return m_filterMethod != CKivFilterBase::e_filterSelectedAttributes || filter.empty() ||
           CategorisedFilterString::Read(filter, m_filterMethod, m_categories, reading);
}

void CCategorisedFilterPropertyPage::TellMissingNames() const
{
    if (m_missingNames.empty()) return;
    std::string names;
    for (const std::string& name : m_missingNames)
        names += "\n" + name;
    const std::string text = "The stored filter names objects that the filter interface cannot show:" + names +
                             "\n\nThe stored filter keeps them until the filter is changed.";
    AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION);
}

void CCategorisedFilterPropertyPage::SwitchFilterMethod(bool toAdvanced)
{
    // Taken before m_advancedMode changes, so it comes from the form being left: the script on the
    // way to standard, the controls or the stored string on the way to advanced.
    std::string filter = GetFilterString();
    if (toAdvanced) {
        // Logic matters only between categories. Objects of one category pass with
        // e_logicNotChosen, while objects of two categories stop the switch until AND or OR is
        // picked.
        if (m_filterMethod == CKivFilterBase::e_filterSelectedAttributes && m_logicMethod != e_logicAnd &&
            m_logicMethod != e_logicOr && CountSelectedAttributeTypes() > 1) {
            AfxMessageBox(
                "Before switching to advanced filtering, please specify a logic combination method (AND, OR).",
                MB_ICONSTOP);
            return;
        }
        // These two methods become constant scripts, which the way back recognises and turns into
        // the same methods again.
        if (m_filterMethod == CKivFilterBase::e_filterAll) filter = "true";
        if (m_filterMethod == CKivFilterBase::e_filterNone) filter = "false";
        // m_filterString keeps the stored text, and the standard form returns that text while no
        // change flag is set. Setting the flags makes GetFilterString build from the controls
        // after a later switch back.
        if (!EqualTrimmedNoCase(filter, m_filterString)) m_logicChanged = m_attributesChanged = true;
        m_bar.SetFilterString(CString(filter.c_str()));
        m_bar.SetDocument(GetDocument());
        m_advancedMode = true;
        UpdateUI();
        return;
    }

    // The method is taken only once every check passed: a refused switch leaves the page as it was.
    std::int32_t method = m_filterMethod;
    const CVornResEntityDataManagerBase* manager = m_bar.GetEntityDataManager();
    const auto* compiler = manager != nullptr ? manager->GetEntityFilterManager() : nullptr;
    // With an empty script or no compiler at hand, the checks are skipped and the method stays the
    // one shown.
    if (!filter.empty() && compiler != nullptr) {
        std::unique_ptr<Vantel::Utility::EntityFilter::CVantelCompiledLogicalExpression> expression;
        try {
            // After a failure answered with Yes, expression stays null. The QA below is then
            // passed over, so the user is not asked the same question twice.
            expression = compiler->CreateExpression(filter);
        } catch (const std::exception&) {
            // Any failure to compile is an error of the script, whatever the compiler threw.
            if (AfxMessageBox(ErrorsQuestion, MB_ICONSTOP | MB_YESNO) != IDYES) return;
        }
        if (expression != nullptr) {
            Vantel::Utility::Notification::CNotificationChannelMessageQARef message(0, std::string(), 0);
            // QA checks a script that compiled against the model's data, and the question appears
            // only when it fails.
            if (!expression->QA(manager->GetSimulationObjectsQAProvider(), manager->GetSpatialObjectsDataProvider(),
                                manager->GetEntityAttributeDefinition(), message) &&
                AfxMessageBox(ErrorsQuestion, MB_ICONSTOP | MB_YESNO) != IDYES)
                return;
        }
        // For example, " TRUE " gives e_filterAll and "false" gives e_filterNone; any other script
        // is taken as selected attributes and must then be readable as such.
        const std::string trimmed = boost::algorithm::trim_copy(filter);
        method = boost::iequals(trimmed, "true")    ? CKivFilterBase::e_filterAll
                 : boost::iequals(trimmed, "false") ? CKivFilterBase::e_filterNone
                                                    : CKivFilterBase::e_filterSelectedAttributes;
    }
    const std::int32_t shownMethod = m_filterMethod;
    // Set before the test because IsShowableInStandard reads the member; a refusal puts the shown
    // method back.
    m_filterMethod = method;
    if (!IsShowableInStandard(filter)) {
        m_filterMethod = shownMethod;
        AfxMessageBox(TooComplex, MB_ICONEXCLAMATION);
        return;
    }
    // Without the flags, the standard form would return the old stored string and the edits made
    // in the script would be lost.
    if (!EqualTrimmedNoCase(filter, m_filterString)) m_logicChanged = m_attributesChanged = true;
    m_advancedMode = false;
    RefreshAttributeData(filter);
    RefreshFilterMethod();
    UpdateUI();
}
