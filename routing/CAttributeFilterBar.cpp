/*
 * Lets the user build an entity-filter script from attribute terms or type it freely, and compiles
 * it to tell whether it is valid. A host creates the bar, gives it a document and then calls
 * Initialise, which fills the attribute list from the document's data manager. Each edit of the
 * script arrives as a change notification that recolours it, reads it into m_filterString and
 * clears m_filterValid; only a successful compile sets that flag again. The value list's items
 * point into m_valueEntries, so the two must be emptied and refilled together.
 */
#include "routing/CAttributeFilterBar.h"

#include "analysis/GetActivityDisplayName.h"
#include "analysis/ObjectTypeCodeTable.h"
#include "framework/CKivUIDataFactory.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "platform/mfc/WinRichEdit.h"
#include "platform/resentity/CVornResEntityDataManagerBase.h"
#include "platform/simulator/IEntityAttribute.h"
#include "platform/utility/CVantelCompiledLogicalExpression.h"
#include "platform/utility/EntityFilterQuotedName.h"
#include "platform/utility/ExpressionParsingException.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinPaint.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/AttributeFilterBar.h"

#include <boost/numeric/conversion/converter_policies.hpp>

#include <cstring>
#include <exception>
#include <initializer_list>
#include <string_view>
#include <variant>

using namespace Resources::Control;
using Vantel::Exception::ExpressionParsingException;
using Vantel::Simulator::IEntityAttribute;
using Vantel::Utility::EntityFilter::EntityFilterQuotedName;

IMPLEMENT_DYNCREATE(CAttributeFilterBar, CDialogBar)

BEGIN_MESSAGE_MAP(CAttributeFilterBar, CDialogBar)
ON_CBN_SELCHANGE(IDC_FILTERBAR_ATTRIBUTE, &CAttributeFilterBar::OnSelchangeAttribute)
ON_BN_CLICKED(IDC_FILTERBAR_ADD, &CAttributeFilterBar::OnAdd)
ON_EN_CHANGE(IDC_FILTERBAR_SCRIPT, &CAttributeFilterBar::OnChangeScript)
ON_BN_CLICKED(IDC_FILTERBAR_CHECK, &CAttributeFilterBar::OnCheckSyntax)
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

constexpr UINT_PTR ValidationTimerId = 2020;
constexpr UINT ValidationDelay = 750;

constexpr COLORREF FaultColour = RGB(192, 0, 0);
constexpr COLORREF ValidColour = RGB(0, 0, 0);
constexpr COLORREF NotValidatedColour = RGB(255, 0, 0);

// The empty entry stands for no negation: OnAdd then puts nothing before the term.
constexpr const char* kNegations[] = {"", "Not"};
constexpr const char* kOperators[] = {"=", "<", ">"};

// The kinds of spatial objects scripts name as "Kind:", coloured as names with the attributes.
constexpr const char* kObjectTypeNames[] = {"DelayPoint",
                                            "DirectionModifier",
                                            "Entrance",
                                            "Escalator",
                                            "EvacuationZone",
                                            "Exit",
                                            "FocalNode",
                                            "GateSide",
                                            "Group",
                                            "LevelEntrance",
                                            "LevelExit",
                                            "MesoscopicTransitZone",
                                            "Platform",
                                            "PopulatedZone",
                                            "Queue",
                                            "QueueGroup",
                                            "ServiceAsFinalDestination",
                                            "ServiceAsOrigin",
                                            "StairBottom",
                                            "StairTop",
                                            "Stairs",
                                            "Train",
                                            "TrainCarriage",
                                            "WaitingZone"};

// A further attribute whose values are targets.
constexpr std::uint32_t OtherTargetId = 0xA00000;

// Decides between the value list and the value edit. RefillValueControls and OnAdd both ask it, so
// the control shown is also the one read.
bool IsListed(std::uint32_t type)
{
    return type == IEntityAttribute::TextType || type == IEntityAttribute::CodeType ||
           type == IEntityAttribute::SpatialObjectType;
}

