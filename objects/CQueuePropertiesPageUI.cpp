/*
 * Carries the queue settings of one or several objects between the objects and a page's controls,
 * with the member values as the stage in between. A load merges the objects' settings into those
 * values, and the page's exchange then shows them. On the way back the exchange must run first,
 * since it takes the edited numbers into the values and checks them; only then does a save
 * transfer write the values to the objects. Queues and gate sides are told apart only where
 * settings are read or written, and the rest works on a neutral copy.
 */
#include "objects/CQueuePropertiesPageUI.h"

#include "framework/ObjectAs.h"
#include "platform/kivora/CKivSingleGate.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/mfc/CDataExchange.h"

#include <span>
#include <type_traits>

namespace {

void CheckRange(CDataExchange* pDX, float value, float minimum, float maximum)
{
    DDV_MinMaxFloat(pDX, value, minimum, maximum);
}

void CheckRange(CDataExchange* pDX, double value, double minimum, double maximum)
{
    DDV_MinMaxDouble(pDX, value, minimum, maximum);
}

// Loading leaves an edit empty when the objects disagree. Saving takes the edit's number only if
// it is marked changed, so an untouched edit cannot replace the loaded value with its displayed
// text.
template <class Field> void ExchangeNumber(CDataExchange* pDX, const Field& field)
{
    const bool saving = pDX->m_bSaveAndValidate != FALSE;
    DDX_Control(pDX, field.id, field.edit);
    if (field.edit.GetSafeHwnd() != nullptr) {
        if (!saving) {
            if (field.value.Differs())
                field.edit.Clear();
            else
                field.edit.SetValue(field.value.Value());
            // Showing the value is no change by the user; a value a setter gave still counts as one.
            field.edit.SetChanged(field.prefilled);
        } else if (field.edit.IsChanged()) {
            using T = std::decay_t<decltype(field.value.Value())>;
            field.value.SetFromUser(static_cast<T>(field.edit.GetAsFloatingPoint()));
        }
    }
    // Runs after the edit was taken over, so the check sees the new number. A value that still
    // differs has no single number to check.
    if (saving && !field.value.Differs()) CheckRange(pDX, field.value.Value(), field.minimum, field.maximum);
}

} // namespace

// The starting values lie within the ranges given in Numbers(), so a saving exchange passes its
// checks even when nothing was loaded.
CQueuePropertiesPageUI::CQueuePropertiesPageUI(int directionId, int alignmentId, int proximityId, int rigidityId,
                                               int visibilityId)
    : m_directionEdit(true, true, 3, false), m_alignmentEdit(false, true, 2, false),
      m_proximityEdit(false, true, 2, false), m_rigidityEdit(false, true, 2, false), m_direction(0.0f), m_rigidity(0.5),
      m_alignment(0.5), m_proximity(0.25), m_visibility(CTriBool::e_true), m_directionId(directionId),
      m_alignmentId(alignmentId), m_proximityId(proximityId), m_rigidityId(rigidityId), m_visibilityId(visibilityId)
{
}

// Built anew on each call, but the fields hold references, so changes through them reach the
// members. The setters pick fields by position: rigidity, alignment and proximity share one type,
// so swapping two of them here would still compile and send values to the wrong setting.
std::tuple<CQueuePropertiesPageUI::NumberField<float>, CQueuePropertiesPageUI::NumberField<double>,
           CQueuePropertiesPageUI::NumberField<double>, CQueuePropertiesPageUI::NumberField<double>>
CQueuePropertiesPageUI::Numbers()
{
    return {
        NumberField<float>{m_directionId, m_directionEdit, m_direction, m_directionPrefilled, -360.0f, 360.0f,
                           &Settings::direction},
        NumberField<double>{m_rigidityId, m_rigidityEdit, m_rigidity, m_rigidityPrefilled, 0.1, 1.0,
                            &Settings::rigidity},
        NumberField<double>{m_alignmentId, m_alignmentEdit, m_alignment, m_alignmentPrefilled, 0.0, 1.0,
                            &Settings::alignment},
        NumberField<double>{m_proximityId, m_proximityEdit, m_proximity, m_proximityPrefilled, 0.0, 1.0,
                            &Settings::proximity},
    };
}

