#pragma once
// A property page that embeds the condition editor over a placeholder and edits a named condition of the project
// with it; the condition page of the object sheets builds on it. A condition that does not compile is refused on OK.

#include "routing/CKivUIConditionalFunctionalityInsert.h"

#include "framework/CKivUIDataClonesPropertyPage.h"
#include "platform/mfc/CStatic.h"
#include "platform/mfc/CString.h"

#include <memory>

class CKivNamedCondition;

class CKivUINamedConditionPropertiesPageBase : public CKivUIDataClonesPropertyPage
{
public:
    using LogicTerms = Vantel::Utility::Logic::LogicTerms;

    explicit CKivUINamedConditionPropertiesPageBase(UINT nIDTemplate);

    void SetDocument(CKivUIDataFactory* document) override;
    // 0 unless the object is a named condition; nonzero direction stores, zero loads; 1 otherwise.
    int TransObjectData(CGenericObject* object, int direction) override;

    void RefreshEnableDisableState() override;
    virtual void Initialise();
    // Whether the user changed the editor's text.
    virtual bool HasConditionChanged();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The framework page's exchange, the placeholder, and on save the editor's own controls.
    void ExchangeEditor(CDataExchange* pDX);
    // On save: a condition the editor holds for every object that does not compile shows the message, the editor
    // takes the focus and the exchange fails.
    void RefuseBrokenCondition(CDataExchange* pDX);
    // Before the exchange fails: the focus goes to the editor and stays there.
    void FocusEditor(CDataExchange* pDX);

    std::shared_ptr<LogicTerms> GetCondition();
    // Empty while the edited objects' conditions differ.
    CString GetConditionString() const;
    void SetCondition(LogicTerms& terms);
    void SetCondition(const CString& text);

    CKivUIConditionalFunctionalityInsert m_editor;
    CStatic m_placeholder;

private:
    void StoreInto(CKivNamedCondition& named);
    void LoadFrom(const CKivNamedCondition& named);

    DECLARE_DYNAMIC(CKivUINamedConditionPropertiesPageBase)
    DECLARE_MESSAGE_MAP()
};