// A character that a line break alone may part from the next: neither white space nor punctuation of the
// language.
bool IsWordCharacter(char c)
{
    // strchr also finds the terminating null of its string, so a null character does not count as
    // a word character. Line breaks are not tested, because GetFilterString never passes one.
    return c != ' ' && c != '\t' && c != '\v' && c != '\f' && std::strchr("[]()=<>:\"", c) == nullptr;
}

// Copies by length, so a null character inside the text does not cut it short.
std::string Text(const CString& text)
{
    return std::string(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}

} // namespace

// The parent has a default value, so the run-time class can construct the bar without arguments.
CAttributeFilterBar::CAttributeFilterBar(CWnd*) {}

CAttributeFilterBar::~CAttributeFilterBar()
{
    StopValidationTimer();
}

BOOL CAttributeFilterBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
{
    // The base has to make the window first, since the two combos have no control to add strings
    // to before that. On failure the lists stay unfilled.
    if (!CDialogBar::Create(pParentWnd, nIDTemplate, nStyle, nID)) return FALSE;
    // The template carries no list items, so the bar gives the two fixed lists theirs.
    for (const char* negation : kNegations)
        m_negation.AddString(negation);
    for (const char* op : kOperators)
        m_operators.AddString(op);
    return TRUE;
}

void CAttributeFilterBar::SetDocument(CKivUIDataFactory* document)
{
    // The pointer is borrowed and never deleted here. Without a document the attribute list stays
    // empty and no script is compiled. A new document shows in the lists only after Initialise
    // runs again.
    m_dataManager = document != nullptr ? document->GetAttributeProvider() : nullptr;
}

void CAttributeFilterBar::Initialise()
{
    if (m_script.GetSafeHwnd() == nullptr) return;
    m_attributes.ResetContent();
    std::vector<std::string> names;
    if (m_dataManager != nullptr)
        for (const auto& attribute : m_dataManager->GetEntityAttributeDefinition().GetAttributes()) {
            if ((attribute->GetFlags() & IEntityAttribute::FilterableFlag) == 0) continue;
            // The script language uses the attribute name, while the list shows the display name;
            // OnAdd writes the former.
            names.push_back(attribute->GetAttributeName());
            const int item = m_attributes.AddString(attribute->GetDisplayName().c_str());
            // The item carries a pointer to the manager's attribute, which SelectedAttribute reads
            // back. The list does not own it, so Initialise must run again if the attributes are
            // replaced.
            m_attributes.SetItemDataPtr(item, attribute.get());
        }
    names.insert(names.end(), std::begin(kObjectTypeNames), std::end(kObjectTypeNames));
    m_script.m_dataProvider.SetNames(names);
    m_script.InitialiseFormat();
    // A rich edit control sends EN_CHANGE only when its event mask asks for it. From here on edits
    // reach OnChangeScript, and SetFilterString relies on that instead of calling ScriptEdited
    // itself.
    m_script.SetEventMask(m_script.GetEventMask() | ENM_CHANGE);
    m_script.ColourScript();

    m_attributes.SetCurSel(0);
    m_operators.SetCurSel(0);
    // SetCurSel sends no selection-change notification, so the value controls have to be filled by
    // hand.
    RefillValueControls();

    m_status.m_nFlatStyle = CMFCButton::BUTTONSTYLE_NOBORDERS;
    m_status.m_nAlignStyle = CMFCButton::ALIGN_LEFT;
    CheckFilterSyntax();
    m_script.SetSel(0, -1);
    // Comes last, when the lists have their content, the value list included.
    for (CVornComboBox* combo : {&m_negation, &m_attributes, &m_operators, &m_values})
        combo->AdjustDropListForContent();
}

