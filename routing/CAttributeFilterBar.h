#pragma once
// The editor of entity-filter scripts: the advanced form of the categorised filter page, and a bar hosts create by
// its run-time class. Builders insert one attribute term at a time into the colouring script control; a status line
// says in words and colour whether the script compiles, checked on Check Syntax and when the bar is initialised.

#include "routing/CFilterScriptCtrl.h"

#include "platform/halvix/CVornComboBox.h"
#include "platform/mfc/CButton.h"
#include "platform/mfc/CDialogBar.h"
#include "platform/mfc/CEdit.h"
#include "platform/mfc/CMFCButton.h"
#include "platform/mfc/CString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CKivUIDataFactory;
class CVornResEntityDataManagerBase;

namespace Vantel::Simulator {
class IEntityAttribute;
} // namespace Vantel::Simulator

class CAttributeFilterBar : public CDialogBar
{
public:
    // The parent is not kept: Create names the window the bar lives in.
    explicit CAttributeFilterBar(CWnd* parent = nullptr);
    ~CAttributeFilterBar() override;
    CAttributeFilterBar(const CAttributeFilterBar&) = delete;
    CAttributeFilterBar& operator=(const CAttributeFilterBar&) = delete;

    // The bar from its template (the filter page passes template 103, the child style and id 103), its fixed lists
    // filled and its controls loaded.
    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID) override;
    // The result-entity data the bar lists and compiles against is the document's.
    void SetDocument(CKivUIDataFactory* document);
    CVornResEntityDataManagerBase* GetEntityDataManager() const { return m_dataManager; }
    // Lists the filterable attributes, gives the script control the script's names, colours and checks the script;
    // nothing without a window.
    void Initialise();

    // The script; shown, coloured and marked not validated when the bar has a window, and selected whole.
    void SetFilterString(const CString& filter);
    // The script on one line.
    CString GetFilterString() const;
    // The script as the control holds it, line breaks included.
    const CString& GetScript() const { return m_filterString; }
    // The last check succeeded and nothing was edited since.
    bool GetFilterIsValid() const { return m_filterValid; }
    // The script control has coloured the script at least once, Initialise included.
    bool IsFilterChanged() const { return m_script.m_scriptChanged; }
    // The user typed into the script or added a term since the script was last set.
    bool IsScriptEdited() const { return m_scriptEdited; }
    void EnableUI(bool enable);

    // Checks the script once, 750 ms from now; a wait already running starts again. The bar never starts it itself:
    // its checks run on Check Syntax and at Initialise.
    void RestartValidationTimer();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg void OnSelchangeAttribute();
    afx_msg void OnAdd();
    afx_msg void OnChangeScript();
    afx_msg void OnCheckSyntax();
    afx_msg void OnTimer(UINT_PTR nIDEvent);

private:
    // One value the value list offers: the object-type code is -1 for values that name no spatial object.
    struct ValueEntry
    {
        std::uint32_t attributeId;
        std::int32_t objectTypeCode;
        std::string name;
    };

    const Vantel::Simulator::IEntityAttribute* SelectedAttribute() const;
    void RefillValueControls();
    void FillValueList(const Vantel::Simulator::IEntityAttribute& attribute);
    void ScriptEdited();
    void CheckFilterSyntax();
    void ShowStatus(const CString& text, COLORREF colour);
    void ShowFault(CString text);
    void StopValidationTimer();

    CVornComboBox m_negation;
    CVornComboBox m_attributes;
    CVornComboBox m_operators;
    CEdit m_value;
    CVornComboBox m_values;
    CButton m_add;
    CFilterScriptCtrl m_script;
    CMFCButton m_status;
    CButton m_check;
    CVornResEntityDataManagerBase* m_dataManager = nullptr;
    CString m_filterString;
    bool m_filterValid = false;
    bool m_scriptEdited = false;
    UINT_PTR m_validationTimer = 0;
    std::vector<std::unique_ptr<ValueEntry>> m_valueEntries;

    DECLARE_DYNCREATE(CAttributeFilterBar)
    DECLARE_MESSAGE_MAP()
};
