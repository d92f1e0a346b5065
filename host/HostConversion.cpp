/*
 * Supplies a conversion dialog and the record that leads to it. Record names the dialog by its
 * run-time class, so it can be created without its type being known; the creator then hands over
 * the sources with SetObjectsFrom, runs the dialog and takes the results from GetObjectsTo. The
 * copies are made in OnOK, so a cancelled dialog leaves the results empty.
 */
#include "host/HostConversion.h"

#include "framework/IConversionUI.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/WinControls.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "resources/tables/DataClonesEditor.h"

namespace KivoraHost {

namespace {

constexpr Resources::DialogControl kControls[] = {
    {-1,
     "Static",
     "Makes a new entity type from a copy of the selected one.",
     WS_CHILD | WS_VISIBLE | SS_LEFT,
     0,
     {7, 7, 200, 8}},
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {100, 22, 50, 14}},
    {IDCANCEL, "Button", "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, {157, 22, 50, 14}},
};
constexpr Resources::DialogTemplate kDialogs[] = {
    {HostConversion::TemplateId,
     "Test Conversion",
     WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 214, 43},
     {8, "MS Shell Dlg"},
     kControls},
};
const Resources::ResourceTable kTable{"host conversion", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace

// Outside the unnamed namespace: the run-time class record names it.
class HostConversionDialog : public CDialog, public IConversionUI
{
    DECLARE_DYNCREATE(HostConversionDialog)

public:
    // DECLARE_DYNCREATE needs a constructor without arguments, so the template is fixed here.
    HostConversionDialog() : CDialog(HostConversion::TemplateId) {}

    // Copying needs nothing from the project, so the document is ignored.
    void SetDocument(CKivUIDataFactory*) override {}
    void SetObjectsFrom(CGenericObjectArray& objects) override { m_from = objects; }
    CGenericObjectArray& GetObjectsTo() override { return m_to; }
    void SetObjectsTo(CGenericObjectArray&) override {}

protected:
    // The results belong to the editor once the dialog answers IDOK.
    void OnOK() override
    {
        for (const CGenericObject* object : m_from) {
            CGenericObject* converted = object->Clone();
            // The copy alone is renamed: "Adult" stays and the new object becomes "Adult
            // converted".
            converted->SetDescription(object->GetDescription() + " converted");
            m_to.Add(converted);
        }
        // Comes last because it ends the dialog with IDOK, and m_to has to be filled by then.
        CDialog::OnOK();
    }

private:
    CGenericObjectArray m_from;
    CGenericObjectArray m_to;
};

IMPLEMENT_DYNCREATE(HostConversionDialog, CDialog)

CKivUIDataFactory::Conversion HostConversion::Record()
{
    CKivUIDataFactory::Conversion conversion;
    conversion.otherClass = Entity_Type::GetThisSmartTimeClass();
    // Entity_Type stands on both sides, since source and result are of the same class.
    conversion.dialogs = {{Entity_Type::GetThisSmartTimeClass(), RUNTIME_CLASS(HostConversionDialog)}};
    conversion.commandId = Resources::Control::IDC_CLONES_CONVERT_TO;
    conversion.menuText = MenuText;
    return conversion;
}

} // namespace KivoraHost