// Leaves the filter marked not valid even if the same text was valid before; a caller that needs a
// verdict has to start a check. Without a window only the member and the edited flag are set.
void CAttributeFilterBar::SetFilterString(const CString& filter)
{
    m_filterString = filter;
    m_scriptEdited = false;
    if (m_script.GetSafeHwnd() == nullptr) return;
    // Not through the exchange: the change notification reads the script back with one.
    m_script.SetWindowText(m_filterString);
    // Once Initialise has switched the change notification on, it runs the edit handling.
    if ((m_script.GetEventMask() & ENM_CHANGE) == 0) ScriptEdited();
    m_script.SetSel(0, -1);
    // The program's own change is none of the user's.
    m_scriptEdited = false;
}

// Copies the script and replaces each run of line breaks with a blank or with nothing. With breaks
// around Or, "[ A = 1 ]", "Or", "Not [ B = 2 ]" becomes "[ A = 1 ]Or Not [ B = 2 ]": the bracket
// already parts the first two, while "r" and "N" would run together.
CString CAttributeFilterBar::GetFilterString() const
{
    // Line breaks go; where a break alone parted two words ("Or" and "Not" on two lines) a blank stays, so the line
    // compiles as the script did.
    const std::string script = Text(m_filterString);
    std::string line;
    line.reserve(script.size());
    for (std::size_t i = 0; i < script.size();) {
        if (script[i] != '\r' && script[i] != '\n') {
            line += script[i++];
            continue;
        }
        // Takes the whole run at once, so "\r\n" or several empty lines give one blank at most.
        // Breaks at the very start or end give none.
        while (i < script.size() && (script[i] == '\r' || script[i] == '\n'))
            ++i;
        if (!line.empty() && i < script.size() && IsWordCharacter(line.back()) && IsWordCharacter(script[i]))
            line += ' ';
    }
    return CString(line.c_str());
}

void CAttributeFilterBar::EnableUI(bool enable)
{
    // The state is not remembered, so a call made before the window exists has no effect.
    if (GetSafeHwnd() == nullptr) return;
    for (CWnd* control : std::initializer_list<CWnd*>{&m_negation, &m_attributes, &m_operators, &m_value, &m_values,
                                                      &m_add, &m_script, &m_status, &m_check})
        control->EnableWindow(enable);
}

void CAttributeFilterBar::RestartValidationTimer()
{
    StopValidationTimer();
    // With no callback given, the timer arrives as WM_TIMER in OnTimer. Without a window the id
    // stays 0, which means that no timer runs.
    if (GetSafeHwnd() != nullptr) m_validationTimer = SetTimer(ValidationTimerId, ValidationDelay, nullptr);
}

void CAttributeFilterBar::DoDataExchange(CDataExchange* pDX)
{
    CDialogBar::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FILTERBAR_NOT, m_negation);
    DDX_Control(pDX, IDC_FILTERBAR_ATTRIBUTE, m_attributes);
    DDX_Control(pDX, IDC_FILTERBAR_OPERATOR, m_operators);
    DDX_Control(pDX, IDC_FILTERBAR_VALUE, m_value);
    DDX_Control(pDX, IDC_FILTERBAR_VALUES, m_values);
    DDX_Control(pDX, IDC_FILTERBAR_ADD, m_add);
    DDX_Control(pDX, IDC_FILTERBAR_SCRIPT, m_script);
    DDX_Control(pDX, IDC_FILTERBAR_STATUS, m_status);
    DDX_Control(pDX, IDC_FILTERBAR_CHECK, m_check);
    // Reading the bar with UpdateData(TRUE) is what brings m_filterString up to date; ScriptEdited
    // and CheckFilterSyntax do so before they rely on it.
    DDX_Text(pDX, IDC_FILTERBAR_SCRIPT, m_filterString);
}

