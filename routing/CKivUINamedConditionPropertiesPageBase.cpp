/*
 * Hosts a condition editor inside a property page and moves a condition between it and a
 * CKivNamedCondition. The editor is a separate window created over a placeholder control, so the
 * page's exchange does not reach it by itself: ExchangeEditor pulls its content in, and
 * RefuseBrokenCondition then stops the save if the text does not pass. TransObjectData works in
 * both directions through a temporary CConditionStruct, the form the editor exchanges. Derived
 * pages hook in through Initialise, which runs once the editor has been created.
 */
#include "routing/CKivUINamedConditionPropertiesPageBase.h"

#include "platform/kivora/CConditionStruct.h"
#include "platform/kivora/CKivNamedCondition.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "resources/tables/ConditionEditor.h"

#include <string>

using namespace Resources::Control;

IMPLEMENT_DYNAMIC(CKivUINamedConditionPropertiesPageBase, CKivUIDataClonesPropertyPage)

BEGIN_MESSAGE_MAP(CKivUINamedConditionPropertiesPageBase, CKivUIDataClonesPropertyPage)
END_MESSAGE_MAP()

namespace {

const char* const BrokenConditionMessage =
    "The local condition field is empty or has an invalid syntax. Please review the condition.";

} // namespace

CKivUINamedConditionPropertiesPageBase::CKivUINamedConditionPropertiesPageBase(UINT nIDTemplate)
    : CKivUIDataClonesPropertyPage(nIDTemplate), m_editor(nullptr, this)
{
}

void CKivUINamedConditionPropertiesPageBase::SetDocument(CKivUIDataFactory* document)
{
    CKivUIDataClonesPropertyPage::SetDocument(document);
    m_editor.SetDocument(document);
}

// A nonzero direction stores into the object and zero loads from it. An object of another class,
// or null, gives 0 and nothing is moved.
int CKivUINamedConditionPropertiesPageBase::TransObjectData(CGenericObject* object, int direction)
{
    auto* named = dynamic_cast<CKivNamedCondition*>(object);
    if (named == nullptr) return 0;
    const bool intoObject = direction != 0;
    if (intoObject)
        StoreInto(*named);
    else
        LoadFrom(*named);
    return 1;
}

void CKivUINamedConditionPropertiesPageBase::RefreshEnableDisableState() {}

void CKivUINamedConditionPropertiesPageBase::Initialise() {}

bool CKivUINamedConditionPropertiesPageBase::HasConditionChanged()
{
    return m_editor.HasConditionChanged();
}

BOOL CKivUINamedConditionPropertiesPageBase::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    // Needs the placeholder already attached to its control, which the exchange run by the base
    // initialisation does; Initialise follows so that it finds the editor in place.
    m_editor.CreateInPlace(&m_placeholder);
    Initialise();
    return TRUE;
}

void CKivUINamedConditionPropertiesPageBase::DoDataExchange(CDataExchange* pDX)
{
    ExchangeEditor(pDX);
    // Stored, a condition that does not compile would be an empty term list reported as saved.
    if (pDX->m_bSaveAndValidate) RefuseBrokenCondition(pDX);
}

void CKivUINamedConditionPropertiesPageBase::ExchangeEditor(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONDITION_PLACEHOLDER, m_placeholder);
    // Only saving is passed on. Before the editor has a window there is nothing to pull from it.
    if (pDX->m_bSaveAndValidate && m_editor.GetSafeHwnd() != nullptr) m_editor.UpdateData(TRUE);
}

void CKivUINamedConditionPropertiesPageBase::RefuseBrokenCondition(CDataExchange* pDX)
{
    // An indeterminate editor is let through without a syntax check.
    if (m_editor.HasIndeterminateState() || m_editor.CheckConditionSyntax(nullptr)) return;
    AfxMessageBox(BrokenConditionMessage, MB_ICONSTOP);
    // Has to come before Fail, which in MFC throws to abandon the exchange, so nothing after it
    // would run.
    FocusEditor(pDX);
    pDX->Fail();
}

void CKivUINamedConditionPropertiesPageBase::FocusEditor(CDataExchange* pDX)
{
    if (m_editor.GetSafeHwnd() == nullptr) return;
    m_editor.SetFocus();
    // The editor is no control of the page, so the failing exchange must not move the focus on.
    pDX->m_idLastControl = 0;
}

std::shared_ptr<CKivUINamedConditionPropertiesPageBase::LogicTerms>
CKivUINamedConditionPropertiesPageBase::GetCondition()
{
    return m_editor.GetCondition();
}

CString CKivUINamedConditionPropertiesPageBase::GetConditionString() const
{
    return CString(m_editor.GetConditionString().c_str());
}

void CKivUINamedConditionPropertiesPageBase::SetCondition(LogicTerms& terms)
{
    m_editor.SetCondition(terms);
}

void CKivUINamedConditionPropertiesPageBase::SetCondition(const CString& text)
{
    m_editor.SetCondition(std::string(text.GetString(), static_cast<std::size_t>(text.GetLength())));
}

void CKivUINamedConditionPropertiesPageBase::StoreInto(CKivNamedCondition& named)
{
    // The editor writes into a temporary, so the named condition is not touched until the transfer
    // has succeeded.
    CConditionStruct stored;
    // A text that does not compile leaves the named condition as it was (OK refuses it before).
    if (m_editor.TransObjectData(&stored, 1) == 0) return;
    const CString text = stored.GetConditionString(false);
    // Text and compiled terms are taken from the same struct and set in one call, which keeps them
    // in step.
    named.SetCondition(std::string(text.GetString(), static_cast<std::size_t>(text.GetLength())),
                       stored.GetCondition(false));
}

void CKivUINamedConditionPropertiesPageBase::LoadFrom(const CKivNamedCondition& named)
{
    CConditionStruct loaded;
    const std::string text = named.GetCondition(false);
    loaded.SetConditionStringForDialog(CString(text.c_str()));
    // The editor gets the text first and then the struct built from that same text, so both
    // describe one condition.
    m_editor.SetCondition(text);
    m_editor.TransObjectData(&loaded, 0);
}