void CQueuePropertiesPageUI::DoDataExchange(CDataExchange* pDX)
{
    std::apply([pDX](const auto&... field) { (ExchangeNumber(pDX, field), ...); }, Numbers());
    DDX_Control(pDX, m_visibilityId, m_visibilityBox);
    m_visibilityBox.DoDataExchange(pDX, m_visibility);
}

// A control has no window until the exchange attaches it. Such a control is skipped and the
// request is not remembered, so call this again after the first exchange.
void CQueuePropertiesPageUI::EnableControls(bool enable)
{
    for (CWnd* control : {static_cast<CWnd*>(&m_directionEdit), static_cast<CWnd*>(&m_alignmentEdit),
                          static_cast<CWnd*>(&m_proximityEdit), static_cast<CWnd*>(&m_rigidityEdit),
                          static_cast<CWnd*>(&m_visibilityBox)})
        if (control->GetSafeHwnd() != nullptr) control->EnableWindow(enable);
}

// The field is passed by value, yet its references change the members. A loading exchange must
// come before the next saving one, which would otherwise see the changed mark and read the edit's
// old text over the new value.
template <class T> void CQueuePropertiesPageUI::Prefill(NumberField<T> field, const CCommonValue<T>& value)
{
    field.value = value;
    field.prefilled = !value.Differs();
    if (field.prefilled) field.edit.SetChanged(true);
}

void CQueuePropertiesPageUI::SetGrowthDirection(const CCommonValue<float>& direction)
{
    Prefill(std::get<0>(Numbers()), direction);
}

void CQueuePropertiesPageUI::SetRigidity(const CCommonValue<double>& rigidity)
{
    Prefill(std::get<1>(Numbers()), rigidity);
}

void CQueuePropertiesPageUI::SetAlignment(const CCommonValue<double>& alignment)
{
    Prefill(std::get<2>(Numbers()), alignment);
}

void CQueuePropertiesPageUI::SetProximity(const CCommonValue<double>& proximity)
{
    Prefill(std::get<3>(Numbers()), proximity);
}

// Only m_visibility takes the new state here. The box's shown state is read before the reset to
// indeterminate and put back afterwards.
void CQueuePropertiesPageUI::SetQueueVisibility(const CTriBool& visibility)
{
    m_visibility = visibility;
    if (visibility == CTriBool::e_indeterminate) return;
    const CTriBool current = m_visibilityBox.GetCurrentValue();
    m_visibilityBox.SetValue(CTriBool::e_indeterminate);
    m_visibilityBox.SetCurrentValue(current);
}

int CQueuePropertiesPageUI::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    if (objects == nullptr) return 0;
    const std::vector<CGenericObject*> elements = ObjectAsDetail::ElementsOf(*objects);
    const bool intoControls = direction == e_objectToControls;
    if (intoControls) {
        // An empty list makes Load keep the present values. With a gate side, an object of another
        // class and a queue, in that order, the first and last are merged; with the other object
        // in front, none are.
        std::vector<Settings> settings;
        Settings read;
        // A group led by another class keeps what the section showed.
        if (!elements.empty() && Read(elements.front(), read))
            for (const CGenericObject* element : elements)
                if (Read(element, read)) settings.push_back(read);
        Load(settings);
        m_visibilityBox.SetValue(m_visibility);
    } else {
        Save(elements, true);
    }
    return 1;
}

int CQueuePropertiesPageUI::TransObjectData(CKivSingleGate* side, UIObjectTransferDirection direction)
{
    return TransSingleObject(side, direction);
}