BOOL CAttributeFilterBar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB) {
        // The script control would type the Tab: in the bar it moves the focus on, backwards with Shift.
        SendMessage(WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0 ? 1 : 0, 0);
        // TRUE ends the handling of the key here, so the focused control never receives the Tab.
        return TRUE;
    }
    // Only messages meant for the script control are passed on for repainting. The result is FALSE
    // either way, so the control still gets them.
    if (m_script.GetSafeHwnd() != nullptr && pMsg->hwnd == m_script.GetSafeHwnd()) m_script.RepaintForKey(*pMsg);
    return FALSE;
}

void CAttributeFilterBar::OnSelchangeAttribute()
{
    RefillValueControls();
}

// Builds one term, such as "Not [ Speed > 0.0 ] " for a number, and puts it in place of the
// script's selection, or at the caret if nothing is selected. Initialise and SetFilterString leave
// the whole script selected, so a term added straight after them replaces all of it. The insertion
// cannot be undone, as ReplaceSel gets FALSE.
void CAttributeFilterBar::OnAdd()
{
    const IEntityAttribute* attribute = SelectedAttribute();
    if (attribute == nullptr) return;
    CString op;
    CString negation;
    m_operators.GetWindowText(op);
    m_negation.GetWindowText(negation);
    std::string term = "[ " + attribute->GetAttributeName() + ' ' + Text(op) + ' ';
    if (IsListed(attribute->GetAttributeType())) {
        const int item = m_values.GetCurSel();
        // An empty value list has no selection; the script is then left as it was.
        if (item < 0) return;
        // The entry belongs to m_valueEntries and lasts until FillValueList next runs.
        const auto* entry = static_cast<const ValueEntry*>(m_values.GetItemDataPtr(item));
        const std::string& kind = ObjectTypeCodeTable::Instance().GetInternalName(entry->objectTypeCode);
        // Quoted with its escapes, a name cannot end the term or change the terms around it.
        term += (kind.empty() ? std::string() : kind + ':') + EntityFilterQuotedName::Quote(entry->name) + " ]";
    } else {
        CString typed;
        m_value.GetWindowText(typed);
        term += Text(typed) + " ] ";
    }
    if (!negation.IsEmpty()) term = Text(negation) + ' ' + term;
    // The change notification colours the script and marks it not validated.
    m_script.ReplaceSel(term.c_str(), FALSE);
    // Returns the focus from the button, so the user can type on after the new term.
    m_script.SetFocus();
}

void CAttributeFilterBar::OnChangeScript()
{
    // The colouring's own rewrites are changes too.
    if (m_script.IsColouring()) return;
    // Also set while SetFilterString replaces the text, which is why that method clears the flag
    // again at its end.
    m_scriptEdited = true;
    ScriptEdited();
}

void CAttributeFilterBar::OnCheckSyntax()
{
    CheckFilterSyntax();
}

void CAttributeFilterBar::OnTimer(UINT_PTR nIDEvent)
{
    // Timers with other ids belong to the base class.
    if (nIDEvent != ValidationTimerId) {
        CDialogBar::OnTimer(nIDEvent);
        return;
    }
    // A Windows timer repeats until it is killed; stopping it first makes each wait lead to one
    // check.
    StopValidationTimer();
    CheckFilterSyntax();
}

// Gives null when nothing is selected, when the item has no attribute or when the attribute cannot
// be filtered; callers then do nothing more.
const IEntityAttribute* CAttributeFilterBar::SelectedAttribute() const
{
    const int item = m_attributes.GetCurSel();
    if (item < 0) return nullptr;
    const auto* attribute = static_cast<const IEntityAttribute*>(m_attributes.GetItemDataPtr(item));
    if (attribute == nullptr || (attribute->GetFlags() & IEntityAttribute::FilterableFlag) == 0) return nullptr;
    return attribute;
}

