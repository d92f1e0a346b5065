// The type conversions the host offers in the data-clones editor: a conversion dialog turns the selected working
// copy into objects of another class, or fills it from objects of another class. The dialog sees the editor's
// uncommitted copies through a decorating factory, and what it returns joins the list as new objects.

#include "framework/CKivUIDataClonesDialog.h"

#include "framework/CDataClonesDialogFactory.h"
#include "framework/CKivUIDataFactory.h"
#include "framework/IConversionUI.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/CObject.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "resources/tables/DataClonesEditor.h"

#include <algorithm>
#include <memory>

using namespace Resources::Control;

namespace {

bool SameClass(const CSmartTimeClass* a, const CSmartTimeClass* b)
{
    return a != nullptr && b != nullptr && a->GetKey() == b->GetKey();
}

} // namespace

bool CKivUIDataClonesDialog::IsConversionEnabled(const CKivUIDataFactory::Conversion& conversion, bool from) const
{
    if (m_document->IsReadOnly() || !IsCurrentObjectSelected()) return false;
    if (from ? IsOriginalImmutable(m_currentObject) : conversion.otherClass == nullptr) return false;
    const CSmartTimeClass* currentClass = m_currentObject->GetSmartTimeClass();
    return std::ranges::any_of(conversion.dialogs, [currentClass](const auto& dialog) {
        return dialog.second != nullptr && SameClass(dialog.first, currentClass);
    });
}

const CKivUIDataFactory::Conversion*
CKivUIDataClonesDialog::FindConversion(const std::vector<CKivUIDataFactory::Conversion>& conversions, UINT commandId,
                                       CRuntimeClass*& dialogClass) const
{
    dialogClass = nullptr;
    if (m_currentObject == nullptr) return nullptr;
    for (const CKivUIDataFactory::Conversion& conversion : conversions) {
        if (conversion.commandId != commandId) continue;
        for (const auto& [objectClass, dialog] : conversion.dialogs)
            if (SameClass(objectClass, m_currentObject->GetSmartTimeClass())) dialogClass = dialog;
        return dialogClass != nullptr ? &conversion : nullptr;
    }
    return nullptr;
}

bool CKivUIDataClonesDialog::IsNewObject(const CGenericObject* result) const
{
    // The dialog sees the working copies and the project's objects; handing one of those back makes nothing new,
    // and listing it again would give it a second owner.
    if (result == nullptr || RecordOf(result) != nullptr) return false;
    const CGenericObjectArray* pool = m_document->GetProjectDatabase()->GetPool(result->GetSmartTimeClass());
    return pool == nullptr || pool->Find(result) < 0;
}

void CKivUIDataClonesDialog::OnConvertFrom()
{
    RunConversion(IDC_CLONES_CONVERT_FROM);
}

void CKivUIDataClonesDialog::OnConvertTo()
{
    RunConversion(IDC_CLONES_CONVERT_TO);
}

void CKivUIDataClonesDialog::RunConversion(UINT commandId)
{
    const bool from = commandId == IDC_CLONES_CONVERT_FROM;
    const std::vector<CKivUIDataFactory::Conversion> conversions =
        from ? m_document->GetConversionsFrom() : m_document->GetConversionsTo();
    CRuntimeClass* dialogClass = nullptr;
    const CKivUIDataFactory::Conversion* conversion = FindConversion(conversions, commandId, dialogClass);
    if (conversion == nullptr) return;
    // The dialog works on what the pages show; a value the pages refuse stops the conversion before it starts.
    if (!SaveCurrentObject()) return;

    // Made before the dialog, so it outlives it.
    CDataClonesDialogFactory factory(m_document, &m_records);
    std::unique_ptr<CObject> created(dialogClass->CreateObject());
    auto* dialog = dynamic_cast<CDialog*>(created.get());
    auto* conversionUI = dynamic_cast<IConversionUI*>(created.get());
    if (dialog == nullptr || conversionUI == nullptr) return;
    conversionUI->SetDocument(&factory);
    CGenericObjectArray current("UnNamed Generic Object Array");
    current.Add(m_currentObject);
    from ? conversionUI->SetObjectsTo(current) : conversionUI->SetObjectsFrom(current);
    if (dialog->DoModal() != IDOK) return;

    const CGenericObjectArray& results = conversionUI->GetObjectsTo();
    if (from) {
        CGenericObject* result = results.GetSize() > 0 ? results.ElementAt(0) : nullptr;
        if (result == m_currentObject) return LoadCurrentObject();
        if (!IsNewObject(result)) return;
        result->SetDescription(GenerateName(result->GetDescription()));
        AddObjectToList(result, false);
        return;
    }
    if (results.GetSize() == 0) return;
    const CGenericObject* shown = m_typeCombo.GetSelectedObject();
    if (shown != nullptr && !IsAllTypes(shown) && conversion->otherClass != nullptr) {
        // An editor that does not edit the other class keeps its type; the results are committed all the same.
        const CString shownName = shown->GetDescription();
        if (m_typeCombo.SelectByObjectName(conversion->otherClass->GetDisplayName()))
            OnTypeSelChange();
        else
            m_typeCombo.SelectByObjectName(shownName);
    }
    for (INT_PTR index = 0; index < results.GetSize(); ++index) {
        CGenericObject* result = results.ElementAt(index);
        if (!IsNewObject(result)) continue;
        if (CheckName(*result) != 0) result->SetDescription(GenerateName(result->GetDescription()));
        AddObjectToList(result, false);
    }
}
