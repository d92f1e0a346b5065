#pragma once
// The host's document as every sheet, page and editor reaches it: the project database, the model's run window, the
// read-only state, and the host's operations that create, add, remove and overwrite model objects. Hosts implement
// it; the run window and the layout provider have defaults.
//
// The continue-step flag: during one commit the first operation receives false and every later one true, so the
// host can make one undoable step of it; a page acting on its own passes true. Descriptions may be null.

#include "framework/IClassListable.h"
#include "framework/IModelRuntimeProvider.h"
#include "platform/mfc/CString.h"
#include "platform/win/WinTypes.h"

#include <boost/shared_ptr.hpp>

#include <utility>
#include <vector>

class CDatabaseObject;
class CDemandData;
class CGenericObject;
class CGenericObjectArray;
class CLayoutDataProvider;
class CProjectDatabase;
class CSmartTimeClass;
class CVornResEntityDataManagerBase;
class CWnd;
struct CRuntimeClass;
namespace VantelDataImport {
struct ImportedDemandLine;
} // namespace VantelDataImport

class CKivUIDataFactory : public IModelRuntimeProvider, public IClassListable
{
public:
    // A conversion between the objects of two classes, offered as a context-menu command. Classes are matched by
    // their class records' keys, not by address.
    struct Conversion
    {
        // The class on the far side of the conversion.
        const CSmartTimeClass* otherClass = nullptr;
        // Per class of object that can be converted, the dialog that converts it: a CDialog implementing
        // IConversionUI.
        std::vector<std::pair<const CSmartTimeClass*, CRuntimeClass*>> dialogs;
        UINT commandId = 0;
        CString menuText;
    };

    CKivUIDataFactory() = default;
    CKivUIDataFactory(const CKivUIDataFactory&) = default;
    CKivUIDataFactory(CKivUIDataFactory&&) = default;
    CKivUIDataFactory& operator=(const CKivUIDataFactory&) = default;
    CKivUIDataFactory& operator=(CKivUIDataFactory&&) = default;
    ~CKivUIDataFactory() override;

    // The run length a project of no run length (zero or less) is run for.
    static constexpr std::int32_t UnsetRunDuration = 3600;

    // From the project database; 0 without one. A run of no length lasts UnsetRunDuration.
    std::int32_t GetStartSeconds() const override;
    std::int32_t GetDurationSeconds() const override;
    std::int32_t GetEndSeconds() const override;

    // Must not be null while a sheet or editor is open.
    virtual CProjectDatabase* GetProjectDatabase() const = 0;
    // A change a page makes to a model object directly, announced before it is made.
    virtual void UpdateObject(CGenericObject* object, bool continueStep, LPCTSTR description) = 0;
    // A new object of the class, not in the project and owned by the caller until AddObject; null when the host
    // cannot make one. forEditing: the object is a working copy or a new object being edited (the host's concern).
    // The library passes null as the last value.
    virtual CGenericObject* CreateObject(const CSmartTimeClass* smartClass, bool forEditing, const CString& name,
                                         LPVOID reserved) = 0;
    // Ownership passes to the host; true when the object was added. undoable and notifyViews are the host's: the
    // library passes true.
    virtual bool AddObject(CGenericObject* object, bool continueStep, LPCTSTR description, bool undoable,
                           bool notifyViews) = 0;
    // The object leaves the project; the host destroys it.
    virtual void RemoveObject(CDatabaseObject* object, bool continueStep, LPCTSTR description, bool undoable) = 0;
    // The object's values are about to be overwritten; EndModifyObject follows once they are.
    virtual void BeginModifyObject(CDatabaseObject* object, bool continueStep, LPCTSTR description, bool undoable) = 0;
    virtual void EndModifyObject(CDatabaseObject* object) = 0;
    // 0 and 1 allow the deletion; any higher code refuses it, silently. The library passes true and a flag it has
    // set to false.
    virtual UINT QueryDeleteObject(CGenericObject* object, bool interactive, bool* answered) = 0;
    // Appends to objects every project object that refers to the object (not the object itself); the array does not
    // own them.
    virtual void GetReferencingObjects(CDatabaseObject* object, CGenericObjectArray& objects) = 0;
    // QueryDeleteObject's answers as hosts give them, and the rule that reads them.
    enum DeleteAnswer : UINT
    {
        e_deleteAllowed = 0,
        e_deleteRefused = 2,
    };
    static bool AllowsDeletion(UINT answer) { return answer <= 1; }
    // The entity attributes of the results, handed on to sheets as their result-entity data manager.
    virtual CVornResEntityDataManagerBase* GetAttributeProvider() = 0;
    // Turns the imported demand lines of the origin into demand data of the class, appended to demandData, which
    // the library passes empty.
    virtual void ConvertImportedDemandLines(const CString& originName, const CSmartTimeClass* smartClass,
                                            const std::vector<VantelDataImport::ImportedDemandLine>& importedLines,
                                            std::vector<CDemandData>& demandData) = 0;
    // A final destination took (true) or released (false) a name that imported data uses.
    virtual void ImportedNameChanged(CGenericObject* finalDestination, const CString& name, bool taken) = 0;
    // The categorised entity-filter page then offers no switch to the advanced method.
    virtual bool IsAdvancedFilterMethodHidden() const = 0;
    // Empty unless the host lays out saved images.
    virtual boost::shared_ptr<CLayoutDataProvider> GetLayoutDataProvider();
    virtual bool CanCreateObjectOfType(const CSmartTimeClass* smartClass) const = 0;
    virtual bool CanCopyObjectOfType(const CSmartTimeClass* smartClass) const = 0;
    // Shows the host's message for a rejected name (nameCheckFlags as the name check reports them); true keeps the
    // name refused.
    virtual bool ReportInvalidName(CGenericObject* object, UINT nameCheckFlags, LPCTSTR context, CWnd* parent) = 0;
    // The model may not change: sheets disable OK and Apply, the data-clones editor refuses every change.
    virtual bool IsReadOnly() const = 0;
    // Conversions that produce or update an object of a class from objects of another, and those that turn an
    // object into objects of another class.
    virtual std::vector<Conversion> GetConversionsFrom() const = 0;
    virtual std::vector<Conversion> GetConversionsTo() const = 0;
};