void CAttributeFilterBar::RefillValueControls()
{
    // The items must go before FillValueList destroys the entries they point to.
    m_values.ResetContent();
    const IEntityAttribute* attribute = SelectedAttribute();
    if (attribute == nullptr) return;
    const std::uint32_t type = attribute->GetAttributeType();
    // Serves as both starting text and choice: if it is still null after the switch, the value is
    // not typed and the list is considered instead.
    const char* typed = nullptr;
    switch (type) {
    case IEntityAttribute::RealType:
        typed = "0.0";
        break;
    case IEntityAttribute::SignedIntegerType:
    case IEntityAttribute::UnsignedIntegerType:
        typed = "0";
        break;
    case IEntityAttribute::BooleanType:
        // A truth value is typed like a number; the edit offers the one the language takes.
        typed = "TRUE";
        break;
    default:
        break;
    }
    if (typed != nullptr) {
        m_value.SetWindowText(typed);
        m_value.ShowWindow(SW_SHOW);
        m_values.ShowWindow(SW_HIDE);
    } else if (IsListed(type)) {
        FillValueList(*attribute);
        m_values.ShowWindow(SW_SHOW);
        m_value.ShowWindow(SW_HIDE);
        m_values.SetCurSel(0);
        m_values.AdjustDropListForContent();
    }
}

// Collects the values first and fills the combo afterwards. The attribute's id is tested before
// its type, because entity types, targets, origins and destinations come from the data manager and
// not from the attribute. An attribute that fits no branch leaves the list empty, and OnAdd then
// adds nothing for it.
void CAttributeFilterBar::FillValueList(const IEntityAttribute& attribute)
{
    m_valueEntries.clear();
    const std::uint32_t id = attribute.GetAttributeId();
    auto add = [&](std::int32_t code, const std::string& name) {
        m_valueEntries.push_back(std::make_unique<ValueEntry>(ValueEntry{id, code, name}));
    };
    // Excluded objects are not offered. The others keep their type code, from which OnAdd finds
    // the kind to write before the name.
    auto addTable = [&](const Vantel::Model::CSpatialObjectsReferenceTable& table) {
        for (const auto& [reference, item] : table)
            if (!item.IsExcluded()) add(item.GetObjectTypeCode(), item.GetName());
    };
    const CVornResEntityDataManagerBase* data = m_dataManager;
    if (id == EntityAttributeDefinition::EntityTypeId) {
        if (data != nullptr)
            for (const std::string& entityType : data->GetEntityTypes())
                add(-1, entityType);
    } else if (id == EntityAttributeDefinition::TargetId || id == OtherTargetId) {
        if (data != nullptr) addTable(data->GetTargetTable());
    } else if (id == EntityAttributeDefinition::OriginId) {
        if (data != nullptr) addTable(data->GetOriginTable());
    } else if (id == EntityAttributeDefinition::FinalDestinationId) {
        if (data != nullptr) addTable(data->GetFinalDestinationTable());
    } else if (id == EntityAttributeDefinition::ActivityId) {
        // Only values held as 64-bit integers are activity codes here; others are skipped. The
        // cast keeps the low eight bits, so codes are expected from 0 to 255.
        for (const IEntityAttribute::Value& value : attribute.GetValueList())
            if (const auto* code = std::get_if<std::int64_t>(&value))
                add(-1, GetActivityDisplayName(static_cast<unsigned char>(*code)));
    } else if (attribute.GetAttributeBounds() == IEntityAttribute::FixedListBounds &&
               attribute.GetAttributeType() == IEntityAttribute::TextType) {
        for (const IEntityAttribute::Value& value : attribute.GetValueList())
            if (const auto* text = std::get_if<std::string>(&value)) add(-1, *text);
    }
    const ObjectTypeCodeTable& kinds = ObjectTypeCodeTable::Instance();
    for (const auto& entry : m_valueEntries) {
        const std::string& kind = kinds.GetDisplayName(entry->objectTypeCode);
        // An object North whose kind is displayed as Exit is shown as "Exit : North"; a value
        // without a kind shows its name alone.
        const std::string shown = kind.empty() ? entry->name : kind + " : " + entry->name;
        // The index AddString returns is used, not a running count, so the pointer lands on the
        // right item even if the combo sorts. Each entry has its own allocation, so its address
        // holds for as long as m_valueEntries keeps it.
        m_values.SetItemDataPtr(m_values.AddString(shown.c_str()), entry.get());
    }
}

