#pragma once
// The modal condition choice for a condition outside a model object's availability, such as a schedule event's: a
// named condition of the project, or a condition written in the embedded editor. OK refuses a written condition
// that does not compile.

#include "routing/CKivUIConditionalFunctionalityInsert.h"

#include "platform/mfc/CDialog.h"
#include "platform/mfc/CStatic.h"
#include "platform/quendra/CGenericObjectComboBoxEx.h"

#include <cstdint>
#include <memory>
#include <string>

class CConditionStruct;
class CGenericObject;
class CKivUIDataFactory;

class CConditionalFunctionalityDlg : public CDialog
{
public:
    using LogicTerms = Vantel::Utility::Logic::LogicTerms;

    CConditionalFunctionalityDlg(CKivUIDataFactory* document, CWnd* parent = nullptr);

    // Zero loads the struct into the dialog, nonzero stores the dialog into it (after an accepted OK). A null struct
    // changes nothing; the answer is 1, or what the editor answered for a written condition.
    int TransObjectData(CConditionStruct* condition, int direction);
    bool IsUsingNamedCondition() const;
    std::shared_ptr<LogicTerms> GetCondition();
    std::string GetConditionString() const;
    void SetCondition(LogicTerms& terms);
    void SetCondition(const std::string& text);
    // Lists the project's named conditions.
    void Initialise();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnBnClickedOk();
    afx_msg void OnNamedCondition();
    afx_msg void OnLocalCondition();
    afx_msg void OnSelchangeNamedConditions();

private:
    enum Mode : std::int32_t
    {
        NoMode = -1,
        NamedMode = 0,
        LocalMode = 1
    };

    virtual void RefreshEnableDisableState();

    CKivUIDataFactory* m_document;
    CGenericObjectComboBoxEx m_namedConditions;
    std::int32_t m_listIndex = -1;
    std::int32_t m_mode = NoMode;
    CKivUIConditionalFunctionalityInsert m_editor;
    CStatic m_placeholder;
    // The named condition chosen, kept past the window for the store after OK.
    CGenericObject* m_chosen = nullptr;

    DECLARE_MESSAGE_MAP()
};