// Read doubles as the class check for both directions. When saving, the settings it returns here
// are not used, because Save reads the object again.
int CQueuePropertiesPageUI::TransSingleObject(CGenericObject* object, UIObjectTransferDirection direction)
{
    Settings read;
    if (!Read(object, read)) return 0;
    const bool intoControls = direction == e_objectToControls;
    if (intoControls) {
        Load({read});
        m_visibilityBox.SetValue(m_visibility);
    } else {
        Save({object}, false);
    }
    return 1;
}

// The setters' marks are dropped even for an empty list, whose early return also protects front()
// and subspan(1). Rigidities 0.3, 0.3 and 0.7 start at 0.3, agree once and then differ, so the
// edit is shown empty.
void CQueuePropertiesPageUI::Load(const std::vector<Settings>& objects)
{
    std::apply([](const auto&... field) { ((field.prefilled = false), ...); }, Numbers());
    if (objects.empty()) return;
    const std::span<const Settings> others = std::span(objects).subspan(1);
    const auto take = [&objects, others](const auto& field) {
        field.value.Start(objects.front().*field.setting);
        for (const Settings& other : others)
            field.value.Merge(other.*field.setting);
    };
    std::apply([&take](const auto&... field) { (take(field), ...); }, Numbers());
    m_visibility = CTriBool(objects.front().visible);
    for (const Settings& other : others)
        m_visibility.Combine(other.visible);
}

void CQueuePropertiesPageUI::Save(const std::vector<CGenericObject*>& objects, bool groupEdit)
{
    // Decided before any object is written, so that an undefined box fails before anything changed.
    const bool writeVisibility =
        !groupEdit || (!(m_visibility == CTriBool::e_indeterminate) && m_visibilityBox.IsChanged());
    const bool visible = writeVisibility && m_visibility.AsBool(CTriBool::IndeterminateEquatesFalse());
    for (CGenericObject* object : objects) {
        // Write stores all five settings, so each object starts from its own present ones and
        // keeps those not replaced below. If two queues have different alignments and the user
        // types only a rigidity of 0.5, both get 0.5 and keep their alignments.
        Settings settings;
        if (!Read(object, settings)) continue;
        const auto write = [groupEdit, &settings](const auto& field) {
            if (!field.value.Differs() && (!groupEdit || field.edit.IsChanged()))
                settings.*field.setting = field.value.Value();
        };
        std::apply([&write](const auto&... field) { (write(field), ...); }, Numbers());
        if (writeVisibility) settings.visible = visible;
        Write(object, settings);
    }
}

// A null object fails both casts and answers false, with settings untouched. The braced lists must
// follow the member order of Settings: three neighbours are doubles, so a swap would go unnoticed
// by the compiler.
bool CQueuePropertiesPageUI::Read(const CGenericObject* object, Settings& settings)
{
    if (const auto* queue = dynamic_cast<const CModelQueue*>(object)) {
        settings = {queue->m_growthDirection, queue->m_rigidity, queue->m_alignment, queue->m_proximity,
                    queue->m_visible};
        return true;
    }
    if (const auto* side = dynamic_cast<const CKivSingleGate*>(object)) {
        settings = {side->GetQueueOrientation(), side->m_rigidity, side->m_alignment, side->m_proximity,
                    side->m_queueVisibility};
        return true;
    }
    return false;
}

// For a gate side the orientation setter is called on every write, even when the direction is the
// one just read.
bool CQueuePropertiesPageUI::Write(CGenericObject* object, const Settings& settings)
{
    if (auto* queue = dynamic_cast<CModelQueue*>(object)) {
        queue->m_growthDirection = settings.direction;
        queue->m_rigidity = settings.rigidity;
        queue->m_alignment = settings.alignment;
        queue->m_proximity = settings.proximity;
        queue->m_visible = settings.visible;
        return true;
    }
    if (auto* side = dynamic_cast<CKivSingleGate*>(object)) {
        side->SetQueueOrientation(settings.direction);
        side->m_rigidity = settings.rigidity;
        side->m_alignment = settings.alignment;
        side->m_proximity = settings.proximity;
        side->m_queueVisibility = settings.visible;
        return true;
    }
    return false;
}