// Common to user edits and to scripts set by the program. Any edit withdraws the last verdict, and
// nothing is compiled here.
void CAttributeFilterBar::ScriptEdited()
{
    m_script.ColourScript();
    // Read after the colouring, so the member matches what the control finally holds.
    UpdateData(TRUE);
    m_filterValid = false;
    ShowStatus("The filter has not been validated.", NotValidatedColour);
}

void CAttributeFilterBar::CheckFilterSyntax()
{
    // Cleared first, so each way out except a successful compile leaves the filter invalid.
    m_filterValid = false;
    UpdateData(TRUE);
    const auto* compiler = m_dataManager != nullptr ? m_dataManager->GetEntityFilterManager() : nullptr;
    if (m_filterString.IsEmpty()) {
        ShowStatus("The filter cannot be empty.", FaultColour);
    } else if (compiler != nullptr) {
        // ShowStatus paints at once, so this text is visible while the compile keeps the thread
        // busy.
        ShowStatus("Compiling filter... [Note: long filters may take longer to compile.]", ValidColour);
        const std::string script = Text(m_filterString);
        try {
            // The resulting expression is dropped; what counts is whether the call throws. The
            // flag is set after it, so an exception skips that line.
            compiler->CreateExpression(script);
            m_filterValid = true;
            ShowStatus("The filter is valid.", ValidColour);
        } catch (const ExpressionParsingException& error) {
            const std::size_t position = error.GetErrorPosition();
            if (!error.IsLocationSearchPossible())
                ShowFault("Error parsing filter. ( Unable to perform error location search due to size of filter. )");
            else if (position >= script.size())
                ShowFault("Error parsing filter. ( Syntax is valid but the filter is incomplete. )");
            else
                ShowFault("Error parsing filter. ( Syntax is invalid. )");
            if (error.IsLocationSearchPossible()) {
                // The control ends its lines with "\r" alone, the script read from it with "\r\n".
                long offset = 0;
                // Counts every character up to the error except a "\n" that follows "\r". In
                // "A\r\nB" with the error at 3, A and "\r" count and "\n" does not, so the offset
                // is 2, where the control holds B. The first character always counts and the
                // script is not empty here, so an error at the end never gives a negative
                // position.
                for (std::size_t i = 0; i < position && i < script.size(); ++i)
                    if (script[i] != '\n' || i == 0 || script[i - 1] != '\r') ++offset;
                // An error at the end marks the last character; any other, the first of the token at fault.
                m_script.MarkErrorPosition(static_cast<int>(position >= script.size() ? offset - 1 : offset));
            }
        } catch (const boost::numeric::bad_numeric_cast&) {
            // This exception also derives from std::exception, so its handler must stand before
            // the general one to keep its own wording.
            ShowFault("Error parsing filter. ( Decimal value is not in range. )");
        } catch (const std::exception& error) {
            ShowFault(error.what());
        }
    }
    m_status.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CAttributeFilterBar::ShowStatus(const CString& text, COLORREF colour)
{
    m_status.SetWindowText(text);
    m_status.SetTextColor(colour);
    // Paints before returning, without waiting for the message loop.
    m_status.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Takes the text by value, since it changes it: the status is one line, so breaks in an
// exception's message become blanks.
void CAttributeFilterBar::ShowFault(CString text)
{
    text.Replace("\r", " ");
    text.Replace("\n", " ");
    ShowStatus(text, FaultColour);
}

void CAttributeFilterBar::StopValidationTimer()
{
    // KillTimer needs the window. The id is cleared even when the window has gone, so a second
    // call does nothing.
    if (m_validationTimer != 0 && GetSafeHwnd() != nullptr) KillTimer(m_validationTimer);
    m_validationTimer = 0;
}
