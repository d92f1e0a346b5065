#pragma once
// The condition editor every condition page and dialog embeds over a placeholder: the condition text in a colouring
// script control, the analyses' metric names to add from, a status line that says after every change whether the
// text compiles, and the transfer of the text and its terms into and out of condition structs, for one object or a
// group.

#include "routing/CCommonFilterScriptCtrl.h"

#include "framework/CCommonValue.h"
#include "platform/mfc/CComboBox.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CMFCButton.h"
#include "platform/mfc/CString.h"
#include "platform/utility/CVornLogicTerm.h"

#include <memory>
#include <string>

class CConditionStruct;
class CGenericObjectArray;
class CKivUIDataFactory;

class CKivUIConditionalFunctionalityInsert : public CDialog
{
public:
    using LogicTerms = Vantel::Utility::Logic::LogicTerms;

    CKivUIConditionalFunctionalityInsert(CKivUIDataFactory* document, CWnd* parent);

    // Creates the editor as a child of the parent it was built with, over the placeholder, which it hides. False
    // without a placeholder or parent.
    bool CreateInPlace(CWnd* placeholder);
    void SetDocument(CKivUIDataFactory* document);
    // Lists the names, formats and colours the script and checks it; nothing without a window.
    void Initialise();
    void EnableAll(bool enable);

    // Compiles the current text against the project's analyses as they are now; the compiler's message goes to
    // error when given.
    bool CheckConditionSyntax(CString* error) const;
    // Newly compiled terms of the current text, or null when it does not compile.
    std::shared_ptr<LogicTerms> GetCondition();
    // Empty while the edited objects' conditions differ.
    std::string GetConditionString() const;
    // The text the terms write back to; the window is not refreshed.
    void SetCondition(LogicTerms& terms);
    // The text, shown, coloured and checked when the window exists.
    void SetCondition(const std::string& text);
    // Whether the user changed the script.
    bool HasConditionChanged() const;
    // Whether the edited objects' conditions differ.
    bool HasIndeterminateState() const;

    // Nonzero direction stores the editor into the struct, zero loads the struct. A text that does not compile is
    // never stored: the struct keeps what it had and the answer is 0, as it is for a null struct; otherwise 1.
    virtual int TransObjectData(CConditionStruct* condition, int direction);
    // The same for the conditions of the model objects' availability managers; a store writes only a text the user
    // changed, and nothing at all when it does not compile (answer 0).
    virtual int TransObjectArrayData(CGenericObjectArray* objects, int direction);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Enter and Escape typed in the editor close neither it nor its host.
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnBnClickedKivuiFilterbarAddall();
    afx_msg void OnEnChangeKivuiFilterbarScript();

private:
    virtual void RefreshEnableDisableState();
    void QASyntax();
    int TransObjectDataIn(CConditionStruct* condition);
    int TransObjectDataOut(CConditionStruct* condition);
    // Shows the held text, colours it, reads it back and checks it, when the window exists.
    void ShowCondition();
    // The held text takes the spelling the colouring gave the script; the user changed nothing.
    void TakeColouredText();
    CGenericObjectArray* AnalysisPool() const;

    mutable LogicTerms m_compiledTerms;
    CCommonFilterScriptCtrl m_script;
    CComboBox m_names;
    CMFCButton m_status;
    CCommonValue<CString> m_condition;
    CKivUIDataFactory* m_document;
    CWnd* m_parent;
    bool m_enabled = true;

    DECLARE_MESSAGE_MAP()
};
